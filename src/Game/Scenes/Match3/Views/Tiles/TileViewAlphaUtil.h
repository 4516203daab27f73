#pragma once

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Norvellan::Game {

class TileView;

// Fades the sprites a tile view shows at the moment of Prepare; Clear puts
// them back to opaque white.
class TileViewAlphaUtil {
public:
    explicit TileViewAlphaUtil(TileView& owner) : _owner(&owner) {}

    void Prepare();
    void SetAlpha(float alpha);
    void Clear();
    void Dispose();

    const std::vector<Engine::SpriteRenderer*>& TargetSpriteRenderers() const { return _targetSpriteRenderers; }

private:
    TileView* _owner;
    std::vector<Engine::SpriteRenderer*> _targetSpriteRenderers;
};

} // namespace Norvellan::Game
