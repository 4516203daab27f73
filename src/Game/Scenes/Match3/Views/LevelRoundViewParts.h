#pragma once

namespace Norvellan::Match3 {
class ProgressionMech;
class StartBonusMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class QuillmereLevelRound;

// The hint and recommended-boost views as the level round view drives them:
// loaded with the round, switched on while the board rests, cleared with it.
class IRestingBoardView {
public:
    virtual ~IRestingBoardView() = default;
    virtual void Load(QuillmereLevelRound& round) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

// The view of the start boosts and of the boosts offered when turns run out.
class StartAndFailBoostsView {
public:
    virtual ~StartAndFailBoostsView() = default;
    virtual void Load(Match3::StartBonusMech* startBonusMech, Match3::ProgressionMech* progressionMech)
    {
        _startBonusMech = startBonusMech;
        _progressionMech = progressionMech;
    }
    virtual void Clear()
    {
        _startBonusMech = nullptr;
        _progressionMech = nullptr;
    }
    Match3::StartBonusMech* StartBonusMech() const { return _startBonusMech; }

private:
    Match3::StartBonusMech* _startBonusMech = nullptr;
    Match3::ProgressionMech* _progressionMech = nullptr;
};

} // namespace Norvellan::Game
