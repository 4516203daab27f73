/*
 * Drives the one picture a booster tile view shows: it loops the idle, stops on the freeze state,
 * plays the spawn states and blows. The playing methods do nothing while _mainAnim is null. Blow
 * and ReleasePicture both take the picture through DisconnectAndGetView, so whichever runs first
 * leaves null for the other.
 */
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

M3GfxAnimation* BoostTileView::DisconnectAndGetView()
{
    M3GfxAnimation* picture = _mainAnim;
    _mainAnim = nullptr;
    return picture;
}

void BoostTileView::LoopIdle(bool fromRandomPosition)
{
    if (_mainAnim)
        _mainAnim->PlayLoopWithRandomSpeed(IDLE_STATE, IDLE_SPEED_RATIO, fromRandomPosition, _style.idleCrossfade);
}

void BoostTileView::StayFrozen()
{
    if (_mainAnim)
        _mainAnim->GotoAndStop(_style.freezeState, 0.0f);
}

void BoostTileView::Blow()
{
    // Without a blow state the picture stays with the view, so a caller can still take it over.
    if (!_style.blowState)
        return;
    // Detached before it plays, so a clear of the view meanwhile finds no picture and the blow
    // runs on to its end.
    M3GfxAnimation* picture = DisconnectAndGetView();
    if (!picture)
        return;
    if (BoardView* board = BoardView::Instance())
        board->TransferToTileLayer(*picture->Display());
    else if (const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers())
        BoardView::TransferToLayer(*picture->Display(), layers->fig1);
    picture->PlayOnceAndRelease(_style.blowState, 1.0f, _style.blowCrossfade);
}

void BoostTileView::ReleasePicture()
{
    if (M3GfxAnimation* picture = DisconnectAndGetView())
        picture->Release();
}

void BoostTileView::PlayThenIdle(const char* state)
{
    if (!_mainAnim)
        return;
    // A picture handed over mid-state (a combo takes it as it is) may end the
    // state once this view shows another tile: only its own picture idles it.
    _mainAnim->PlayOnce(state, [this](M3GfxAnimation& picture) {
        if (&picture == _mainAnim)
            Self().ShowIdle();
    });
}

void BoostTileView::ShowStartSpawn()
{
    PlayThenIdle(APPEAR_STATE);
}

void BoostTileView::ShowMatchSpawn()
{
    PlayThenIdle(EMERGENCE_STATE);
}

void BoostTileView::ShowColorBombSpawn()
{
    if (!_style.showsColorBombSpawn || !_mainAnim)
        return;
    // The callback uses only the picture it is given, so it still works after the view has handed
    // that picture over.
    _mainAnim->PlayOnce(AFTER_SPINNER_STATE, [](M3GfxAnimation& picture) {
        picture.PlayLoop(SPINNER_STATE, 1.0f, true);
    });
}

std::vector<Engine::SpriteRenderer*>
BoostTileView::RenderersAt(std::initializer_list<std::initializer_list<int>> childPaths) const
{
    std::vector<Engine::SpriteRenderer*> renderers;
    if (!_mainAnim)
        return renderers;
    for (const auto& path : childPaths) {
        // Each path starts again at the picture's own object: {0, 2} means the third child of the
        // first child. An index out of range ends the path with null, so the result may be shorter
        // than childPaths.
        Engine::GameObject* object = &_mainAnim->Display()->GetGameObject();
        for (const int index : path)
            object = object && static_cast<std::size_t>(index) < object->ChildCount()
                         ? object->GetChildAt(static_cast<std::size_t>(index))
                         : nullptr;
        if (auto* renderer = object ? object->GetComponent<Engine::SpriteRenderer>() : nullptr)
            renderers.push_back(renderer);
    }
    return renderers;
}

} // namespace Norvellan::Game
