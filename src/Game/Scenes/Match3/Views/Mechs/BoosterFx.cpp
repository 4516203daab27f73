/*
 * Gives booster effects static shortcuts to the scene's singletons, looking each one up at the
 * moment of the call and caching nothing here. The four layer getters share one lookup of the
 * current board layers, and Shake passes through Schedule, so it obeys the same timeline. The last
 * three methods instead work on an animation the caller already holds and has to keep valid.
 */
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

#include "Animation/Animator.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
const Match3SceneReferences::BoardLayers* BoosterFxLayers()
{
    return Match3Scene::CurrentBoardLayers();
}
} // namespace

M3Gfx* BoosterFx::Gfx()
{
    return M3Gfx::Instance();
}

Engine::Transform* BoosterFx::FxLayer()
{
    const auto* layers = BoosterFxLayers();
    return layers ? layers->explosion.fx : nullptr;
}

Engine::Transform* BoosterFx::TileLayer()
{
    const auto* layers = BoosterFxLayers();
    return layers ? layers->fig1 : nullptr;
}

Engine::Transform* BoosterFx::HighFigLayer()
{
    const auto* layers = BoosterFxLayers();
    return layers ? layers->highFig : nullptr;
}

Engine::Transform* BoosterFx::FlightLayer()
{
    const auto* layers = BoosterFxLayers();
    return layers ? layers->explosion.fig1 : nullptr;
}

TileView* BoosterFx::ViewOf(const Match3::Tile* tile)
{
    // A null tile is ruled out before it is dereferenced, so callers may pass a cell's tile
    // unchecked.
    const TilesView* tiles = TilesView::Instance();
    return tile && tiles ? tiles->GetTileViewByModel(*tile) : nullptr;
}

void BoosterFx::PlayClip(const std::string& clipName)
{
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip(clipName, 1.0f, false, Core::AudioController::EType::Sound);
}

void BoosterFx::Schedule(double delay, std::function<void()> action)
{
    M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance();
    // Without an active scheduler the action is dropped, not run at once, so nothing that must
    // happen may depend on it.
    if (scheduler && scheduler->IsActive())
        scheduler->AddAction(delay, std::move(action));
}

void BoosterFx::Shake(float strength, float duration, double delay)
{
    Schedule(delay, [strength, duration] {
        // The board view is looked up when the action runs, not when it is scheduled, so one that
        // has gone during the delay is skipped. Strength and duration are captured by value
        // because the call has long returned by then.
        if (BoardMechView* board = BoardMechView::Instance())
            board->TriggerShake(strength, duration);
    });
}

void BoosterFx::Highlight(const Match3::BoardCell& cell, float delay, float speed)
{
    if (M3Gfx* gfx = Gfx(); gfx && gfx->mechs().board)
        gfx->mechs().board->ShowCellHighlightFx(cell, delay, speed);
}

LevelStatistics* BoosterFx::Statistics()
{
    IPlayer* player = IPlayer::Instance();
    ILevelController* levels = player ? player->Levels() : nullptr;
    return levels ? &levels->Statistics() : nullptr;
}

bool BoosterFx::TileMobilityAllowedAt(const Match3::BoardCell& cell)
{
    const LevelRoundView* round = LevelRoundView::Instance();
    // With no round view nothing restricts the tiles, so the answer is true.
    return !round || round->TestTileMobilityAllowedAtCell(cell);
}

void BoosterFx::PlaceAtCell(M3GfxAnimation& anim, Match3Core::GridCell pos)
{
    anim.Display()->SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f));
}

void BoosterFx::PlaceAtPoint(M3GfxAnimation& anim, Match3Core::GridPoint pos)
{
    anim.Display()->SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f));
}

M3GfxAnimation* BoosterFx::Restarted(M3GfxAnimation* anim)
{
    // An effect without an animator or controller comes back untouched. The pointer itself is not
    // tested and must not be null; it is returned so that the call can wrap a pool's getter.
    if (auto* animator = anim->Display()->GetGameObject().GetComponent<Engine::Animator>())
        if (animator->Controller())
            animator->Play(animator->Controller()->DefaultState().name);
    return anim;
}

} // namespace Norvellan::Game
