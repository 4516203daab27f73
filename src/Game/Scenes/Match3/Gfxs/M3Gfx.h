#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <memory>
#include <string_view>

namespace Engine {
class Assets;
class Sprite;
} // namespace Engine

namespace Norvellan::Game {

// The views' art, taken by name from the mounted content packages. Views
// reach it through Instance.
class M3Gfx : public LiveInstance<M3Gfx> {
public:
    explicit M3Gfx(Engine::Assets& assets) : _assets(assets) {}

    // Null for art the packages do not hold.
    std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view name) const;
    Engine::Assets& Assets() const { return _assets; }

private:
    Engine::Assets& _assets;
};

} // namespace Norvellan::Game
