/*
 * Reads and writes a renderer's tint by copying its property block, changing the colour entry and
 * handing the whole block back. The shared material is only ever read, as the fallback colour of a
 * renderer that has no block yet.
 */
#include "Game/Rendering/MaterialsManager.h"

#include "Render/Material.h"
#include "Render/MaterialPropertyBlock.h"
#include "Render/Renderer.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneManager.h"

namespace Norvellan::Game {

namespace {

Engine::MaterialPropertyBlock BlockOf(const Engine::Renderer& renderer)
{
    Engine::MaterialPropertyBlock block;
    // The setters change this local block; the renderer takes the change only through
    // SetPropertyBlock.
    renderer.GetPropertyBlock(block);
    return block;
}

Engine::Color SharedMaterialColor(const Engine::Renderer& renderer)
{
    const auto& material = renderer.SharedMaterial();
    return material ? material->GetColor() : Engine::Color::White();
}

} // namespace

Engine::Color MaterialsManager::GetColor(const Engine::Renderer* renderer)
{
    if (!renderer)
        return Engine::Color::White();
    if (renderer->HasPropertyBlock())
        return BlockOf(*renderer).GetColor(Engine::MaterialPropertyBlock::COLOR);
    return SharedMaterialColor(*renderer);
}

void MaterialsManager::SetAlpha(Engine::Renderer* renderer, float alpha)
{
    if (!renderer)
        return;
    Engine::MaterialPropertyBlock block = BlockOf(*renderer);
    // A fresh block holds no tint of the renderer's own, so the material's colour goes in first.
    // Otherwise setting the alpha would lose the material's red, green and blue.
    if (!renderer->HasPropertyBlock())
        block.SetColor(Engine::MaterialPropertyBlock::COLOR, SharedMaterialColor(*renderer));
    Engine::Color color = block.GetColor(Engine::MaterialPropertyBlock::COLOR);
    color.a = alpha;
    block.SetColor(Engine::MaterialPropertyBlock::COLOR, color);
    renderer->SetPropertyBlock(block);
}

void MaterialsManager::SetColor(Engine::Renderer* renderer, Engine::Color color)
{
    if (!renderer)
        return;
    // Starting from the renderer's present block keeps its other properties when the block is
    // handed back.
    Engine::MaterialPropertyBlock block = BlockOf(*renderer);
    block.SetColor(Engine::MaterialPropertyBlock::COLOR, color);
    renderer->SetPropertyBlock(block);
}

void MaterialsManager::SetColors(const std::vector<Engine::Renderer*>& renderers, Engine::Color color)
{
    for (Engine::Renderer* renderer : renderers) {
        if (!renderer)
            continue;
        // The given colour's alpha is ignored: (1, 0, 0, 0.2) on a renderer with alpha 0.5 gives
        // (1, 0, 0, 0.5).
        float alpha = 0.0f;
        if (renderer->HasPropertyBlock())
            alpha = BlockOf(*renderer).GetColor(Engine::MaterialPropertyBlock::COLOR).a;
        else if (renderer->SharedMaterial())
            alpha = renderer->SharedMaterial()->GetColor().a;
        else
            continue;
        SetColor(renderer, {color.r, color.g, color.b, alpha});
    }
}

std::vector<Engine::Renderer*> MaterialsManager::CollectSceneData()
{
    std::vector<Engine::Renderer*> found;
    for (Engine::SpriteRenderer* renderer : Engine::SceneManager::FindObjectsOfType<Engine::SpriteRenderer>(true))
        found.push_back(renderer);
    return found;
}

} // namespace Norvellan::Game
