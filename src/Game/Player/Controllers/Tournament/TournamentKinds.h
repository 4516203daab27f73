#pragma once

#include "Game/Player/Controllers/Tournament/Tournament.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The library names of the tournament kinds; only "bees" and "race" run.
struct TournamentTypeExtension {
    static constexpr const char* BEES = "bees";
    static constexpr const char* SPINNERS = "spinners";
    static constexpr const char* BOOSTERS = "boosters";
    static constexpr const char* SUITCASES = "suitcases";
    static constexpr const char* MEDALS = "medals";
    static constexpr const char* RACE = "race";

    static TournamentKind GetTournamentType(const std::string& name) { return Game::GetTournamentType(name); }
    // None for a type without a name.
    static const char* GetTournamentTypeName(TournamentKind type);
};

// The bees contest: the bees of won levels are the points, and at the end
// the leaderboard position is the player's place.
class HiverTournament final : public Tournament {
public:
    static constexpr const char* TYPE_NAME_FOR_LOG = "HiverTournament";

    TournamentKind Type() const override { return TournamentKind::Hiver; }
    // The current level's bees, as the level statistics count them.
    static int BeesCollected();

    void TryUpdateUserPoints(int count) override;
    void GenerateBots() override { MakeBots(false); }
    // A one-off record whose newbie run is over is replaced by an empty one
    // once nothing runs on it and nothing is owed.
    std::shared_ptr<TournamentData> GetSaveData() override;
    std::unique_ptr<TournamentBotContestant> CreateNewBot(const BotSaveData& save) override;
    std::unique_ptr<TournamentBotContestant> CreateNewBotById(int id, int index) override;

    bool DebugBotIdIsOn = false;

protected:
    void TournamentTimeOver(int time) override;
};

// The race to a goal of points: the first three contestants there take the
// places; it ends for the player at the goal, at three finishers, or at time
// over without points.
class HoneyRacingTournament final : public Tournament {
public:
    static constexpr const char* TYPE_NAME_FOR_LOG = "HoneyRacingTournament";

    HoneyRacingTournament();

    TournamentKind Type() const override { return TournamentKind::HoneyRacing; }
    bool IsReadyToShowNoConnection() const override;
    void Init() override;
    void Update(int time) override;
    void Finish() override;

    void TryUpdateUserPoints(int count) override;
    void GenerateBots() override { MakeBots(true); }
    // Whether the race ended for the player: gives the reward and opens the
    // win or finish window (onDone on close); else onDone at once.
    bool CheckIsTournamentEnded(std::function<void()> onDone);
    // A one-off record of a race whose newbie run is over is replaced by an empty one.
    std::shared_ptr<TournamentData> GetSaveData() override;
    std::unique_ptr<TournamentBotContestant> CreateNewBot(const BotSaveData& save) override;
    std::unique_ptr<TournamentBotContestant> CreateNewBotById(int id, int index) override;

    // A contestant that reached the goal takes the next place, which is returned.
    int AddFinisher(const ITournamentContestant& contestant);
    bool IsFinisher(const ITournamentContestant& contestant) const;

    int PointsToWin = 0;
    std::vector<const ITournamentContestant*> TournamentFinisherList;
    bool DebugBotIdIsOn = false;

protected:
    void TournamentTimeOver(int time) override;
};

class TournamentFactory {
public:
    // None, logged, for a type without a kind.
    static std::unique_ptr<Tournament> CreateTournament(TournamentKind type);
};

} // namespace Norvellan::Game
