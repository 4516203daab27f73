#pragma once

#include "Core/Color.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Norvellan::Game {

// The tint of scene renderers read and written through each renderer's own
// property block, so that fading or tinting one never changes the material
// it shares with others. A null renderer is ignored by every setter.
class MaterialsManager {
public:
    MaterialsManager() = delete;

    // White for a null renderer; the block's colour when the renderer has a
    // block; else its shared material's colour (white without one).
    static Engine::Color GetColor(const Engine::Renderer* renderer);
    // A renderer without a block first gets one of its material's colour;
    // the block's colour then takes the alpha.
    static void SetAlpha(Engine::Renderer* renderer, float alpha);
    static void SetColor(Engine::Renderer* renderer, Engine::Color color);
    // Each renderer takes the colour's red, green and blue and keeps its own
    // alpha (its block's, else its material's); one with neither is skipped.
    static void SetColors(const std::vector<Engine::Renderer*>& renderers, Engine::Color color);
    // Every sprite renderer of the loaded scenes, inactive ones included.
    static std::vector<Engine::Renderer*> CollectSceneData();
};

} // namespace Norvellan::Game
