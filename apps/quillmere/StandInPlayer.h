/*
 * Answers the after-level flow's questions about the player from two things: the level it was
 * given and a count of failures in a row. FinishLevel and AbortLevel change that count, and the
 * fail queries read it. The other answers are fixed or, for the doggy bank, asked of
 * PlayerMatch3Link, and the remaining setters do nothing.
 */
#pragma once

#include "Game/Scenes/Match3/IAfterLevelPlayer.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/PlayerMatch3Link.h"

namespace Norvellan::Quillmere {

// The player of the game window until the game's own exists: infinite
// lives, one usual level being played, no events, boosts or adverts.
class StandInPlayer final : public Game::IAfterLevelPlayer {
public:
    // The level must outlive the player.
    explicit StandInPlayer(const Game::LevelLibItem& level) : _level(level) {}

    int CurrentLevelId() const override { return _level.id; }
    Game::LevelType CurrentLevelType() const override { return Game::LevelType::Usual; }
    const Game::LevelLibItem* CurrentPlayedUsualLevel() const override { return &_level; }
    const Game::LevelLibItem* CurrentUsualLevel() const override { return &_level; }
    const Game::LevelLibItem* GetLevelItem(int levelId) const override
    {
        // The one known level is found by its id; another id gives null, which callers must
        // expect.
        return levelId == _level.id ? &_level : nullptr;
    }
    bool IsLastLevelFailed() const override { return _failStreak > 0; }
    unsigned FailStreak() const override { return _failStreak; }
    // A win clears the streak and a loss adds one: loss, loss, win reads 1, 2, 0. The level's type
    // makes no difference.
    void FinishLevel(bool isWin, Game::LevelType) override { _failStreak = isWin ? 0 : _failStreak + 1; }
    void SetRoundFinishReason(bool, bool) override {}

    bool CanStartLevel() const override { return true; }
    bool CanStartShowroomLevel() const override { return false; }
    void UnreserveLife(bool) override {}
    // Giving a level up counts as a loss, so the streak grows by one here too.
    void AbortLevel() override { FinishLevel(false, Game::LevelType::Usual); }

    std::optional<Game::BoostLibItem> GetHintBoost() override { return std::nullopt; }
    void SetStartLevelBoost(int) override {}
    bool CanShowAds(Game::EAdsPlace, bool) override { return false; }
    bool HasAdsDrops(Game::EAdsPlace) const override { return false; }
    // The doggy bank's own rule: a game player with an active doggy bank.
    bool IsDoggyBankReadyToShow() const override { return Game::PlayerMatch3Link::IsDoggyBankReadyToShow(); }

    Game::IStainedGlassEvent* StainedGlass() override { return nullptr; }
    Game::IThreeBoxesEvent* ThreeBoxesEvent() override { return nullptr; }
    Game::IJackpotEvent* JackpotEvent() override { return nullptr; }
    Game::IShowroomEvent* ShowroomEvent() override { return nullptr; }
    Game::IHardcoreEvent* HardcoreEvent() override { return nullptr; }
    Game::IBattlePass* RegularBattlePass() override { return nullptr; }
    Game::IBattlePass* ShortBattlePass() override { return nullptr; }

private:
    // A reference, not a copy: a change to the window's level item shows in the answers at once.
    const Game::LevelLibItem& _level;
    unsigned _failStreak = 0;
};

} // namespace Norvellan::Quillmere
