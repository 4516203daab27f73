#pragma once

#include "Core/Event.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Scenes/Match3/ILevelOverlays.h"
#include "Scene/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class Transform;
}
namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class AllGoalCompleteOverlay;
class BankLoadingOverlay;
class BattlePassAddTicketsOverlay;
class BoostDropOverlay;
class BoostLockOverlay;
class DecorRewardOverlay;
class DecorSkinPreviewOverlay;
class DoggyBankLevelOverlay;
class DropOverlay;
class EventLevelWinOverlay;
class GameCycleOverlay;
class JackpotOverlay;
class LevelDoneAdOverlay;
class LevelWinOverlay;
class MagicTimeOverlay;
class NpcSkinPreviewOverlay;
class Overlay;
class QuestChapterLibItem;
class QuestLibItem;
class RestorePurchaseParams;
class ReturnRewardOverlay;
class RewardLibItem;
class StainedGlassCompleteOverlay;
class ThreePreciousBoxesOverlay;
class TournamentAddPointsOverlay;

// Shows the game's overlays: one instance of each kind, made on first use
// on the upper UI layer and reused; one of them is current. Each show
// operation loads its overlay with its data and shows it; the overlay calls
// the callback it was loaded with when it is done. Reward shows choose the
// decor reward or the drop overlay by what the reward holds. While it lives
// it is the scene's level overlays.
class OverlayManager final : public ILevelOverlays {
public:
    using Done = std::function<void()>;

    OverlayManager();
    ~OverlayManager() override;
    OverlayManager(const OverlayManager&) = delete;
    OverlayManager& operator=(const OverlayManager&) = delete;

    void Init(Engine::Transform* parentTransform);
    // Disposes every cached overlay.
    void Dispose();

    void ShowOverlay(Overlay* target);
    void OnOverlayHide(Overlay* target);
    Overlay* CurrentOpenedOverlay() const { return _currentOpenedOverlay.Get(); }
    Game::JackpotOverlay* JackpotOverlay() const;
    // Subscribed to an information overlay's hide: the location UI comes back.
    void ShowQuillmereUIAfterCurrentOverlayHide(Overlay* overlay);

    // The level's overlays.
    void PayLevelWin(bool eventLevel) override;
    void ShowLevelWinOverlay(Done onDone) override;
    void ShowEventLevelWinOverlay(Done onDone) override;
    void PrepareLevelWinOverlay(const Done& callback);
    void ShowLevelDoneAdOverlay(Done onDone) override;
    void ShowJackpotOverlay(Done onDone) override;
    void ShowDoggyBankLevelOverlay(const LevelLibItem* level, Done onDone) override;
    void ShowStainedGlassCompleteOverlay(bool isLevelWin, Done onClose) override;
    void ShowThreePreciousBoxesOverlay(Done onClose) override;
    BoostDropOverlay* ShowBoostDropOverlay(DropData drop);
    BoostLockOverlay* ShowBoostLockOverlay();
    AllGoalCompleteOverlay* ShowAllGoalCompleteOverlay(Done onDone);
    MagicTimeOverlay* ShowMagicTimeOverlay();

    // The location's.
    GameCycleOverlay* ShowGameCycleOverlay();
    // With no pass or tournament ready no overlay exists: onDone runs at once.
    BattlePassAddTicketsOverlay* ShowBattlePassAddTicketsOverlay(Done onDone);
    TournamentAddPointsOverlay* ShowTournamentAddPointsOverlay(Done onDone);
    // onDone runs at once, before the overlay shows.
    NpcSkinPreviewOverlay* ShowNpcSkinPreviewOverlay(DropData drop, const Done& onDone, int skin);
    DecorSkinPreviewOverlay* ShowDecorSkinPreviewOverlay(DropData drop, std::string decorImage);
    ReturnRewardOverlay* ShowReturnRewardOverlay(const RewardLibItem& reward, Done onDone);
    // Online, the first "return" reward the player is targeted by; it clears the days gone.
    void TryShowReturnRewardOverlay(const Done& onDone);
    // Online, the battle pass rewards earned and not shown yet, in one drop
    // overlay that credits them; they are forgotten once shown. onDone at
    // once when there are none.
    void TryShowPendingBattlePassDrops(const Done& onDone);

    // Rewards.
    void ShowRestorePurchaseOverlay(const RestorePurchaseParams& prms, const Done& callback);
    // The same overlay inside the running window chain, else as a window
    // chain of its own; callback at once without the game UI.
    static void ShowRestorePurchaseOverlayInChain(const RestorePurchaseParams& prms, Done callback);
    void ShowLootboxRewardOverlay(const RestorePurchaseParams& prms, const Done& callback);
    // After the switch to the chapter's location: the decor reward for decor
    // skins, else the drop overlay, or OnDone at once for no reward.
    void ShowChapterCompleteOverlay(const QuestChapterLibItem& chapter, Done OnDone, int transactionId);
    // The character skins a paid quest changes: no overlay is built for them
    // yet, so they are granted and worn at once and callback runs.
    void ShowStartQuestRewardOverlay(const QuestLibItem& quest, Done callback);
    DropOverlay* ShowMysteryCaseFinalRewardOverlay(const RestorePurchaseParams& prms, Done callback);
    DropOverlay* ShowAdsRewardOverlay(Drops drops, std::string placeTag, int transactionId, Done callback);
    DropOverlay* ShowHardcorePresentOverlay(Drops drops, Done callback);
    DropOverlay* ShowHiverRewardOverlay(Drops drops, std::string placeTag, int transactionId, Done callback);
    DropOverlay* ShowHoneyRacingRewardOverlay(Drops drops, std::string placeTag, int transactionId, Done callback);
    // The tournament of that kind giving its reward: the reward is credited
    // and shown, then the tournament finishes; without a reward it only
    // finishes. onDone when the overlay is done, or at once.
    void TryShowHiverRewardOverlay(Done onDone);
    void TryShowHoneyRacingRewardOverlay(Done onDone);

    // The bank's loading overlay; onDone runs once, at its next hide, or at
    // once when it never was made.
    Overlay* ShowSmthLoadingOverlay();
    void HideSmthLoadingOverlay(Done onDone);

    // The sprites of the stand-in overlays: the game's main UI package unless set.
    void SetUiFactory(Core::IAssetFactory* ui) { _ui = ui; }

    LevelWinOverlay* CachedLevelWinOverlay() const { return _levelWinOverlay.Get(); }
    DropOverlay* CachedDropOverlay() const { return _dropOverlay.Get(); }
    DecorRewardOverlay* CachedDecorRewardOverlay() const { return _decorRewardOverlay.Get(); }
    BankLoadingOverlay* CachedBankLoadingOverlay() const { return _bankLoadingOverlay.Get(); }

private:
    template <typename T>
    T* GetOrCreate(Engine::Ref<T>& cache);
    template <typename T>
    T* ShowIfCreated(Engine::Ref<T>& cache, Done onDone);
    Core::IAssetFactory* UiFactory() const;
    DropOverlay* ShowDropOverlay(const std::string& title, const RestorePurchaseParams& prms, Done callback);
    void ShowDecorReward(const RestorePurchaseParams& prms, Done callback, bool fromShowroom);
    static void HideCutsceneHider();
    static void HideLocationUi();
    void ReturnToLocationUi(Overlay* overlay);

    Engine::Transform* _parentTransform = nullptr;
    Core::IAssetFactory* _ui = nullptr;
    Engine::Ref<LevelWinOverlay> _levelWinOverlay;
    Engine::Ref<BoostDropOverlay> _boostDropOverlay;
    Engine::Ref<GameCycleOverlay> _gameCycleOverlay;
    Engine::Ref<StainedGlassCompleteOverlay> _stainedGlassCompleteOverlay;
    Engine::Ref<DropOverlay> _dropOverlay;
    Engine::Ref<DecorRewardOverlay> _decorRewardOverlay;
    Engine::Ref<DoggyBankLevelOverlay> _doggyBankLevelOverlay;
    Engine::Ref<BattlePassAddTicketsOverlay> _battlePassAddTicketsOverlay;
    Engine::Ref<TournamentAddPointsOverlay> _tournamentAddPointsOverlay;
    Engine::Ref<AllGoalCompleteOverlay> _allGoalCompleteOverlay;
    Engine::Ref<MagicTimeOverlay> _magicTimeOverlay;
    Engine::Ref<BoostLockOverlay> _boostLockOverlay;
    Engine::Ref<EventLevelWinOverlay> _eventLevelWinOverlay;
    Engine::Ref<LevelDoneAdOverlay> _levelDoneAdOverlay;
    Engine::Ref<BankLoadingOverlay> _bankLoadingOverlay;
    Engine::Ref<ReturnRewardOverlay> _returnRewardOverlay;
    Engine::Ref<Game::JackpotOverlay> _jackpotOverlay;
    Engine::Ref<ThreePreciousBoxesOverlay> _threePreciousBoxesOverlay;
    Engine::Ref<NpcSkinPreviewOverlay> _npcSkinPreviewOverlay;
    Engine::Ref<DecorSkinPreviewOverlay> _decorSkinPreviewOverlay;
    Engine::Ref<Overlay> _currentOpenedOverlay;
    // This manager's handlers on the shown overlays' hides.
    std::map<const Overlay*, Engine::EventHandle> _hideHandles;
    std::map<const Overlay*, Engine::EventHandle> _returnHandles;
    // The done callback HideSmthLoadingOverlay last handed the loading overlay.
    Engine::EventHandle _loadingHideHandle = 0;
    // Cleared when the manager goes: a location switch may end after it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game
