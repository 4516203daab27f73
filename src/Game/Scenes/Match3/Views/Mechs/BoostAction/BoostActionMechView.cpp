/*
 * Runs the in-level boosts from the choice on the panel to the spending of stock. Choosing a boost
 * locks the normal input; a press or a drag on the board then sends a hammer, maul or glove action
 * to the round. The round answers through listener events: a start event plays the animation and
 * frees the input, and an end event adds the effects and spends the boost. Between the two,
 * _blowsInTheAir counts boosts used but not yet paid for, so the same stock cannot be chosen
 * twice. Clear resets the choice, the lock and the selection markers together.
 */
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechView.h"

#include "Game/Scenes/Match3/Views/LevelRoundView.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostFirstCellAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/HammerBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/MaulBoostAction.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/IAfterLevelPlayer.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/IBoostSpending.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/ILevelBoostPanel.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"

#include <cmath>
#include <memory>

namespace Norvellan::Game {

using Match3::BoostActionType;
using Match3Core::GridCell;

// Shared by all instances: holds the glove's first cell while a tutorial plays and is emptied by
// Clear.
std::optional<GridCell> BoostActionMechView::gloveTutorialFirstPos;

namespace {
BoostActionMechGfx* BoostActionGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().boostAction.get() : nullptr;
}

bool BoostActionTutorialPlays()
{
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialPlaying();
}

// Gives 0 when there is no player or level controller.
int BoostActionLevelOrder()
{
    IPlayer* player = IPlayer::Instance();
    const ILevelController* levels = player ? player->Levels() : nullptr;
    return levels ? levels->CurrentLevelOrder() : 0;
}

void BoostActionClearPanel()
{
    if (ILevelBoostPanel* panel = ILevelBoostPanel::Instance())
        panel->ClearState();
}

void BoostActionTrigger(std::shared_ptr<Match3Core::BaseInputAction> action)
{
    if (Match3Scene* scene = Match3Scene::Instance()) {
        // A refused action spends nothing: it must not count as a boost used
        // when the round's loss is told.
        const bool usedBefore = scene->inGameBoostUsedInLastRound;
        // Set before the trigger, so whatever the action runs at once already sees the boost as
        // used. Restoring the former value rather than false keeps an earlier boost of the round
        // counted.
        scene->inGameBoostUsedInLastRound = true;
        if (!scene->LevelRound().TryTriggerInputAction(std::move(action)))
            scene->inGameBoostUsedInLastRound = usedBefore;
    }
}
} // namespace

void BoostActionMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    _currentType = BoostActionType::None;
    _blowsInTheAir.clear();
    _inputMechView = InputMechView::CurrentInstance();
    if (ILevelBoostPanel* panel = ILevelBoostPanel::Instance())
        _boostChosen = panel->OnBoostChosen().Subscribe([this](int boostId) { OnBoostChosen(boostId); });
    // A window or the board's move takes the round's input: a boost chosen
    // before it would otherwise fire on the press that closes the window.
    if (Match3Scene* scene = Match3Scene::Instance())
        _interactionsRevoked = scene->InteractionsRevoked().Subscribe([this] { ClearChoiceWhenClickOutOfArea(); });
    TryClearInputLock();
}

void BoostActionMechView::PerformClear()
{
    // The subscriptions go first, so no choice can arrive during the clean-up. Clear still needs
    // _inputMechView to give back its lock, which is why that pointer is dropped last.
    _boostChosen.Reset();
    _interactionsRevoked.Reset();
    Clear();
    _blowsInTheAir.clear();
    _subscription.Reset();
    _inputMechView = nullptr;
}

// Panel ids share their numbers with BoostActionType. Any id other than the three boosts drops the
// current choice.
void BoostActionMechView::OnBoostChosen(int boostId)
{
    switch (boostId) {
    case static_cast<int>(BoostActionType::Hammer):
    case static_cast<int>(BoostActionType::Maul):
    case static_cast<int>(BoostActionType::Glove):
        // The stock is spent only when a blow ends, so the panel can still offer a boost whose
        // last unit is already in use.
        if (StockTakenByBlowsInTheAir(boostId))
            ClearChoiceWhenClickOutOfArea();
        else
            BoostActivate(static_cast<BoostActionType>(boostId));
        break;
    default: BoostActivate(BoostActionType::None); break;
    }
}

void BoostActionMechView::BoostActivate(BoostActionType type)
{
    // Clear resets _currentType and releases the lock, so it has to run before the new type is
    // stored and the lock taken.
    Clear();
    _currentType = type;
    if (type != BoostActionType::None)
        TrySetInputLock();
    else
        TryClearInputLock();
}

// The flag pairs each AddLock with one RemoveLock, however often boosts are switched. If there is
// still no input view it stays false, so the next activation tries again.
void BoostActionMechView::TrySetInputLock()
{
    if (_inputLockSet)
        return;
    // The input view may load after this one.
    if (!_inputMechView)
        _inputMechView = InputMechView::CurrentInstance();
    if (!_inputMechView)
        return;
    _inputLockSet = true;
    _inputMechView->AddLock();
}

void BoostActionMechView::TryClearInputLock()
{
    if (!_inputLockSet)
        return;
    _inputLockSet = false;
    if (_inputMechView)
        _inputMechView->RemoveLock();
}

// Drops everything tied to the current choice but leaves the panel's state and _blowsInTheAir
// alone: blows already started must still be counted down by their end events.
void BoostActionMechView::Clear()
{
    _currentType = BoostActionType::None;
    TryClearInputLock();
    _gloveFirstPos.reset();
    gloveTutorialFirstPos.reset();
    HideSelectionAnim();
    RemoveAllExtraSelections();
    if (_inputMechView)
        _inputMechView->SwitchToIdleState();
}

// More than a test: outside a tutorial an unsuitable cell also drops the chosen boost, so callers
// must copy _currentType beforehand if they need it. A cell is suitable when it exists, is enabled
// and is not hidden.
bool BoostActionMechView::TestPosSuitedForTriggerBoost(std::optional<GridCell> pos)
{
    Match3::BoardCell* cell = pos && _mech ? _mech->Api().GetBoardCell(*pos) : nullptr;
    const bool suited = cell && cell->IsEnabled() && !_mech->Api().IsCellHidden(*cell);
    if (!suited && !BoostActionTutorialPlays()) {
        BoostActivate(BoostActionType::None);
        Clear();
    }
    return suited;
}

// True only while a tutorial plays on the very level set for the chosen boost's tutorial. If the
// hammer's is level 7, a stray press on level 7 keeps the hammer and one on level 8 does not.
// Debug mode never keeps it.
bool BoostActionMechView::TutorialKeepsChoice() const
{
    const Match3Scene* scene = Match3Scene::Instance();
    if (!scene || scene->DebugMode() || !BoostActionTutorialPlays())
        return false;
    const auto& tutorialLevels = scene->Control().boostsMinLevelForTutorial;
    int level = 0;
    switch (_currentType) {
    case BoostActionType::Hammer: level = tutorialLevels.hammer; break;
    case BoostActionType::Maul: level = tutorialLevels.maul; break;
    case BoostActionType::Glove: level = tutorialLevels.glove; break;
    case BoostActionType::None: return false;
    }
    return BoostActionLevelOrder() == level;
}

// Static entry for callers without a view at hand; does nothing when no round view or boost view
// is live.
void BoostActionMechView::TryLiveBoostAction()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    if (BoostActionMechView* view = round ? round->GetMechView<BoostActionMechView>() : nullptr)
        view->TryBoostAction();
}

void BoostActionMechView::ClearLiveChoice()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    if (BoostActionMechView* view = round ? round->GetMechView<BoostActionMechView>() : nullptr)
        view->ClearChoiceWhenClickOutOfArea();
}

// Handles a press on the board while a boost is chosen. The hammer and the maul fire on the
// pressed cell at once, while the glove needs two adjacent cells, so its first press only selects.
// Replays are excluded, since their actions do not come from presses.
void BoostActionMechView::TryBoostAction()
{
    Match3Scene* scene = Match3Scene::Instance();
    if (_currentType == BoostActionType::None || !_mech || !scene || scene->LevelRound().IsReplayPlaybackMode())
        return;
    std::optional<GridCell> pos;
    if (_inputMechView) {
        Match3Core::GridPoint point;
        pos = _inputMechView->GetCurrentMouseCellPos(point);
    }
    // The type the press was for: the suitability test may drop the choice.
    const BoostActionType type = _currentType;
    if (TestPosSuitedForTriggerBoost(pos)) {
        switch (type) {
        case BoostActionType::Hammer: BoostActionTrigger(std::make_shared<Match3::HammerBoostAction>(*pos)); break;
        case BoostActionType::Maul: BoostActionTrigger(std::make_shared<Match3::MaulBoostAction>(*pos)); break;
        case BoostActionType::Glove:
            // The glove has four cases: no first cell yet selects one, an adjacent cell tries the
            // swap, a distant cell starts the selection over, and the same cell again changes
            // nothing.
            if (!_gloveFirstPos) {
                TrySelectGloveFirstPos(*pos);
            } else if (*pos != *_gloveFirstPos) {
                if (pos->IsAdjTo(*_gloveFirstPos)) {
                    // The first cell is stored only after GetGloveAction returned non-null. An
                    // adjacent cell that fails the test leaves the selection standing.
                    if (_mech->GetGloveAction()->TestPosIsGoodForGlove(*pos, false))
                        SendGloveAction(*_gloveFirstPos, *pos);
                } else if (!BoostActionTutorialPlays()) {
                    // The new cell may be refused too; the glove then stays chosen with no first
                    // cell. During a tutorial this branch is skipped and the first cell stays.
                    _gloveFirstPos.reset();
                    HideSelectionAnim();
                    RemoveAllExtraSelections();
                    TrySelectGloveFirstPos(*pos);
                }
            }
            break;
        case BoostActionType::None: break;
        }
        return;
    }
    // Outside a tutorial the test has already reset the choice; this call also clears the panel.
    if (!TutorialKeepsChoice())
        ClearChoiceWhenClickOutOfArea();
}

// Lets the player finish a glove swap by dragging from the selected cell. The action goes out when
// the pointer is over a suitable neighbour; once the swap starts, its event clears the first cell
// and further drags do nothing.
void BoostActionMechView::TryBoostDragAction()
{
    if (!GloveActionActive() || !_gloveFirstPos || !_inputMechView || !_mech)
        return;
    Match3Core::GridPoint point;
    const GridCell pos = _inputMechView->GetCurrentMouseCellPos(point);
    if (pos != *_gloveFirstPos && pos.IsAdjTo(*_gloveFirstPos)
        && _mech->GetGloveAction()->TestPosIsGoodForGlove(pos, false))
        SendGloveAction(*_gloveFirstPos, pos);
}

void BoostActionMechView::SendGloveAction(GridCell from, GridCell to)
{
    BoostActionTrigger(std::make_shared<Match3::GloveBoostAction>(from, to));
}

// Besides the view's own state this resets the panel, which Clear does not touch, so the boost no
// longer shows as chosen there.
void BoostActionMechView::ClearChoiceWhenClickOutOfArea()
{
    Clear();
    BoostActivate(BoostActionType::None);
    BoostActionClearPanel();
}

void BoostActionMechView::TrySelectGloveFirstPos(GridCell pos)
{
    // The flag passed to the test tells the first cell of a swap (true) from the second (false). A
    // refused cell leaves no trace.
    Match3::GloveAction* glove = _mech->GetGloveAction();
    if (!glove || !glove->TestPosIsGoodForGlove(pos, true))
        return;
    _gloveFirstPos = pos;
    ShowSelectionAnim(pos);
    // Only neighbours that could take the second press get a marker.
    for (const GridCell& adjacent : pos.EnumerateAdjCells())
        if (glove->TestPosIsGoodForGlove(adjacent, false))
            AddExtraSelection(adjacent);
    if (BoostActionTutorialPlays())
        gloveTutorialFirstPos = pos;
    // Sent straight to the round and not through BoostActionTrigger, because picking a first cell
    // must not mark a boost as used.
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::GloveBoostFirstCellAction>(pos));
}

void BoostActionMechView::ShowSelectionAnim(GridCell pos)
{
    M3Gfx* gfx = M3Gfx::Instance();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    // An animation already held is kept and only moved, so repeated calls never take a second one
    // from the pool.
    if (!_selectionAnim && gfx && gfx->mechs().input && layers) {
        _selectionAnim = gfx->mechs().input->GetCellSelection(layers->back);
        _selectionAnim->GotoAndStop(SELECTION_STATE, 0.0f);
    }
    if (_selectionAnim)
        _selectionAnim->Display()->SetLocalPosition(
            BoardView::GetLocalPosition(pos, InputMechView::SELECTION_DELTA_ROW, 0.5f));
}

void BoostActionMechView::HideSelectionAnim()
{
    // Swapped for null before the release, so a repeated call has nothing to give back.
    if (M3GfxAnimation* anim = std::exchange(_selectionAnim, nullptr))
        anim->Release();
}

void BoostActionMechView::AddExtraSelection(GridCell pos)
{
    BoostActionMechGfx* gfx = BoostActionGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx || !layers)
        return;
    // Remembered in _extraSelectionAnims, the only record from which RemoveAllExtraSelections can
    // return the markers.
    M3GfxAnimation* marker = gfx->GetExtraSelection(layers->back);
    BoosterFx::PlaceAtCell(*marker, pos);
    marker->PlayLoop(EXTRA_SELECTION_STATE);
    _extraSelectionAnims.push_back(marker);
}

void BoostActionMechView::RemoveAllExtraSelections()
{
    for (M3GfxAnimation* marker : _extraSelectionAnims)
        marker->Release();
    _extraSelectionAnims.clear();
}

namespace {
// The UI's upper layer and its canvas, and the board camera; none of them
// in a host without an interface.
struct BoostActionUi {
    Engine::RectTransform* layer = nullptr;
    const Engine::Canvas* canvas = nullptr;
    const Engine::SceneCamera* camera = nullptr;

    // Looked up afresh on each use, with every link allowed to be null.
    static BoostActionUi Find()
    {
        BoostActionUi ui;
        const GameUIController* controller = GameUIController::Instance();
        const Match3Scene* scene = Match3Scene::Instance();
        ui.layer = controller ? controller->uiUpperLayer() : nullptr;
        ui.canvas = ui.layer ? ui.layer->GetGameObject().GetComponentInParent<Engine::Canvas>() : nullptr;
        ui.camera = scene ? scene->References().boardCamera : nullptr;
        return ui;
    }
    // A canvas is only found through the layer, so testing canvas and camera covers all three.
    bool Complete() const { return canvas && camera; }
    // Goes from world to screen through the board camera, then from screen to the layer's local
    // space. Call it only when Complete is true.
    Engine::Vector2 ToLayer(Engine::Vector3 world) const
    {
        return canvas->ScreenToLocal(*layer, camera->WorldToScreenPoint(world, canvas->ScreenSize()));
    }
};

// The layer the blows play on: the UI's upper layer, else the board's effects.
Engine::Transform* BoostActionLayer()
{
    const BoostActionUi ui = BoostActionUi::Find();
    return ui.layer ? ui.layer : BoosterFx::FxLayer();
}
} // namespace

// Gives a place in the UI layer's space, or in the board's local space when the interface is
// incomplete.
Engine::Vector3 BoostActionMechView::GetPositionForBoost(GridCell boostPos) const
{
    const BoostActionUi ui = BoostActionUi::Find();
    if (!ui.Complete())
        return BoardView::GetLocalPosition(boostPos, 0.5f, 0.5f);
    const Engine::Vector2 local = ui.ToLayer(BoardView::GetWorldPosition(boostPos, 0.5f, 0.5f));
    return {local.x, local.y, 0.0f};
}

float BoostActionMechView::GetScaleForBoost(GridCell boostPos) const
{
    const BoostActionUi ui = BoostActionUi::Find();
    if (!ui.Complete())
        return 1.0f;
    const Engine::Vector3 centre = BoardView::GetWorldPosition(boostPos, 0.5f, 0.5f);
    // Measures how long one world unit to the right becomes on the layer. With a span of 80 and,
    // say, 100 art pixels per unit, the scale is 0.8, so the art keeps its proportion to the cells
    // at any camera zoom.
    const float unit = ui.ToLayer(centre + Engine::Vector3{1.0f, 0.0f, 0.0f}).x - ui.ToLayer(centre).x;
    return std::abs(unit) / ART_PIXELS_PER_UNIT;
}

void BoostActionMechView::ShowBlow(M3GfxAnimation* anim, GridCell pos) const
{
    // Position, scale and rotation are all set, because a pooled animation may keep those of its
    // last use. The glove's code later reads the scale set here.
    Engine::Transform& display = *anim->Display();
    display.SetLocalPosition(GetPositionForBoost(pos));
    const float scale = GetScaleForBoost(pos);
    display.SetLocalScale({scale, scale, 1.0f});
    display.SetLocalEulerAngles({});
    anim->PlayOnceAndRelease();
}

bool BoostActionMechView::StockTakenByBlowsInTheAir(int boostId) const
{
    const auto inTheAir = _blowsInTheAir.find(boostId);
    if (inTheAir == _blowsInTheAir.end())
        return false;
    const IBoostSpending* spending = IBoostSpending::Instance();
    // With one blow under way, a stock of 1 counts as taken (1 <= 1) while a stock of 2 leaves one
    // to choose. Without a spending service nothing is held back.
    return spending && spending->GetBoostCount(boostId) <= inTheAir->second;
}

// Entries are erased on reaching zero, so a boost found in the map always has a blow under way. An
// end without a counted start is ignored.
void BoostActionMechView::BlowLanded(BoostActionType type)
{
    const auto inTheAir = _blowsInTheAir.find(static_cast<int>(type));
    if (inTheAir != _blowsInTheAir.end() && --inTheAir->second <= 0)
        _blowsInTheAir.erase(inTheAir);
}

void BoostActionMechView::OnHammerBlowStarted(const GridCell& pos)
{
    // Counted even when there is no art to show, since the end event counts down in either case.
    ++_blowsInTheAir[static_cast<int>(BoostActionType::Hammer)];
    // Dropping the choice at the start gives the input back while the blow is still playing.
    BoostActivate(BoostActionType::None);
    BoostActionMechGfx* gfx = BoostActionGfx();
    if (Engine::Transform* layer = BoostActionLayer(); gfx && layer)
        ShowBlow(gfx->GetHammerAnimation(layer), pos);
}

void BoostActionMechView::OnHammerBlowEnded(const GridCell& pos)
{
    // Comes before AfterUse, so the count under way and the stock both fall within this one event.
    BlowLanded(BoostActionType::Hammer);
    BoosterFx::PlayClip(HAMMER_CLIP);
    if (Match3::BoardCell* cell = _mech->Api().GetBoardCell(pos))
        BombMechView::AddImpulses(*cell, 2, 0.0f);
    _currentType = BoostActionType::None;
    TryClearInputLock();
    BoostActionClearPanel();
    AfterUse(static_cast<int>(BoostActionType::Hammer));
    BoosterFx::Shake(0.15f, 0.15f, 0.0);
}

void BoostActionMechView::OnMaulBlowStarted(const GridCell& pos)
{
    ++_blowsInTheAir[static_cast<int>(BoostActionType::Maul)];
    BoostActivate(BoostActionType::None);
    BoostActionMechGfx* gfx = BoostActionGfx();
    if (Engine::Transform* layer = BoostActionLayer(); gfx && layer)
        ShowBlow(gfx->GetMaulAnimation(layer), pos);
}

void BoostActionMechView::OnMaulBlowEnded(const GridCell& pos)
{
    BlowLanded(BoostActionType::Maul);
    // Runs later, when this view or the round may be gone. It therefore captures only the cell's
    // position and looks up scene, mechanic and cell again, doing nothing if one is missing.
    BoosterFx::Schedule(MAUL_AFTER_BLOW_DELAY, [pos] {
        Match3Scene* scene = Match3Scene::Instance();
        auto* mech = scene ? scene->LevelRound().FindMech<Match3::BoostActionMech>() : nullptr;
        if (Match3::BoardCell* cell = mech ? mech->Api().GetBoardCell(pos) : nullptr)
            BombMechView::AddImpulses(*cell, 3, 0.0f);
    });
    Clear();
    BoostActionClearPanel();
    AfterUse(static_cast<int>(BoostActionType::Maul));
    BoosterFx::PlayClip(MAUL_CLIP);
    // Uses the same delay as the bomb impulses above, so the shake and the push fall together.
    BoosterFx::Shake(0.2f, 0.3f, MAUL_AFTER_BLOW_DELAY);
}

void BoostActionMechView::OnGloveSwapStarted(const GridCell& fromPos, const GridCell& toPos)
{
    ++_blowsInTheAir[static_cast<int>(BoostActionType::Glove)];
    BoostActivate(BoostActionType::None);
    BoostActionMechGfx* gfx = BoostActionGfx();
    Engine::Transform* layer = BoostActionLayer();
    if (gfx && layer) {
        M3GfxAnimation* glove = gfx->GetGloveAnimation(layer);
        // ShowBlow must come first: it puts the glove on the starting cell, from which the tween
        // moves it, and sets the scale that the sweep copies below.
        ShowBlow(glove, fromPos);
        Engine::TweenPtr move = Core::DebugTweenShortcutExtensions::DOLocalMoveDbg(
            glove->Display(), "BoostActionMechView::OnGloveSwapStarted", GetPositionForBoost(toPos),
            GLOVE_MOVE_DURATION);
        move->SetDelay(GLOVE_MOVE_DELAY);
        // Registering the tween hands it to the scene's tween manager, when one is active.
        if (M3TweenManager* manager = M3TweenManager::Instance(); manager && manager->IsActive())
            manager->AddTween(move);
        M3GfxAnimation* fx = gfx->GetGloveFx(layer);
        Engine::Transform& display = *fx->Display();
        const Engine::Vector3 scale = glove->Display()->LocalScale();
        display.SetLocalPosition(GetPositionForBoost(fromPos));
        display.SetLocalScale(scale);
        const int dirId = Match3Core::GridDir::FromTo(fromPos, toPos).Id();
        // The sweep's art needs no turn for direction id 1; each further id turns it by -90
        // degrees, so id 2 gives -90 and id 3 gives -180, while id 0 gives 90.
        display.SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(dirId - 1) * -90.0f});
        fx->PlayOnceAndRelease(GLOVE_FX_DELAY);
    }
    BoosterFx::PlayClip(GLOVE_CLIP);
}

void BoostActionMechView::OnGloveSwapEnded()
{
    // A swap is counted down like a blow, which makes the glove's stock available to
    // StockTakenByBlowsInTheAir again.
    BlowLanded(BoostActionType::Glove);
    _currentType = BoostActionType::None;
    TryClearInputLock();
    Clear();
    AfterUse(static_cast<int>(BoostActionType::Glove));
    BoostActionClearPanel();
}

// Called by the three end events. Debug rounds leave the stock alone as well.
void BoostActionMechView::AfterUse(int boostId)
{
    const Match3Scene* scene = Match3Scene::Instance();
    // A replay spends nothing: the boost was spent when the round was played.
    if (scene && !scene->DebugMode() && !const_cast<Match3Scene*>(scene)->LevelRound().IsReplayPlaybackMode())
        SpendBoost(boostId);
}

void BoostActionMechView::SpendBoost(int boostId) const
{
    IBoostSpending* spending = IBoostSpending::Instance();
    const Match3Scene* scene = Match3Scene::Instance();
    if (!spending || !scene)
        return;
    const auto& control = scene->Control();
    // Picks one boost's value from a per-boost level table. Any id that is neither hammer nor maul
    // reads the glove's, so only the three boost ids may be passed.
    const auto byBoost = [boostId](const auto& levels) {
        return boostId == static_cast<int>(BoostActionType::Hammer) ? levels.hammer
               : boostId == static_cast<int>(BoostActionType::Maul) ? levels.maul
                                                                     : levels.glove;
    };
    const int level = BoostActionLevelOrder();
    // On the level where the boost first opens, using it with an empty stock costs nothing and is
    // not logged.
    if (level == byBoost(control.boostsMinLevel) && spending->GetBoostCount(boostId) <= 0)
        return;
    // On the boost's tutorial level the use is free: the stock and the usage count stay as they
    // are, though the events below are still logged.
    if (level != byBoost(control.boostsMinLevelForTutorial)) {
        spending->AddBoostUsed(boostId);
        spending->ChangeBoostData(boostId, -1, true);
    }
    const int price = spending->GetMarketHardPrice(boostId);
    using Spending = IBoostSpending;
    // The same data goes out twice, under a different event name for each channel.
    spending->LogEvent(Spending::BoostSpendLevelData{Spending::LevelTradePlace::Inside, boostId, price,
                                                     "BOOST_SPEND_LEVEL", Spending::EBroadcastChannel::Norvellan});
    spending->LogEvent(Spending::BoostSpendLevelData{Spending::LevelTradePlace::Inside, boostId, price,
                                                     "SPEND_REWARD_ITEM", Spending::EBroadcastChannel::Firebase});
    spending->LogEvent(Spending::DropChangedMetaData{GetBoostUsePlaceForLogs(), Spending::EBroadcastChannel::Default,
                                                     {boostId}, {-1}, "boost_use"});
}

std::string BoostActionMechView::GetBoostUsePlaceForLogs()
{
    const IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
    // Without a player the level counts as usual, and usual levels leave the switch for the common
    // name below.
    switch (player ? player->CurrentLevelType() : LevelType::Usual) {
    case LevelType::AutoEvent: return "exhibition_inside_level";
    case LevelType::Hardcore: return "snowboard_inside_level";
    case LevelType::Usual: break;
    }
    return "inside_level";
}

} // namespace Norvellan::Game
