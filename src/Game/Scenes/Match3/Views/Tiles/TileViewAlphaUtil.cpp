/*
 * Works on the sprites listed by the last Prepare, which must outlive the Clear that follows;
 * after Dispose, Prepare finds none.
 */
#include "Game/Scenes/Match3/Views/Tiles/TileViewAlphaUtil.h"

#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Render/SpriteRenderer.h"

namespace Norvellan::Game {

void TileViewAlphaUtil::Prepare()
{
    _targetSpriteRenderers.clear();
    if (_owner)
        _targetSpriteRenderers = _owner->EnumerateCurrentContentSpriteRenderers();
}

void TileViewAlphaUtil::SetAlpha(float alpha)
{
    for (Engine::SpriteRenderer* renderer : _targetSpriteRenderers)
        renderer->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

void TileViewAlphaUtil::Clear()
{
    // Before the list is dropped, since SetAlpha reaches only the sprites in it.
    SetAlpha(1.0f);
    _targetSpriteRenderers.clear();
}

void TileViewAlphaUtil::Dispose()
{
    _owner = nullptr;
    _targetSpriteRenderers.clear();
}

} // namespace Norvellan::Game
