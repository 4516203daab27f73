/*
 * Shows one plain tile through a pooled element, or at first through a jelly's animation taken
 * from the scene state. While the jelly plays, _jellyAnim is set and _mainAnim is null; the end of
 * the hit, or a call that needs the element, swaps them through
 * ForceTransformationFromJellyComplete. Blowing, matching or unlinking takes the element away from
 * the view, so later calls have to cope with a null _mainAnim. Clearing gives back whichever
 * animation is still held.
 */
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/IJellyExchangeGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// None where the scene builds no art (the round host, the model's tests).
SimpleTileMechGfx* SimpleTileGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().simpleTile.get() : nullptr;
}

Engine::Transform* FxLayer()
{
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->explosion.fx : nullptr;
}
} // namespace

void SimpleTileView::PerformLoad()
{
    // An exchange waiting in the scene state goes to the next plain tile view that loads, so it
    // must be set just before that tile's view is loaded.
    const M3SceneState* state = M3SceneState::Instance();
    if (state && state->jellyExchange.animForExchange)
        StartTransformationFromJelly();
    else
        TakeElement(Tile()->ColorId());
}

// Overwrites _mainAnim without releasing it, so callers must have let go of the old element first.
// Without art the view simply stays empty.
void SimpleTileView::TakeElement(int colorId)
{
    SimpleTileMechGfx* gfx = SimpleTileGfx();
    if (!gfx)
        return;
    _mainAnim = gfx->GetElement(colorId, ContentDisplay());
    // A reused element may have been released in the middle of another state, so its pose is set
    // explicitly.
    _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void SimpleTileView::ReleaseElement()
{
    if (!_mainAnim)
        return;
    M3GfxAnimation* element = _mainAnim;
    _mainAnim = nullptr;
    element->Release();
}

void SimpleTileView::StartTransformationFromJelly()
{
    M3SceneState::JellyExchange& exchange = M3SceneState::Instance()->jellyExchange;
    _jellyColorId = Tile()->ColorId();
    _jellyAnim = exchange.animForExchange;
    _jellyGfx = exchange.gfx;
    const Match3Core::GridPoint at = exchange.tilePosForExchange;
    // Everything needed is copied out before this reset. Without it, the next plain tile view to
    // load would claim the same jelly animation.
    exchange = {};
    _jellyAnim->Display()->SetParent(ContentDisplay(), false);
    _jellyAnim->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});

    if (_jellyGfx) {
        Engine::Transform* layer = FxLayer();
        const struct {
            M3GfxAnimation* fx;
            float deltaRow;
            float delay;
        } bursts[] = {{_jellyGfx->GetPartFx(_jellyColorId, layer), 0.6f, 0.25f},
                      {_jellyGfx->GetWaveFx(layer), 0.5f, 0.25f},
                      {_jellyGfx->GetSoufflePartFx(layer), 0.8f, 0.3f}};
        // The view keeps no pointer to the bursts: they release themselves, and cutting the
        // jelly's change short does not stop them.
        for (const auto& burst : bursts) {
            burst.fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(at, burst.deltaRow, 0.5f));
            burst.fx->PlayOnceAndRelease(burst.delay);
        }
    }

    // The scheduled task cannot be withdrawn, so it carries its number. If change 1 is cut short
    // and the view starts change 2, the task of change 1 finds 2 in the counter and does nothing;
    // otherwise it would dress the new jelly in the old colour too early. The counter is not reset
    // on clear, so this also holds when the view is reused.
    const int counter = ++_jellySwitchCounter;
    if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
        scheduler->AddAction(JELLY_SWITCH_DELAY,
                             [this, colorId = _jellyColorId, counter] { SwitchJellyContent(colorId, counter); });
    _jellyAnim->PlayOnce(JELLY_FINAL_HIT_STATE, [this](M3GfxAnimation&) { ForceTransformationFromJellyComplete(); });
}

void SimpleTileView::SwitchJellyContent(int colorId, int counter)
{
    if (_jellyAnim && _jellyGfx && counter == _jellySwitchCounter)
        _jellyGfx->SwitchJellyContent(*_jellyAnim, 0, colorId);
}

// Does nothing when no jelly is playing, so callers can use it unconditionally. The fields are
// emptied before the release, so a nested call would return at the check.
void SimpleTileView::ForceTransformationFromJellyComplete()
{
    if (!_jellyAnim)
        return;
    M3GfxAnimation* jelly = _jellyAnim;
    _jellyAnim = nullptr;
    _jellyGfx = nullptr;
    jelly->Release();
    TakeElement(_jellyColorId);
}

void SimpleTileView::ShowAppear(float speed)
{
    // A jelly's change is left to play instead of being cut short, and the appearance is skipped.
    if (_jellyAnim || !_mainAnim)
        return;
    _mainAnim->PlayOnce(
        APPEAR_STATE, [this](M3GfxAnimation&) { ShowIdle(); }, speed);
}

void SimpleTileView::ShowIdle()
{
    ForceTransformationFromJellyComplete();
    TileView::ShowIdle();
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void SimpleTileView::PerformFreeze()
{
    ForceTransformationFromJellyComplete();
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void SimpleTileView::ShowBlow()
{
    ForceTransformationFromJellyComplete();
    Blow(Tile()->ColorId());
}

// Uses the colour stored by SaveDataForShowMatch, which must have run before; the tile's current
// colour is not consulted.
void SimpleTileView::ShowMatch(float)
{
    ForceTransformationFromJellyComplete();
    Blow(_savedTileColorId);
}

// Giving up _mainAnim at the start makes a second blow a no-op, for instance ShowBlow after
// ShowMatch.
void SimpleTileView::Blow(int colorId)
{
    M3GfxAnimation* element = _mainAnim;
    if (!element)
        return;
    _mainAnim = nullptr;
    if (BoardView* board = BoardView::Instance())
        board->TransferToTileLayer(*element->Display());
    else if (const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers())
        BoardView::TransferToLayer(*element->Display(), layers->fig1);
    if (SimpleTileMechGfx* gfx = SimpleTileGfx()) {
        M3GfxAnimation* fx = gfx->GetBlowFx(colorId, FxLayer());
        // Read after the element's move to a board layer and before its release: earlier the
        // position would be relative to the view's content, later the element may already belong
        // to someone else.
        fx->Display()->SetLocalPosition(element->Display()->LocalPosition());
        fx->PlayOnceAndRelease();
    }
    element->Release();
}

void SimpleTileView::SaveDataForShowMatch(int index)
{
    _savedForShowMatchIndex = index;
    _savedTileColorId = Tile()->ColorId();
    _savedTilePos = Tile()->Pos();
}

// The view will no longer release the element, so that falls to the caller. The result is null
// when there is no art or the element is already gone.
M3GfxAnimation* SimpleTileView::UnlinkMainAnimForEmergence()
{
    ForceTransformationFromJellyComplete();
    M3GfxAnimation* element = _mainAnim;
    _mainAnim = nullptr;
    return element;
}

IM3PoolableGo* SimpleTileView::DisconnectAndGetView()
{
    return UnlinkMainAnimForEmergence();
}

// The face belongs to the colour's pool, so a new colour means swapping the element, not
// repainting it. A view whose element was handed away gets a new one too.
void SimpleTileView::UpdateContentColor()
{
    ForceTransformationFromJellyComplete();
    ReleaseElement();
    TakeElement(Tile()->ColorId());
}

void SimpleTileView::ForceShuffleComplete()
{
    UpdateContentColor();
}

std::vector<Engine::SpriteRenderer*> SimpleTileView::EnumerateCurrentContentSpriteRenderers() const
{
    // Asking for the sprites ends a jelly's change, as every use of the element does.
    const_cast<SimpleTileView*>(this)->ForceTransformationFromJellyComplete();
    return FirstChildFaceRenderers(_mainAnim);
}

void SimpleTileView::PerformClear()
{
    // The jelly is released directly, because ForceTransformationFromJellyComplete would take a
    // new element only for it to be released again below.
    if (_jellyAnim) {
        M3GfxAnimation* jelly = _jellyAnim;
        _jellyAnim = nullptr;
        _jellyGfx = nullptr;
        jelly->Release();
    }
    ReleaseElement();
}

} // namespace Norvellan::Game
