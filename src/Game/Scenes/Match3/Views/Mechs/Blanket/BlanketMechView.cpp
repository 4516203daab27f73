/*
 * Shows the blankets of a round and answers their model's events. BlanketMechView subscribes to
 * the mech, keeps one BlanketView per blanket and passes taps and button events to the right one;
 * when a blanket's removal starts, its view moves to _rollingViews and rolls itself up. A
 * BlanketView holds cloth pieces by grid node and button and thread animations by model pointer,
 * and Dispose gives them all back. Tap ripples are the exception: they are counted in the shared
 * scene state, may outlast their view and release themselves.
 */
#include "Game/Scenes/Match3/Views/Mechs/Blanket/BlanketMechView.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/Mechs/Blanket/Blanket.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3Core/Utils/ViewsDotCoder.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Blanket/BlanketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Sequence.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {
// Null when there is no gfx instance or it has no blanket block, so callers check before drawing.
BlanketMechGfx* BlanketGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().blanket.get() : nullptr;
}

// Over the tiles (2 and 3) it hides, under the bursts.
constexpr int BLANKET_LAYER_SORTING_ORDER = 4;

Engine::Transform* BlanketExplosionLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->explosion.fx : nullptr;
}

// Gives the dot coder and the tap test one shared idea of what lies inside. The far edges are
// exclusive: row 2 with rowCount 3 covers rows 2, 3 and 4.
struct BlanketRectArea {
    Match3Core::GridRect rect;
    bool Contains(const Match3Core::GridCell& cell) const
    {
        return cell.row >= rect.row && cell.row < rect.row + rect.rowCount && cell.col >= rect.col
            && cell.col < rect.col + rect.colCount;
    }
};

// Null for a missing display or too few children, which lets callers fall back to the display
// itself.
Engine::Transform* ChildOf(const M3GfxObject& object, int index)
{
    Engine::Transform* display = object.Display();
    return display && display->ChildCount() > index ? display->GetChild(index) : nullptr;
}

// Builds the animator state name for a thread, so "idle" with level 2 becomes "idle2".
std::string LevelState(const char* base, int level)
{
    return base + std::to_string(level);
}

// Releasing a ripple and lowering the count belong together, or taps would stay blocked at the
// limit. The floor at zero matters for a ripple that ends after PerformClear has already reset the
// count.
void ReleaseBlanketRipple(M3GfxAnimation& ripple)
{
    ripple.Release();
    if (M3SceneState* state = M3SceneState::Instance())
        state->blanketTapEffectCount = std::max(0, state->blanketTapEffectCount - 1);
}
} // namespace

BlanketView::BlanketView(Match3::Blanket& blanket, Engine::Transform* blanketLayer, const Match3::BlanketMech& mech)
    : _mech(&mech), _blanket(&blanket), _activeTapAnims(std::make_shared<TapAnimSet>())
{
    const Match3Core::GridRect& rect = blanket.Rect;
    // Cloth pieces sit on grid nodes, the corners of cells, so there is one more of them than
    // cells in both directions: 2 rows by 3 columns need 3 by 4 nodes.
    _nodeInfoLists.assign(static_cast<std::size_t>(rect.rowCount + 1),
                          std::vector<NodeInfo>(static_cast<std::size_t>(rect.colCount + 1)));
    BlanketMechGfx* gfx = BlanketGfx();
    if (!gfx)
        return;
    const BlanketRectArea area{rect};
    for (const Match3Core::GridNode& node : rect.Nodes()) {
        const int code = Match3Core::ViewsDotCoder::GetDotCodeInArea(area, node);
        // A node with code 0 gets no piece, and the hide and crop steps later pass over its empty
        // renderer.
        if (code == 0)
            continue;
        M3GfxImage* piece = gfx->GetElement(blanketLayer);
        // The lists are indexed from the blanket's own corner, not the board's, hence the
        // subtraction below.
        piece->Display()->SetLocalPosition(BoardView::GetLocalPosition(node));
        NodeInfo& info = _nodeInfoLists[static_cast<std::size_t>(node.row - rect.row)]
                                       [static_cast<std::size_t>(node.col - rect.col)];
        info.spriteRenderer = piece->Display()->GetGameObject().GetComponent<Engine::SpriteRenderer>();
        if (info.spriteRenderer)
            info.spriteRenderer->SetSprite(gfx->ElementSprites().at(static_cast<std::size_t>(code)));
        // Looked up now so that cropping under the roll needs no access to the gfx block.
        info.croppedSprite = gfx->CroppedElementSprites().at(static_cast<std::size_t>(code));
        _elementImages.push_back(piece);
    }
    for (Match3::Button* button : blanket.Buttons) {
        M3GfxAnimation* buttonAnim = gfx->GetButton(blanketLayer);
        buttonAnim->Display()->SetLocalPosition(BoardView::GetLocalPosition(*button->Cell, 0.5f, 0.5f));
        buttonAnim->GotoAndStop("idle", 0.0f);
        // The thread hangs under the button's first child so that it follows the button's motion,
        // or under the button itself if there is no such child.
        Engine::Transform* holder = ChildOf(*buttonAnim, 0);
        M3GfxAnimation* thread = gfx->GetThread(holder ? holder : buttonAnim->Display());
        thread->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        thread->GotoAndStop(LevelState("idle", button->Level), 0.0f);
        // Both maps use the button model's address as key and are filled together; the button
        // methods below do nothing unless they find the pair.
        _buttonAnimsByModel[button] = buttonAnim;
        _threadAnimsByButton[button] = thread;
    }
}

BlanketView::~BlanketView()
{
    Dispose();
}

bool BlanketView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint,
                                         bool skipRealEffect)
{
    // Dispose clears _blanket, so a view that has ended takes no more taps.
    if (!_blanket || !BlanketRectArea{_blanket->Rect}.Contains(tapCell.Pos()))
        return false;
    // The tap still counts as taken when the ripple limit is reached, which stops BlanketMechView
    // from asking the other blankets.
    if (skipRealEffect)
        return true;
    if (tapCell.blanketButton && _buttonAnimsByModel.count(tapCell.blanketButton))
        ShowButtonTapEffect(*tapCell.blanketButton);
    else
        ShowBlanketTapEffect(tapPoint);
    return true;
}

void BlanketView::HoldIdle(M3GfxAnimation& button, M3GfxAnimation& thread, const Match3::Button& model)
{
    const Match3::Button* key = &model;
    thread.GotoAndStop(LevelState("idle", key->Level), 0.0f);
    button.GotoAndStop("idle", 0.0f);
}

void BlanketView::ShowButtonTapEffect(Match3::Button& tappedButton)
{
    const auto button = _buttonAnimsByModel.find(&tappedButton);
    const auto thread = _threadAnimsByButton.find(&tappedButton);
    if (button == _buttonAnimsByModel.end() || thread == _threadAnimsByButton.end())
        return;
    Match3::Button* model = &tappedButton;
    // The level is read again when the tap ends, because a hit in the meantime may have changed
    // it. The model must therefore live as long as the animation plays.
    thread->second->PlayOnce(LevelState("tap", tappedButton.Level), [model](M3GfxAnimation& anim) {
        anim.GotoAndStop(LevelState("idle", model->Level), 0.0f);
    });
    button->second->PlayOnce("tap", [](M3GfxAnimation& anim) { anim.GotoAndStop("idle", 0.0f); });
}

void BlanketView::ShowBlanketTapEffect(Match3Core::GridPoint tapPoint)
{
    BlanketMechGfx* gfx = BlanketGfx();
    M3SceneState* state = M3SceneState::Instance();
    if (!gfx || !_blanket)
        return;
    const Match3Core::GridRect& rect = _blanket->Rect;
    // Keeps the ripple's centre half a cell inside the cloth. For columns 2 to 4 the range is 2.5
    // to 4.5; for a blanket one cell wide both limits meet at the middle of that cell.
    const float row = std::clamp(tapPoint.row, static_cast<float>(rect.row) + 0.5f,
                                 static_cast<float>(rect.row + rect.rowCount) - 0.5f);
    const float col = std::clamp(tapPoint.col, static_cast<float>(rect.col) + 0.5f,
                                 static_cast<float>(rect.col + rect.colCount) - 0.5f);
    // The ripple joins the parent of the cloth pieces, so its position is in the same space as
    // theirs.
    Engine::Transform* layer = _elementImages.empty() ? nullptr : _elementImages.front()->Display()->Parent();
    M3GfxAnimation* ripple = gfx->GetTapAnim(layer);
    ripple->Display()->SetLocalPosition(BoardView::GetLocalPosition(row, col, 0.0f));
    ripple->Display()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(M3RandomUtil::Range(0, 360))});
    // BlanketMechView sets this order just before the call, and it climbs while ripples overlap,
    // so the newest lies on top.
    if (Engine::SpriteRenderer* renderer = CornerCarpet::PieceRenderer(*ripple))
        renderer->SetSortingOrder(state ? state->blanketNextTapEffectSortingOrder
                                        : BlanketMechView::FIRST_TAP_EFFECT_SORTING_ORDER);
    if (state)
        ++state->blanketTapEffectCount;
    // Added before playing, so the end callback finds it in the set.
    _activeTapAnims->insert(ripple);
    // The callback holds the set weakly and not the view, since the ripple may end after the view
    // is destroyed. It then skips the set but still releases itself and lowers the count.
    ripple->PlayOnce("tap", [active = std::weak_ptr<TapAnimSet>(_activeTapAnims)](M3GfxAnimation& anim) {
        if (const std::shared_ptr<TapAnimSet> set = active.lock())
            set->erase(&anim);
        ReleaseBlanketRipple(anim);
    });
}

void BlanketView::ShowButtonDamage(Match3::Button& button)
{
    const auto buttonAnim = _buttonAnimsByModel.find(&button);
    const auto thread = _threadAnimsByButton.find(&button);
    if (buttonAnim == _buttonAnimsByModel.end() || thread == _threadAnimsByButton.end())
        return;
    Match3::Button* model = &button;
    // The model's level has already dropped when this runs, so adding one names the level that was
    // lost: a button going from 2 to 1 plays "damage2" and then rests on "idle1".
    thread->second->PlayOnce(LevelState("damage", button.Level + 1), [model](M3GfxAnimation& anim) {
        anim.GotoAndStop(LevelState("idle", model->Level), 0.0f);
    });
    buttonAnim->second->PlayOnce("damage", [](M3GfxAnimation& anim) { anim.GotoAndStop("idle", 0.0f); });
    if (BlanketMechGfx* gfx = BlanketGfx()) {
        M3GfxAnimation* fx = gfx->GetThreadDamageFx(BlanketExplosionLayer());
        // The button's local position is reused under a different parent, which relies on both
        // layers sharing one origin and scale.
        fx->Display()->SetLocalPosition(buttonAnim->second->Display()->LocalPosition());
        fx->PlayOnceAndRelease(THREAD_DAMAGE_FX_DELAY);
    }
}

void BlanketView::ShowButtonFinalDamageAndRemoval(Match3::Button& button)
{
    const Match3::Goal* mainGoal = _mech ? _mech->MainGoal() : nullptr;
    GoalMechView* goalView = GoalMechView::CurrentInstance();
    // With no goal to fly to, the button bursts on the spot instead.
    if (!mainGoal || !goalView) {
        ShowButtonBlow(button);
        return;
    }
    const auto buttonAnim = _buttonAnimsByModel.find(&button);
    const auto thread = _threadAnimsByButton.find(&button);
    if (buttonAnim == _buttonAnimsByModel.end() || thread == _threadAnimsByButton.end())
        return;
    // Announced now and matched by StartPreparedMoveSingleElement when the button's damage ends.
    // It comes after the lookups, so an early return leaves no prepared move without its start.
    goalView->PrepareToStartMoveSingleElement(*mainGoal);
    const Match3::Button* key = &button;
    // The map entry stays until the animation ends, so a Dispose in the meantime still releases
    // the thread. The callback erases the entry before releasing, which prevents a second release
    // later.
    thread->second->PlayOnce("damage1", [this, key](M3GfxAnimation& anim) {
        _threadAnimsByButton.erase(key);
        anim.Release();
    });
    buttonAnim->second->PlayOnce("damage", [this, key, mainGoal](M3GfxAnimation& anim) {
        _buttonAnimsByModel.erase(key);
        // Read before Release, because the flight to the goal has to start where the button was
        // last seen.
        const Engine::Vector3 world = anim.Display()->Position();
        if (GoalMechView* goals = GoalMechView::CurrentInstance())
            goals->StartPreparedMoveSingleElement({world.x, world.y}, *mainGoal, GoalElement::Of(*key));
        anim.Release();
    });
    if (BlanketMechGfx* gfx = BlanketGfx()) {
        M3GfxAnimation* fx = gfx->GetThreadDamageFx(BlanketExplosionLayer());
        fx->Display()->SetLocalPosition(buttonAnim->second->Display()->LocalPosition());
        fx->PlayOnceAndRelease(THREAD_DAMAGE_FX_DELAY);
    }
}

void BlanketView::ShowButtonBlow(Match3::Button& button)
{
    const auto buttonAnim = _buttonAnimsByModel.find(&button);
    const auto thread = _threadAnimsByButton.find(&button);
    if (buttonAnim == _buttonAnimsByModel.end() || thread == _threadAnimsByButton.end())
        return;
    // The pointers are copied out because erasing invalidates both iterators.
    M3GfxAnimation* buttonObject = buttonAnim->second;
    M3GfxAnimation* threadObject = thread->second;
    // Unlike the goal path, the entries leave the maps at once. From here the callback alone owns
    // both objects, and it doesn't touch the view, so the burst can finish after the view is gone.
    _buttonAnimsByModel.erase(buttonAnim);
    _threadAnimsByButton.erase(thread);
    buttonObject->PlayOnce("pre_off", [threadObject](M3GfxAnimation& anim) {
        // The thread goes first because it hangs under the button.
        threadObject->Release();
        anim.Release();
    });
    if (BlanketMechGfx* gfx = BlanketGfx()) {
        M3GfxAnimation* fx = gfx->GetButtonBlowFx(BlanketExplosionLayer());
        fx->Display()->SetLocalPosition(buttonObject->Display()->LocalPosition());
        fx->PlayOnceAndRelease(BUTTON_BLOW_FX_DELAY);
    }
}

// Builds the roll from a base image, whose second child holds the middle parts and whose third
// child is the far end. Without gfx or a blanket _rollImage stays null, which
// ShowRollRemovalThenSelfDispose checks.
void BlanketView::CreateRoll()
{
    BlanketMechGfx* gfx = BlanketGfx();
    if (!gfx || !_blanket)
        return;
    const auto* layers = Match3Scene::CurrentBoardLayers();
    // Uses the parent of the cloth pieces when there are any, so the roll moves in the same space
    // as the cloth, and the board's front layer otherwise.
    Engine::Transform* layer = _elementImages.empty()
        ? (layers ? layers->front : nullptr)
        : _elementImages.front()->Display()->Parent();
    _rollImage = gfx->GetBlanketRoll(layer);
    const int columns = _blanket->Rect.colCount;
    Engine::Transform* parts = ChildOf(*_rollImage, 1);
    // Three columns give six parts at columns 0, 0.5 and so on to 2.5, and the far end is then
    // placed at column 3.
    for (int i = 0; i < 2 * columns; ++i) {
        M3GfxImage* part = gfx->GetBlanketRollMidPart(parts ? parts : _rollImage->Display());
        part->Display()->SetLocalPosition(BoardView::GetLocalPosition(0.0f, static_cast<float>(i) * 0.5f, 0.0f));
        _rollPartImages.push_back(part);
    }
    if (Engine::Transform* end = ChildOf(*_rollImage, 2)) {
        Engine::Vector3 position = BoardView::GetLocalPosition(0.0f, static_cast<float>(columns), 0.0f);
        position.y += 0.01f;
        end->SetLocalPosition(position);
    }
}

void BlanketView::ReleaseRoll()
{
    // The parts go back before the roll they hang under. With nothing held this does nothing, so
    // Dispose can call it at any time.
    for (M3GfxImage* part : _rollPartImages)
        part->Release();
    _rollPartImages.clear();
    if (_rollImage)
        _rollImage->Release();
    _rollImage = nullptr;
}

// Turns the roll's progress in half rows into node rows. An odd step crops the row the roll is
// reaching and the next even step hides it: 1 crops row 1, 2 hides row 1, 3 crops row 2.
void BlanketView::HideBackHalfRow(int halfRowIndex)
{
    if (halfRowIndex % 2 == 1)
        CropElementsAtNodeRow((halfRowIndex + 1) / 2);
    else
        HideElementsAtNodeRow(halfRowIndex / 2);
}

void BlanketView::HideElementsAtNodeRow(int nodeLocalRow)
{
    // Also covers a disposed view, whose list is empty.
    if (nodeLocalRow < 0 || nodeLocalRow >= static_cast<int>(_nodeInfoLists.size()))
        return;
    for (NodeInfo& info : _nodeInfoLists[static_cast<std::size_t>(nodeLocalRow)])
        if (info.spriteRenderer)
            info.spriteRenderer->SetSprite(nullptr);
}

void BlanketView::CropElementsAtNodeRow(int nodeLocalRow)
{
    if (nodeLocalRow < 0 || nodeLocalRow >= static_cast<int>(_nodeInfoLists.size()))
        return;
    // Where the cropped sprite is null the piece disappears here, half a row before it would be
    // hidden.
    for (NodeInfo& info : _nodeInfoLists[static_cast<std::size_t>(nodeLocalRow)])
        if (info.spriteRenderer)
            info.spriteRenderer->SetSprite(info.croppedSprite);
}

void BlanketView::ShowRollRemovalThenSelfDispose(std::function<void()> onDone)
{
    // Ripples are cut short so that none stays behind over cloth that is rolling away, and each
    // one gives its place in the tap count back.
    for (M3GfxAnimation* ripple : *_activeTapAnims)
        ReleaseBlanketRipple(*ripple);
    _activeTapAnims->clear();
    CreateRoll();
    M3TweenManager* tweens = M3TweenManager::Instance();
    // If the roll can't be shown, the blanket is removed at once, and onDone still gets its call
    // so that a waiting caller isn't stuck.
    if (!_rollImage || !tweens || !_blanket) {
        Dispose();
        if (onDone)
            onDone();
        return;
    }
    using Tweening = Core::DebugTweenShortcutExtensions;
    const std::vector<Match3::BoardCell*>& cells = _blanket->Cells;
    Engine::Transform* roll = _rollImage->Display();
    // Starts at the first cell, or at the rectangle's own corner cell if the blanket lists none.
    roll->SetLocalPosition(cells.empty() ? BoardView::GetLocalPosition(Match3Core::GridCell(_blanket->Rect.row,
                                                                                           _blanket->Rect.col))
                                         : BoardView::GetLocalPosition(*cells.front(), 0.0f, 0.0f));
    // Starts almost flat; the sequence swells the roll to 1.75 as it forms and shrinks it to 0.75
    // at the end.
    roll->SetLocalScale({1.0f, 0.2f, 1.0f});
    const float y0 = roll->LocalPosition().y;
    const float rows = static_cast<float>(_blanket->Rect.rowCount);
    // Time and distance grow with the same factor, so tall and short blankets roll at one speed.
    // Three rows give 2.5 row times over 2.5 cells.
    const float rollDuration = (rows - 0.5f) * ROLL_SECONDS_PER_ROW;
    // The 0.28 is the drop made in the starting phase, so the main move continues from where that
    // one stops.
    const float rolledY = y0 - 0.28f - (rows - 0.5f) * BoardView::CELL_SIZE;
    const auto linear = [](auto tween) {
        tween->SetEase(Engine::EEase::Linear);
        return tween;
    };
    // Held in a member so that Dispose can stop a roll that is still running.
    _rollSequence = tweens->GetNewSequence();
    Engine::Sequence& sequence = *_rollSequence;
    sequence.Insert(0.0f, linear(Tweening::DOLocalMoveYDbg(roll, "BlanketView.rollStart", y0 - 0.28f,
                                                           ROLL_START_DURATION)));
    sequence.Insert(0.0f, linear(Tweening::DOScaleYDbg(roll, "BlanketView.rollStart", 1.75f, ROLL_START_DURATION)));
    sequence.Insert(ROLL_START_DURATION,
                    linear(Tweening::DOLocalMoveYDbg(roll, "BlanketView.roll", rolledY, rollDuration)));
    // Node row 0 lies at the top edge, where the roll forms, so it is hidden as soon as the main
    // move begins.
    sequence.InsertCallback(ROLL_START_DURATION, [this] { HideElementsAtNodeRow(0); });
    // With 3 rows, i runs from 1 to 5: crop 1, hide 1, crop 2, hide 2, crop 3. Node row 3, the
    // last, is never hidden by the roll and keeps its cropped look until Dispose.
    for (int i = 1; i <= 2 * _blanket->Rect.rowCount - 1; ++i)
        sequence.InsertCallback(ROLL_START_DURATION + static_cast<float>(i) * ROLL_HALF_ROW_INTERVAL,
                                [this, i] { HideBackHalfRow(i); });
    // The closing phase starts exactly when the main move stops, as overlapping tweens would both
    // write the roll's y.
    const float endAt = ROLL_START_DURATION + rollDuration;
    sequence.Insert(endAt, linear(Tweening::DOLocalMoveYDbg(roll, "BlanketView.rollEnd", rolledY - 0.196f,
                                                            ROLL_START_DURATION)));
    sequence.Insert(endAt, linear(Tweening::DOScaleYDbg(roll, "BlanketView.rollEnd", 0.75f, ROLL_START_DURATION)));
    sequence.OnComplete([this, onDone = std::move(onDone)] {
        // Cleared first so that Dispose doesn't kill the sequence whose completion is being
        // handled. onDone comes last, when all pieces have been given back.
        _rollSequence = nullptr;
        Dispose();
        if (onDone)
            onDone();
    });
}

// May run twice, at the end of a roll and again from the destructor; the emptied containers and
// null pointers make the second run do nothing. Ripples still playing are left to their own
// callbacks.
void BlanketView::Dispose()
{
    if (_rollSequence) {
        // Killing comes before any release because the sequence moves the roll and its callbacks
        // use the node lists. The local copy keeps the sequence alive through Kill while the
        // member is already null.
        const std::shared_ptr<Engine::Sequence> sequence = std::move(_rollSequence);
        _rollSequence = nullptr;
        sequence->Kill();
    }
    ReleaseRoll();
    for (M3GfxImage* piece : _elementImages)
        piece->Release();
    _elementImages.clear();
    // Threads go before buttons, since they hang under them.
    for (auto& [button, thread] : _threadAnimsByButton)
        thread->Release();
    _threadAnimsByButton.clear();
    for (auto& [model, button] : _buttonAnimsByModel)
        button->Release();
    _buttonAnimsByModel.clear();
    _blanket = nullptr;
    _mech = nullptr;
    _nodeInfoLists.clear();
}

BlanketMechView::~BlanketMechView() = default;

void BlanketMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    const auto* layers = Match3Scene::CurrentBoardLayers();
    // All blankets share one sorted root, so a single sorting order places the cloth against the
    // tiles.
    Engine::Transform* layer
        = CornerCarpet::SortedRoot(layers ? layers->front : nullptr, "blanketCover", BLANKET_LAYER_SORTING_ORDER);
    for (Match3::Blanket* blanket : _mech->Blankets())
        _blanketViewsByModel.emplace_back(blanket, std::make_unique<BlanketView>(*blanket, layer, *_mech));
}

// Destroying the views disposes them, which also stops rolls in progress. The shared count then
// starts the next round at zero, even if some ripples haven't ended yet.
void BlanketMechView::PerformClear()
{
    _blanketViewsByModel.clear();
    _rollingViews.clear();
    if (M3SceneState* state = M3SceneState::Instance())
        state->blanketTapEffectCount = 0;
    _subscription.Reset();
}

// Looks through the resting blankets alone. A rolling one has left this list, so late button
// events for it find no view and are dropped.
BlanketView* BlanketMechView::FindBlanketView(const Match3::Blanket& blanket) const
{
    for (const auto& [model, view] : _blanketViewsByModel)
        if (model == &blanket)
            return view.get();
    return nullptr;
}

void BlanketMechView::OnBlanketButtonLevelChanged(Match3::Button& changedButton)
{
    // A button without a parent blanket is passed over in the same way as one whose view is gone.
    if (BlanketView* view = changedButton.ParentBlanket ? FindBlanketView(*changedButton.ParentBlanket) : nullptr)
        view->ShowButtonDamage(changedButton);
}

void BlanketMechView::OnBlanketButtonRemoved(Match3::Button& removedButton)
{
    if (BlanketView* view = removedButton.ParentBlanket ? FindBlanketView(*removedButton.ParentBlanket) : nullptr)
        view->ShowButtonFinalDamageAndRemoval(removedButton);
}

// Moves the view out of the resting list before it rolls, so taps and button events no longer
// reach it and a repeated event for the same blanket has no effect.
void BlanketMechView::OnBlanketRemovalStarted(Match3::Blanket& removedBlanket)
{
    const auto it = std::find_if(_blanketViewsByModel.begin(), _blanketViewsByModel.end(),
                                 [&removedBlanket](const auto& entry) { return entry.first == &removedBlanket; });
    if (it == _blanketViewsByModel.end())
        return;
    std::unique_ptr<BlanketView> view = std::move(it->second);
    _blanketViewsByModel.erase(it);
    // Taken before the move into _rollingViews, which leaves the local unique_ptr null.
    BlanketView* rolling = view.get();
    _rollingViews.push_back(std::move(view));
    // The view stays owned until the round's views clear: its own roll
    // callback is what ends it.
    rolling->ShowRollRemovalThenSelfDispose(nullptr);
}

// Null without the blanket gfx; the goal panel below uses the same picture.
std::shared_ptr<const Engine::Sprite> BlanketMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const BlanketMechGfx* gfx = BlanketGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> BlanketMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const BlanketMechGfx* gfx = BlanketGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

bool BlanketMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint)
{
    M3SceneState* state = M3SceneState::Instance();
    int count = 0;
    if (state) {
        count = state->blanketTapEffectCount;
        // With no ripple playing the order starts over, so it can't grow for the whole round. A
        // second tap during the first ripple gets the first order plus one.
        state->blanketNextTapEffectSortingOrder
            = count != 0 ? state->blanketNextTapEffectSortingOrder + 1 : FIRST_TAP_EFFECT_SORTING_ORDER;
    }
    // Past the limit a tap on a blanket draws nothing but still returns true. Without scene state
    // the count stays 0 and the limit never applies.
    const bool skipRealEffect = count >= MAX_TAP_EFFECT_COUNT;
    for (const auto& [model, view] : _blanketViewsByModel)
        if (view->TryShowTapEffectAtCell(tapCell, tapPoint, skipRealEffect))
            return true;
    return false;
}

// Decided by the model's cell and not by the views, so a blanket that is still rolling away on
// screen doesn't itself hold the tiles.
bool BlanketMechView::AllowsTileMobilityAtCell(const Match3::BoardCell& targetCell) const
{
    return targetCell.blanket == nullptr;
}

} // namespace Norvellan::Game
