#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/Windows/NoticeWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class RestorePurchaseParams;

// Goods waiting for the player: a restored purchase, a server's gift or an
// unclaimed event reward. The pick-up button, or any close request, acts
// once: the window closes and the reward overlay shows the goods (and grants
// them when no transaction was opened for them), then the callback runs.
class RestorePurchaseWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "RestorePurchaseWindow";
    static constexpr const char* TAKE_BUTTON = "takeBtn";
    static constexpr const char* REWARD_PLACE = "reward_letter";

    RestorePurchaseWindow() : NoticeWindow(nullptr) {}
    ~RestorePurchaseWindow() override;

    // transactionId -1: the goods are not credited yet; onCredited runs once
    // they are (before the callback, which waits for the overlay to close).
    void Load(const std::string& title, const std::string& text, const std::vector<DropData>& drop, int transactionId,
              std::function<void()> callback, std::function<void()> onCredited = nullptr);
    void OnCloseTriggered() override { PickUp(); }

    // The reward overlay for params (inside the running window chain, else a
    // chain of its own, when inChain); without the game's interface goods not
    // credited yet are granted at once, so none is lost. callback runs once.
    static void ShowReward(const RestorePurchaseParams& params, std::function<void()> callback, bool inChain);

    Engine::Button* TakeButton() { return _takeButton; }
    const Drops& GetDrops() const { return _drops; }

protected:
    void ReloadContent() override;
    void AttachListeners() override;

private:
    void FindParts();
    void PickUp();

    bool _partsFound = false;
    Engine::Button* _takeButton = nullptr;
    Engine::Text* _coinsCount = nullptr;
    Drops _drops;
    std::function<void()> _callback;
    std::function<void()> _onCredited;
    bool _isClose = false;
    int _transactionId = -1;
};

} // namespace Norvellan::Game
