/*
 * Shows one casket tile through a pooled animation, _anim, which is replaced at each hit. A
 * dropped casket plays "off" detached from the view, so the next look can appear, or the view can
 * be released, without waiting for it. When a casket with a ring breaks, the end of that "off"
 * starts the ring's flight to the goal. Idle events are turned off before a tap, a hit, a freeze
 * or the blow, so that they do not cut into other animations.
 */
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketTileView.h"

#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <initializer_list>

namespace Norvellan::Game {

namespace {
constexpr const char* CASKET_IDLE_STATE = "idle";
constexpr const char* CASKET_TAP_STATE = "tap";
constexpr const char* CASKET_ON_STATE = "on";
constexpr const char* CASKET_OFF_STATE = "off";

CasketMechGfx* CasketGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::casket>();
}

// The object's node by child indexes; none where the layout lacks one.
Engine::GameObject* CasketChild(Engine::GameObject* node, std::initializer_list<int> path)
{
    for (const int index : path) {
        // Checked at each step, so a null start or a missing child ends the walk with null. The
        // path {1, 1} means the second child of the second child.
        if (!node || node->ChildCount() <= static_cast<std::size_t>(index))
            return nullptr;
        node = node->GetChildAt(static_cast<std::size_t>(index));
    }
    return node;
}

void AddCasketRenderer(std::vector<Engine::SpriteRenderer*>& renderers, Engine::GameObject* node)
{
    if (auto* renderer = node ? node->GetComponent<Engine::SpriteRenderer>() : nullptr)
        renderers.push_back(renderer);
}
} // namespace

// True at level 3 and at level 1 with a ring; a level 2 casket or an empty open one ignores idle
// events.
bool CasketTileView::HasIdleLook() const
{
    const Match3::CasketTile* casket = Tile();
    return casket && (casket->Level == CasketMechGfx::LEVELS || (casket->Level == 1 && casket->HasRing));
}

void CasketTileView::PerformLoad()
{
    // Without the art block _anim stays null, which the later methods have to allow for.
    if (CasketMechGfx* gfx = CasketGfx()) {
        _anim = gfx->GetCasket(Tile()->Level, Tile()->HasRing, ContentDisplay());
        _anim->GotoAndStop(CASKET_IDLE_STATE, 0.0f);
    }
}

void CasketTileView::ShowAppear(float)
{
    _idleEventGenerator.ActivateWithProgress();
}

void CasketTileView::HandleIdleEvent()
{
    if (_anim && HasIdleLook())
        _anim->PlayOnce(CASKET_IDLE_STATE);
}

void CasketTileView::ShowTapEffect()
{
    _idleEventGenerator.Deactivate();
    // Idle events come back only from the end of the tap, so none can replace it halfway.
    if (_anim)
        _anim->PlayOnce(CASKET_TAP_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
}

void CasketTileView::PerformFreeze()
{
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->GotoAndStop(CASKET_IDLE_STATE, 0.0f);
}

void CasketTileView::PerformUnfreeze()
{
    _idleEventGenerator.ActivateWithProgress();
}

// Detaches the current casket and lets it play "off" by itself. With no casket held it returns
// without calling onOff.
void CasketTileView::DropCasket(M3GfxAnimation::OnDone onOff)
{
    M3GfxAnimation* casket = _anim;
    if (!casket)
        return;
    // Emptied before the animation starts, so the view can take another casket at once and
    // PerformClear won't release this one a second time.
    _anim = nullptr;
    TileElementViews::MoveToTileLayer(*casket);
    casket->PlayOnce(CASKET_OFF_STATE, [onOff = std::move(onOff)](M3GfxAnimation& off) {
        // Runs before Release, because the callback still reads the casket's nodes.
        if (onOff)
            onOff(off);
        off.Release();
    });
}

void CasketTileView::ShowDamage()
{
    CasketMechGfx* gfx = CasketGfx();
    if (!gfx)
        return;
    _idleEventGenerator.Deactivate();
    DropCasket(nullptr);
    // Level is read as the level after the hit: going from 3 to 2 drops the level 3 look and takes
    // the level 2 one.
    _anim = gfx->GetCasket(Tile()->Level, Tile()->HasRing, ContentDisplay());
    _anim->GotoAndStop(CASKET_ON_STATE, 0.0f);
    _anim->PlayOnce(CASKET_ON_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
    // The tape is placed on the effects layer and not in the tile's content, so it does not depend
    // on the view that started it.
    if (Engine::Transform* layer = TileElementViews::FxLayer()) {
        M3GfxAnimation* tape = gfx->GetTapeFx(layer);
        tape->Display()->SetLocalPosition(
            BoardView::GetLocalPosition(Tile()->Pos(), TAPE_FX_DELTA_ROW, TAPE_FX_DELTA_COL));
        tape->PlayOnceAndRelease(TAPE_FX_DELAY);
    }
}

void CasketTileView::ShowBlow()
{
    _idleEventGenerator.Deactivate();
    DropCasket(nullptr);
}

void CasketTileView::ShowBlowAndTryFlyToGoalAndRelease(const Match3::Goal& targetGoal, GoalMechView* goalMechView)
{
    // A flight needs the tile's ring, a goal view and a casket still held; otherwise the casket
    // just blows.
    if (Tile() && Tile()->HasRing && goalMechView && _anim) {
        goalMechView->PrepareToStartMoveSingleElement(targetGoal);
        _idleEventGenerator.Deactivate();
        // The lambda does not capture this, as the view is released below while "off" still plays.
        // It keeps targetGoal by reference, so the goal must live until that animation ends.
        DropCasket([&targetGoal](M3GfxAnimation& casket) {
            // The round's views may have gone while "off" played.
            GoalMechView* goals = GoalMechView::CurrentInstance();
            // The same node that gives the ring's renderer for level 1; its position is taken at
            // the end of "off", where the flight begins.
            Engine::GameObject* ringNode = CasketChild(&casket.Display()->GetGameObject(), {1, 1});
            if (!goals || !ringNode)
                return;
            const Engine::Vector3 at = ringNode->GetTransform().Position();
            // No element: the tile is long gone, and the ring is drawn whatever it is.
            goals->StartPreparedMoveSingleElement({at.x, at.y}, targetGoal, GoalElement::Of(targetGoal));
        });
    } else {
        ShowBlow();
    }
    Release();
}

// Hands the casket over to the caller: with _anim null, PerformClear no longer releases it.
IM3PoolableGo* CasketTileView::DisconnectAndGetView()
{
    M3GfxAnimation* casket = _anim;
    _anim = nullptr;
    return casket;
}

// Child indexes follow each level's prefab layout, and a node or renderer that is missing is
// skipped. Level 3 gives up to five renderers, level 2 up to two, and level 1 one, or three with
// the ring.
std::vector<Engine::SpriteRenderer*> CasketTileView::EnumerateCurrentContentSpriteRenderers() const
{
    std::vector<Engine::SpriteRenderer*> renderers;
    if (!_anim || !Tile())
        return renderers;
    Engine::GameObject* object = &_anim->Display()->GetGameObject();
    Engine::GameObject* root = CasketChild(object, {0});
    switch (Tile()->Level) {
    case 3:
        AddCasketRenderer(renderers, CasketChild(root, {0}));
        for (const int strap : {1, 2, 3})
            AddCasketRenderer(renderers, CasketChild(root, {0, strap}));
        AddCasketRenderer(renderers, CasketChild(root, {1}));
        break;
    case 2:
        AddCasketRenderer(renderers, CasketChild(root, {0}));
        AddCasketRenderer(renderers, CasketChild(root, {1}));
        break;
    case 1:
        AddCasketRenderer(renderers, CasketChild(root, {0}));
        if (Tile()->HasRing) {
            AddCasketRenderer(renderers, CasketChild(root, {1}));
            // The ring's path starts at the object itself, not at its first child as the other
            // paths do.
            AddCasketRenderer(renderers, CasketChild(object, {1, 1}));
        }
        break;
    default:
        break;
    }
    return renderers;
}

void CasketTileView::PerformClear()
{
    ClearIdleAndSteps();
    if (M3GfxAnimation* casket = _anim) {
        _anim = nullptr;
        casket->Release();
    }
}

} // namespace Norvellan::Game
