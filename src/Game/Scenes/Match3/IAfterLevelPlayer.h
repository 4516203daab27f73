#pragma once

#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Data/AdsData.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"

#include <optional>

namespace Norvellan::Game {

class IBattlePass;
class IHardcoreEvent;
class IJackpotEvent;
class IShowroomEvent;
class IStainedGlassEvent;
class IThreeBoxesEvent;
class LevelLibItem;

// The player's controllers, save data and events as the win and lose
// sequences use them; the player provides the live one. While it lives it
// is Instance.
class IAfterLevelPlayer : public LiveInstance<IAfterLevelPlayer> {
public:
    virtual ~IAfterLevelPlayer() = default;

    // The level controller and the level save data.
    virtual int CurrentLevelId() const = 0;
    virtual LevelType CurrentLevelType() const = 0;
    // Null when the player plays no usual level.
    virtual const LevelLibItem* CurrentPlayedUsualLevel() const = 0;
    // The library's level at the player's order (the usual level being
    // played until its result is recorded); null past the last.
    virtual const LevelLibItem* CurrentUsualLevel() const = 0;
    // The library's level of that id, or null.
    virtual const LevelLibItem* GetLevelItem(int levelId) const = 0;
    virtual bool IsLastLevelFailed() const = 0;
    // Consecutive failures.
    virtual unsigned FailStreak() const = 0;
    // Records the level's result with the level controller.
    virtual void FinishLevel(bool isWin, LevelType levelType) = 0;
    // A won usual level may ask for a rating; before FinishLevel, so the
    // level order is still the won level's.
    virtual void OpenRateUsWindow(const char* triggerType) { (void)triggerType; }
    virtual void SetRoundFinishReason(bool isVictory, bool isManual) = 0;

    // Lives: infinite lives or at least one.
    virtual bool CanStartLevel() const = 0;
    // The showroom event's life controller has at least one life.
    virtual bool CanStartShowroomLevel() const = 0;
    // The life reserved at level start: given back on a win, spent on a loss.
    virtual void UnreserveLife(bool isWin) = 0;
    // Releases the reserved life as a loss, reports the loss to the battle
    // passes and records the level as lost.
    virtual void AbortLevel() = 0;

    // A hint boost unlocked at the player's level, one the player owns
    // first; none when no hint boost is unlocked.
    virtual std::optional<BoostLibItem> GetHintBoost() = 0;
    // The boost an advert gave before the level; 0 clears it.
    virtual void SetStartLevelBoost(int boostId) = 0;
    virtual bool CanShowAds(EAdsPlace place, bool logAdStatus) = 0;
    // The place pays a reward.
    virtual bool HasAdsDrops(EAdsPlace place) const = 0;
    virtual bool IsDoggyBankReadyToShow() const = 0;

    // Null while the event or battle pass does not exist.
    virtual IStainedGlassEvent* StainedGlass() = 0;
    virtual IThreeBoxesEvent* ThreeBoxesEvent() = 0;
    virtual IJackpotEvent* JackpotEvent() = 0;
    virtual IShowroomEvent* ShowroomEvent() = 0;
    virtual IHardcoreEvent* HardcoreEvent() = 0;
    virtual IBattlePass* RegularBattlePass() = 0;
    virtual IBattlePass* ShortBattlePass() = 0;
};

} // namespace Norvellan::Game
