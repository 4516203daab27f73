#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionType.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMechListener.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class InputMechView;
class M3GfxAnimation;

// The in-level boosts between the level's boost panel and the round: a
// boost chosen on the panel locks the board's ordinary input; the next press
// sends the hammer's or maul's blow at the cell under it, or picks the
// glove's source (framed, with markers on the cells it may swap into) and
// then its target. The blows and the swap are drawn above the board, with
// sounds, pushes and shakes; a used boost is taken from the player's stock
// and reported, except where its tutorial gives it.
class BoostActionMechView final : public MechViewOf<Match3::BoostActionMech>,
                                  public Match3::IBoostActionMechListener {
public:
    static constexpr const char* HAMMER_CLIP = "boost_hammer";
    static constexpr const char* MAUL_CLIP = "boost_sledge";
    static constexpr const char* GLOVE_CLIP = "boost_glove";
    // The art's pixels for one board unit: the blows are drawn on the
    // interface as big as the board camera shows the board.
    static constexpr float ART_PIXELS_PER_UNIT = 128.0f;
    static constexpr float GLOVE_MOVE_DELAY = 1.0f;
    static constexpr float GLOVE_MOVE_DURATION = 0.3f;
    static constexpr float GLOVE_FX_DELAY = 1.0f;
    static constexpr float MAUL_AFTER_BLOW_DELAY = 0.2f;
    static constexpr const char* SELECTION_STATE = "stay";
    static constexpr const char* EXTRA_SELECTION_STATE = "idle";

    // The glove's source while a tutorial chose it; for the tutorial's pointer.
    static std::optional<Match3Core::GridCell> gloveTutorialFirstPos;

    void OnHammerBlowStarted(const Match3Core::GridCell& pos) override;
    void OnHammerBlowEnded(const Match3Core::GridCell& pos) override;
    void OnMaulBlowStarted(const Match3Core::GridCell& pos) override;
    void OnMaulBlowEnded(const Match3Core::GridCell& pos) override;
    void OnGloveSwapStarted(const Match3Core::GridCell& fromPos, const Match3Core::GridCell& toPos) override;
    void OnGloveSwapEnded() override;

    // The boost panel's choice, by boost id (4, 5, 6).
    void OnBoostChosen(int boostId);
    // A press went down while a boost is chosen.
    void TryBoostAction();
    // The same on the live round's view, when there is one (the level
    // hider's press).
    static void TryLiveBoostAction();
    // The live round view's, when there is one: a choice not used is dropped.
    static void ClearLiveChoice();
    // The glove's target chosen by dragging from its source.
    void TryBoostDragAction();
    void ClearChoiceWhenClickOutOfArea();
    // The cell's centre in the UI's upper layer, where the animations play,
    // and the scale that shows their art at the board's size.
    Engine::Vector3 GetPositionForBoost(Match3Core::GridCell boostPos) const;
    float GetScaleForBoost(Match3Core::GridCell boostPos) const;
    // "inside_level", or the auto event's and the hardcore event's places.
    static std::string GetBoostUsePlaceForLogs();

    bool GloveActionActive() const { return _currentType == Match3::BoostActionType::Glove; }
    bool BoostIsActive() const { return _currentType != Match3::BoostActionType::None; }
    Match3::BoostActionType CurrentType() const { return _currentType; }
    std::optional<Match3Core::GridCell> GloveFirstPos() const { return _gloveFirstPos; }
    M3GfxAnimation* SelectionAnim() const { return _selectionAnim; }
    const std::vector<M3GfxAnimation*>& ExtraSelectionAnims() const { return _extraSelectionAnims; }
    bool InputLockSet() const { return _inputLockSet; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void BoostActivate(Match3::BoostActionType type);
    void TrySetInputLock();
    void TryClearInputLock();
    void Clear();
    bool TestPosSuitedForTriggerBoost(std::optional<Match3Core::GridCell> pos);
    bool TutorialKeepsChoice() const;
    void TrySelectGloveFirstPos(Match3Core::GridCell pos);
    void ShowSelectionAnim(Match3Core::GridCell pos);
    void HideSelectionAnim();
    void AddExtraSelection(Match3Core::GridCell pos);
    void RemoveAllExtraSelections();
    void SendGloveAction(Match3Core::GridCell from, Match3Core::GridCell to);
    // Plays the animation once at the cell over the board.
    void ShowBlow(M3GfxAnimation* anim, Match3Core::GridCell pos) const;
    void AfterUse(int boostId);
    void SpendBoost(int boostId) const;
    // The stock still counts a boost whose blow is in the air: the last one
    // cannot be chosen again until it has landed and been spent.
    bool StockTakenByBlowsInTheAir(int boostId) const;
    void BlowLanded(Match3::BoostActionType type);

    InputMechView* _inputMechView = nullptr;
    M3GfxAnimation* _selectionAnim = nullptr;
    bool _inputLockSet = false;
    std::vector<M3GfxAnimation*> _extraSelectionAnims;
    Match3::BoostActionType _currentType = Match3::BoostActionType::None;
    std::optional<Match3Core::GridCell> _gloveFirstPos;
    // Blows started and not yet landed, by boost id.
    std::map<int, int> _blowsInTheAir;
    Engine::EventSubscription _subscription;
    Engine::EventSubscription _boostChosen;
    Engine::EventSubscription _interactionsRevoked;
};

} // namespace Norvellan::Game
