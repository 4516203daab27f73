#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/BasicSubcontroller.h"
#include "Game/Player/Controllers/Drop/DropTransaction.h"

#include <vector>

namespace Norvellan::Game {

class BoostsController;
class DecorController;
class DropItem;
class LiveController;
class MoneyController;
class NpcController;
class ShowroomEventController;

// Grants rewards into the controllers that own each kind, in two halves: the
// real counts at once, the displayed ones part by part as the HUD's icons
// arrive, against a numbered transaction. When the last open transaction is
// complete, the displayed counts take the real ones again. Keeps no slice of
// the save.
class DropController : public BasicSubcontroller {
public:
    // Unbinds the money, lives, decor and showroom lives; the transactions and
    // their numbering stay.
    void Clear() override;
    // Binds the player's controllers, then grants what was kept meanwhile.
    void Init() override;
    void Dispose() override;

    // Whether season currency is credited: only while the season event is
    // ready; otherwise a drop's season currency is not taken.
    static bool SeasonCurrencyTaken();

    // Each kind while its controller is bound. Between Clear and Init the
    // bundle is kept and granted at Init, so nothing is lost.
    void ApplyRealDrops(const Drops& drops);
    // Money and lives to the displayed counts; kept likewise until Init.
    void ApplyFakeDrops(const Drops& drops);
    void ApplyInstantDrop(const Drops& drops);
    // The real half now; the id (0, 1, ... in the controller's life) of the
    // transaction the HUD's parts settle.
    int ApplyAnimatedDrop(const Drops& drops);
    // One delivered part on the display, booked on its transaction when one is
    // open under that id; the last part of the last open one syncs the display.
    void ApplyDropPart(const DropItem& partItem, int transactionId);
    // One part on the display. A type with no part of its own is logged
    // ("Unknown type - {0}") and skipped.
    void ApplyDropItem(const DropItem& item);

    // Open, oldest first.
    const std::vector<DropTransaction>& Transactions() const { return _transactions; }
    std::vector<int> PendingTransactions() const;

private:
    struct KeptDrop {
        Drops drops;
        bool fake = false;
    };

    void AddSkinOfDecorSkin(std::int32_t decorSkinId);

    MoneyController* _moneyController = nullptr;
    LiveController* _livesController = nullptr;
    DecorController* _decorController = nullptr;
    BoostsController* _boostsController = nullptr;
    NpcController* _npcController = nullptr;
    ShowroomEventController* _showroomLivesController = nullptr;
    int _transactionId = -1;
    std::vector<DropTransaction> _transactions;
    std::vector<KeptDrop> _kept;
};

} // namespace Norvellan::Game
