#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"

#include <memory>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class Hydrant;
}

namespace Norvellan::Game {

class HydrantMechGfx;
class M3GfxAnimation;

// One hydrant: its body with the outlets it has open and the charge bar on
// it; a strike empties the bar and shoots a ray out of every outlet.
class HydrantView {
public:
    static constexpr float CROSS_FADE = 0.2f;
    static constexpr float BAR_EMPTY_DELAY = 1.0f;
    // Close to the model's waves, 875 ms after the strike.
    static constexpr float WATER_RAYS_DELAY = 0.9f;

    // Where the ray of an outlet starts from the cell's centre (board units,
    // y up), its turn about the view axis and its mirror along x.
    struct RayPlacement {
        float dx;
        float dy;
        float rot;
        float sx;
    };
    // None for a direction that is no outlet.
    static const RayPlacement* RayPlacementOf(const Match3Core::GridDir& outlet);

    HydrantView(HydrantMechGfx& gfx, const Match3::Hydrant& hydrant, Engine::Transform* layer);
    ~HydrantView();
    HydrantView(const HydrantView&) = delete;
    HydrantView& operator=(const HydrantView&) = delete;

    void OnTriggered();
    void OnStrike();
    void ShowTap();
    void ShowWaterRays();
    void Dispose();

    M3GfxAnimation* Body() const { return _anim; }
    M3GfxAnimation* FillBar() const { return _fillBarAnim; }

private:
    void ShowWaterRay(const RayPlacement& placement);

    HydrantMechGfx& _gfx;
    const Match3::Hydrant* _hydrant;
    Engine::Transform* _layer;
    M3GfxAnimation* _anim = nullptr;
    M3GfxAnimation* _fillBarAnim = nullptr;
    // The rays scheduled on the views' timeline fire only while the view lives.
    std::shared_ptr<HydrantView*> _self = std::make_shared<HydrantView*>(this);
};

} // namespace Norvellan::Game
