#pragma once

#include "Game/Player/Controllers/Tournament/ITournament.h"

#include <string>

namespace Norvellan::Game {

class BotsLibItem;
class Tournament;

// The player's entry: points of the current tournament of the player's
// tournaments controller, the avatar's nickname ("User" without one).
class TournamentPlayerContestant final : public ITournamentContestant {
public:
    int Id() const override { return 0; }
    int Index() const override { return 0; }
    float Points() const override { return static_cast<float>(ShownPoints()); }
    // -1 without a player, controller or current tournament.
    int ShownPoints() const override;
    std::string Name() const override;
    int AvatarId() const override;
    EAvatarType AvatarType() const override { return EAvatarType::Image; }
    FrameType Frame() const override { return FrameType::Normal; }
    bool IsPlayer() const override { return true; }
    int FinishPlace() const override { return _finishPlace; }
    void SetFinishPlace(int place) { _finishPlace = place; }

private:
    int _finishPlace = 0;
};

// A computer-run contestant: real points grow in whole update intervals
// relative to the player; the shown points follow at random intervals.
class TournamentBotContestant : public ITournamentContestant {
public:
    static constexpr int SECONDS_IN_DAY = 86400;

    TournamentBotContestant(Tournament& tournament, int id, int index);

    int Id() const override { return _id; }
    int Index() const override { return _index; }
    float Points() const override { return PointsValue; }
    int ShownPoints() const override { return ShownPointsValue; }
    std::string Name() const override { return NameValue; }
    int AvatarId() const override { return AvatarIdValue; }
    EAvatarType AvatarType() const override { return AvatarTypeValue; }
    FrameType Frame() const override { return FrameValue; }
    bool IsPlayer() const override { return false; }
    int FinishPlace() const override { return FinishPlaceValue; }

    bool IsValid() const { return _libItem != nullptr; }
    const BotsLibItem* LibItem() const { return _libItem; }
    Tournament& Owner() const { return _tournament; }
    int ShowPointsDelta() const { return _showPointsDelta; }

    // The library item by id and a fresh wait before the next shown points.
    void PostLoad();
    void UpdateDelta();
    void InitStartPoints(int currentTime, int playerPoints);
    void CalculatePoints(int serverTime);
    // Whether a calculation was due (and so ran).
    bool ProcessUpdate(int currentTime);
    bool UpdateShownPoints(int currentTime, bool forced);
    bool ProcessUpdateShownPoints(int currentTime) { return UpdateShownPoints(currentTime, false); }
    void ForceShowPoints(int currentTime) { UpdateShownPoints(currentTime, true); }

    float PointsValue = 0.0f;
    int ShownPointsValue = 0;
    std::string NameValue;
    int AvatarIdValue = 0;
    int LastChangeStamp = 0;
    int LastShowStamp = 0;
    EAvatarType AvatarTypeValue = EAvatarType::Image;
    FrameType FrameValue = FrameType::Normal;
    int FinishPlaceValue = 0;

protected:
    // The bees kind slows its bots during the last day; 1 for the race.
    virtual float TimeFactor() const { return 1.0f; }
    // The race caps the shown points at its goal and records finishers.
    virtual void OnShownPointsUpdated() {}

private:
    Tournament& _tournament;
    const BotsLibItem* _libItem = nullptr;
    int _id = 0;
    int _index = 0;
    int _showPointsDelta = 0;
};

class HiverTournamentBotContestant final : public TournamentBotContestant {
public:
    using TournamentBotContestant::TournamentBotContestant;

protected:
    float TimeFactor() const override;
};

class HoneyRacingTournamentBotContestant final : public TournamentBotContestant {
public:
    static constexpr float TIME_LEFT_FACTOR_MIN = 0.02f;
    using TournamentBotContestant::TournamentBotContestant;

protected:
    void OnShownPointsUpdated() override;
};

} // namespace Norvellan::Game
