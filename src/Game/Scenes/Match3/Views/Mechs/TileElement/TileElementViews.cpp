/*
 * Helpers for tile element views that look up the scene's singletons on each call. When one is
 * missing they return null or a fallback, or do nothing, so callers need no scene checks of their
 * own. The only state kept between calls is the set of names ClampIndex has already reported.
 */
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include "Core/Log.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

#include <algorithm>
#include <set>

#include <utility>

namespace Norvellan::Game::TileElementViews {

TileView* FindTileView(const Match3::Tile& tile)
{
    const TilesView* tiles = TilesView::Instance();
    return tiles ? tiles->GetTileViewByModel(tile) : nullptr;
}

Engine::Transform* FxLayer()
{
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->explosion.fx : nullptr;
}

void MoveToTileLayer(M3GfxAnimation& anim)
{
    // The live board view does the transfer. Without one the scene's fig1 layer serves, and with
    // neither the animation stays where it is.
    if (BoardView* board = BoardView::Instance())
        board->TransferToTileLayer(*anim.Display());
    else if (const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers())
        BoardView::TransferToLayer(*anim.Display(), layers->fig1);
}

M3GfxAnimation* PlayOffInTileLayer(M3GfxAnimation*& slot, const std::string& state)
{
    // Emptied first, so the owner's later clean-up cannot release an animation that now releases
    // itself.
    M3GfxAnimation* anim = std::exchange(slot, nullptr);
    if (!anim)
        return nullptr;
    MoveToTileLayer(*anim);
    anim->PlayOnceAndRelease(state);
    return anim;
}

void MoveToFxLayer(M3GfxAnimation& anim)
{
    if (Engine::Transform* layer = FxLayer())
        BoardView::TransferToExplosionLayer(*anim.Display(), layer);
}

std::shared_ptr<const Engine::Sprite> MainUiSprite(const std::string& name,
                                                   std::shared_ptr<const Engine::Sprite> fallback)
{
    // A missing controller, package or sprite falls through to the fallback, which may itself be
    // null.
    if (const GameAssetsController* controller = GameAssetsController::Instance())
        if (const auto& ui = controller->MainUi())
            if (auto sprite = ui->GetSprite(name, true))
                return sprite;
    return fallback;
}

void PlayClip(const std::string& name, float volume)
{
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip(name, volume, false, Core::AudioController::EType::Sound);
}

int ClampIndex(int value, int first, int last, std::string_view what)
{
    if (value >= first && value <= last)
        return value;
    // Keyed by what alone: with a range of 0..3, a first value of 5 is logged and gives 3, and a
    // later 7 under the same name gives 3 silently.
    static std::set<std::string> logged;
    if (logged.insert(std::string(what)).second)
        Engine::Log::Error("tile element view: " + std::string(what) + " " + std::to_string(value)
                           + " is outside " + std::to_string(first) + ".." + std::to_string(last));
    return std::clamp(value, first, last);
}

void ScheduleStep(float delay, const std::shared_ptr<const bool>& token, std::function<void()> step)
{
    M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance();
    // Without a scheduler the step is dropped, not run at once.
    if (!scheduler)
        return;
    scheduler->AddAction(delay, [weak = std::weak_ptr<const bool>(token), step = std::move(step)] {
        if (weak.lock())
            step();
    });
}

} // namespace Norvellan::Game::TileElementViews
