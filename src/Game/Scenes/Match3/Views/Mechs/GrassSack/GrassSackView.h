#pragma once

#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class GrassSack;
}

namespace Norvellan::Game {

class GrassSackMechGfx;
class M3GfxAnimation;

// One grass sack: a root carrying the sack of its level. A lost level
// bursts its outer layer; the sack opened to level 1 puffs grass.
class GrassSackView final : public SingleObjectBlockerView {
public:
    static constexpr float CROSS_FADE = 0.2f;
    static constexpr float OPEN_PUFF_DELAY = 0.25f;
    // The three bursts of a sack torn open, in their order.
    static constexpr float BLOW_FX_DELAYS[3] = {0.25f, 0.4f, 0.0f};

    GrassSackView(GrassSackMechGfx& gfx, const Match3::GrassSack& sack, Engine::Transform* layer);
    ~GrassSackView() override;

    void OnLevelChanged();
    void ShowTapEffect();
    void ShowDestroyAndDispose();
    void UpdatePosition();
    void Dispose();

    M3GfxAnimation* Body() const { return _bodyAnim; }

protected:
    void OnConveyorRide(M3GfxAnimation& element) override;

private:
    Engine::Transform* BodySlot() const;
    void ShowTapGrassFx(float delay);

    GrassSackMechGfx& _gfx;
    const Match3::GrassSack* _sack;
    M3GfxAnimation* _bodyAnim = nullptr;
};

} // namespace Norvellan::Game
