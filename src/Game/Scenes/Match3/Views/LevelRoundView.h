#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundViewParts.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsView.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3 {
class BoardCell;
class GoalMech;
class TurnMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class QuillmereLevelRound;

// The root of everything that draws a round: one view per mech, the board
// view, the hint and recommended-boost views; the round's listener while
// loaded. One per scene.
class LevelRoundView : public Match3::ILevelRoundListener, public LiveInstance<LevelRoundView> {
public:
    struct Parts {
        // Null until those views exist; then Load and Clear drive them.
        IRestingBoardView* hintView = nullptr;
        IRestingBoardView* recommendBoostView = nullptr;
        ITilesView* tilesView = nullptr;
        // Whether a tutorial plays (moves counted then are not the player's);
        // the default asks the tutorial controller.
        std::function<bool()> isTutorialPlaying;
        // Stops the music without forcing; the default goes to the audio controller.
        std::function<void()> stopMusic;
    };

    // Becomes Instance.
    LevelRoundView() : LevelRoundView(Parts()) {}
    explicit LevelRoundView(Parts parts);

    // Builds the views of the scene's round. An unknown mech id ends it
    // with the factory's error; nothing is undone.
    void Load();
    // clearAllPools: destroy every pooled instance (leaving the level)
    // rather than give them back (a debug restart).
    void Clear(bool clearAllPools);

    void OnAllMechStabilized() override;
    void OnMechDestabilised() override;
    void OnLevelRoundExit() override;
    void OnForcedWinForDebug() override;

    template <typename T>
    T* GetMechView() const
    {
        for (const auto& view : _mechViews)
            if (auto* typed = dynamic_cast<T*>(view.get()))
                return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetMechViewsOfType() const
    {
        std::vector<T*> found;
        for (const auto& view : _mechViews)
            if (auto* typed = dynamic_cast<T*>(view.get()))
                found.push_back(typed);
        return found;
    }
    MechView* FindMechView(int mechId) const;
    // Throws std::logic_error "mech view not found!" and
    // "{0} does not implements IGoalAffectMechView!".
    IGoalAffectMechView* GetGoalAffectMechView(int mechId) const;
    const Match3::BoardCell* GetBoardCell(Match3Core::GridCell pos) const;
    bool IsPosUnhidden(Match3Core::GridCell pos) const;
    bool TestTileMobilityAllowedAtCell(const Match3::BoardCell& targetCell) const;
    void OnTurnSpend() { _needGetTurnActionCountOnStabilization = true; }

    const std::vector<std::unique_ptr<MechView>>& MechViews() const { return _mechViews; }
    BoardView& Board() { return *_boardView; }
    StartAndFailBoostsView* StartAndFailBoosts() const { return _startAndFailBoostsView.get(); }
    QuillmereLevelRound* LevelRound() const { return _levelRound; }

    static constexpr const char* INTRO_CLIP = "level_intro";
    static constexpr const char* MUSIC_CLIP = "level_background";

private:
    void ActivateRestingBoardViews();
    void DeactivateRestingBoardViews();
    void AbortProgressionProcesses();

    Parts _parts;
    std::unique_ptr<BoardView> _boardView;
    std::vector<std::unique_ptr<MechView>> _mechViews;
    std::vector<ITileMobilityAffectMechView*> _tileMobilityAffectMechViews;
    std::unique_ptr<StartAndFailBoostsView> _startAndFailBoostsView;
    QuillmereLevelRound* _levelRound = nullptr;
    Engine::EventSubscription _roundSubscription;
    Match3::TurnMech* _turnMech = nullptr;
    Match3::GoalMech* _goalMech = nullptr;
    bool _needGetTurnActionCountOnStabilization = false;
};

} // namespace Norvellan::Game
