#pragma once

#include "Game/Scenes/Match3/IAfterLevelPlayer.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/IBoostStock.h"

namespace Norvellan::Game {

// The player as the match-3 scene and its level end ask it, over the live
// Player (read on every call through PlayerMatch3Link, so a restart's new
// player is the one asked):
// the level controller and its save data, the lives, the boost stock, the
// regular and short passes, the showroom and hardcore events. The other
// events and adverts this build does not run answer none. While it lives
// it is the live IPlayer and IAfterLevelPlayer.
class LivePlayer final : public IPlayer, public IAfterLevelPlayer, public ILevelController, public IBoostStock {
public:
    // IPlayer
    ILevelController* Levels() override;
    const IBoostStock* Boosts() const override;
    bool CheckTargeting(const std::vector<Server::ResponseTargeting>& targeting) const override;
    IPaintsEvent* PaintsEvent() override { return nullptr; }
    IWinstreakGardenEvent* WinstreakGardenEvent() override { return nullptr; }
    ISeasonEvent* SeasonEvent() override { return nullptr; }

    // IAfterLevelPlayer
    int CurrentLevelId() const override;
    LevelType CurrentLevelType() const override;
    const LevelLibItem* CurrentPlayedUsualLevel() const override;
    const LevelLibItem* CurrentUsualLevel() const override { return CurrentLevel(); }
    const LevelLibItem* GetLevelItem(int levelId) const override;
    bool IsLastLevelFailed() const override;
    unsigned FailStreak() const override;
    void FinishLevel(bool isWin, LevelType levelType) override;
    void OpenRateUsWindow(const char* triggerType) override;
    void SetRoundFinishReason(bool isVictory, bool isManual) override;
    bool CanStartLevel() const override;
    bool CanStartShowroomLevel() const override;
    void UnreserveLife(bool isWin) override;
    void AbortLevel() override;
    std::optional<BoostLibItem> GetHintBoost() override { return std::nullopt; }
    void SetStartLevelBoost(int) override {}
    bool CanShowAds(EAdsPlace, bool) override { return false; }
    bool HasAdsDrops(EAdsPlace) const override { return false; }
    bool IsDoggyBankReadyToShow() const override;
    IStainedGlassEvent* StainedGlass() override { return nullptr; }
    IThreeBoxesEvent* ThreeBoxesEvent() override { return nullptr; }
    IJackpotEvent* JackpotEvent() override { return nullptr; }
    // The player's own: a start of their levels took one of their lives.
    IShowroomEvent* ShowroomEvent() override;
    IHardcoreEvent* HardcoreEvent() override;
    IBattlePass* RegularBattlePass() override { return &_regularPass; }
    IBattlePass* ShortBattlePass() override { return &_shortPass; }

    // ILevelController
    int CurrentLevelOrder() const override;
    unsigned UsualFailStreak() const override;
    bool TestRecommendedSeedWasPlayed(int seed) const override;
    void AddPlayedRecommendedSeed(int seed) override;
    void SetPlayedLevelSeed(int seed) override;
    void SetLastUsualEaseName(const std::string& name) override;
    LevelStatistics& Statistics() override;

    // IBoostStock: the counts of the save's boost records.
    int GetBoostCount(int boostId) const override;
    bool IsBoostHasUsedOnce(int boostId) const override;
    // A level is being played from now on: the level controller's.
    LevelLibItem* CurrentLevel() const;

private:
    // The player's running pass of its kind, asked on every call.
    class LiveBattlePass final : public IBattlePass {
    public:
        explicit LiveBattlePass(bool shortPass) : _shortPass(shortPass) {}
        bool IsActive() const override;
        void OnLevelWin() override;
        void OnLevelWinUseMultiplier(int multiplier) override;

    private:
        bool _shortPass;
    };

    class LiveShowroomEvent final : public IShowroomEvent {
    public:
        bool IsActive() const override;
        void UnreserveLife(bool isWin) override;
    };
    class LiveHardcoreEvent final : public IHardcoreEvent {
    public:
        bool IsReadyToShow() const override;
        bool EnoughLives() const override;
        bool IsTimeExpired() const override;
        void UnReserveLife(bool isWin) override;
    };

    LevelStatistics _statistics;
    LiveShowroomEvent _showroom;
    LiveHardcoreEvent _hardcore;
    LiveBattlePass _regularPass{false};
    LiveBattlePass _shortPass{true};
};

} // namespace Norvellan::Game
