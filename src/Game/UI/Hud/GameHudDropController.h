#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Game/Player/PlayerHooks.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Scene/Object.h"
#include "Scene/Transform.h"
#include "Tween/Sequence.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class DropItem;
class Drops;
class HudDrop;

// Flies the icons of a reward from start points to the HUD counters that
// receive each kind, and credits each part to the displayed counts as its
// icon lands, through the drop transaction the caller opened.
class GameHudDropController final : public LiveInstance<GameHudDropController> {
public:
    static constexpr float ICON_STEP = 0.2f;
    static constexpr float LEAD_IN_STEP = 0.1f;
    // A landed icon stays this long (unscaled) before it goes.
    static constexpr float DESTROY_DELAY = 0.5f;

    // The icons' pictures come from ui, by default the game's main UI package.
    explicit GameHudDropController(Engine::RectTransform* uiUpperLayer, Core::IAssetFactory* ui = nullptr);
    ~GameHudDropController();

    // Landing point of a drop type code (2 boosts, 3 lives, 4 decor and
    // tickets, 6 character skins); a later one replaces an earlier.
    void RegisterReceiver(std::int32_t priceType, Engine::Transform* transform);
    // Landing point of a currency id (1 keys, 2 coins, 3 season, 4 lightbulbs).
    void RegisterMoneyReceiver(std::int32_t moneyPriceType, Engine::Transform* transform);

    // fromPositions are world points; each kind of the drop that yields icons
    // starts at the next one (with needExtendFromPositions the last one serves
    // the rest). onDone runs when the drop's time line completes.
    void ShowHudDrop(const Drops& drop, std::vector<Engine::Vector3> fromPositions, int transactionId,
                     int dropCountPerPart, float duration, PreviewType previewType, std::function<void()> onDone,
                     bool fadeImmediate, bool needExtendFromPositions, bool playClipHardCurrency);
    // The icons of an animated drop a reward screen gave fly from the
    // screen's centre, a tenth of its largest amount an icon. Nothing without
    // a HUD: the transaction then stays open. False when nothing flies.
    static bool ShowRewardDrop(const Drops& drop, int transactionId);
    // A drop still flying lands at once: its parts are credited, its onDone runs.
    void CheckDropProcess();
    // The live HUD's flight still playing, if any, lands: a transaction about
    // to open must not see counters that an older flight still owes.
    static void LandFlightStillPlaying();
    void Dispose();

    // The parts of fullCount: whole parts of the count per part, then the rest.
    static std::vector<std::int32_t> GetParts(std::int32_t dropCountPerPart, std::int32_t fullCount);

    Engine::RectTransform* Layer() const { return _uiUpperLayer; }
    const std::vector<HudDrop*>& ProcessingHudDrops() const { return _processingHudDrops; }
    Engine::Transform* Receiver(std::int32_t type) const;
    Engine::Transform* MoneyReceiver(std::int32_t currencyId) const;

private:
    // One drop's flights: each icon flies on its own time line, started
    // 0.2 s after the one before; the drop's time line ends with the last.
    struct Flight {
        Engine::SequencePtr timeline;
        std::vector<Engine::Ref<HudDrop>> icons;
    };

    struct HudParams {
        const Drops* drop = nullptr;
        std::vector<HudDrop*>* list = nullptr;
        std::vector<Engine::Vector3>* fromPositions = nullptr;
        int dropCountPerPart = 0;
        PreviewType previewType = PreviewType::size100x100;
        int transactionId = -1;
    };

    // The start point of the next icon-producing entry; false when none is left.
    bool StartPoint(const HudParams& params, Engine::Vector3& point);
    void AddIcons(const HudParams& params, const std::vector<std::shared_ptr<DropItem>>& items,
                  Engine::Transform* receiver, bool keepReceiver);
    HudDrop* InstantiateHudDrop(const HudParams& params, std::shared_ptr<DropItem> item, Engine::Vector3 from,
                                Engine::Transform* receiver, bool keepReceiver);
    void Follow(HudDrop& icon);
    void Unfollow(HudDrop& icon);
    void OnShowDone(HudDrop* icon);
    void OnIconDestroyed(HudDrop* icon);
    // Every icon of the flight lands now, then the flight's own end runs.
    static void CompleteFlight(const Flight& flight);
    Flight* LatestFlight();
    static void DestroyLater(HudDrop& icon);
    Engine::Vector2 ToLayer(Engine::Vector3 world) const;

    Engine::RectTransform* _uiUpperLayer;
    Core::IAssetFactory* _ui;
    std::vector<HudDrop*> _processingHudDrops;
    std::map<HudDrop*, std::vector<Engine::EventSubscription>> _iconSubscriptions;
    std::map<std::int32_t, Engine::Ref<Engine::Transform>> _receivers;
    std::map<std::int32_t, Engine::Ref<Engine::Transform>> _moneyReceivers;
    std::size_t _currentDropIndex = 0;
    bool _needExtendFromPositions = false;
    Engine::SequencePtr _dropSequences;
    std::vector<Flight> _sequences;
};

} // namespace Norvellan::Game
