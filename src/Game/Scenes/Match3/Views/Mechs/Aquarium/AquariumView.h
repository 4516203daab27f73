#pragma once

#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumFishView.h"

#include <memory>

namespace Engine {
class TextRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Aquarium;
}

namespace Norvellan::Game {

class AquariumMechGfx;
class M3GfxAnimation;

// One aquarium over its four cells: seaweed, two fish and the count of food
// it still wants, a check mark once fed.
class AquariumView {
public:
    static constexpr float TAP_CROSSFADE = 0.2f;
    static constexpr float SEAWEED_OFF_CROSSFADE = 0.2f;

    AquariumView(AquariumMechGfx& gfx, const Match3::Aquarium& aquarium, Engine::Transform* layer);
    ~AquariumView();
    AquariumView(const AquariumView&) = delete;
    AquariumView& operator=(const AquariumView&) = delete;

    void UpdateCounter();
    void ShowTap();
    void SendFishToEat();
    // Only the newest schedule shows its circles.
    void ScheduleWaterCircles(float delay);
    void ShowRemovalAndDispose();
    void Dispose();

    bool IsDisposed() const { return _anim == nullptr; }
    bool RemovalStarted() const { return _removalStarted; }
    M3GfxAnimation* Anim() const { return _anim; }
    M3GfxAnimation* SeaweedsAnim() const { return _seaweedsAnim; }
    M3GfxAnimation* CheckAnim() const { return _checkAnim; }
    AquariumFishView* Fish(int index) const { return index == 0 ? _fishView1.get() : _fishView2.get(); }
    const Engine::TextRenderer* CounterText() const { return _counterTmp; }
    // Water circles shown since the view was made.
    int WaterCirclesShown() const { return _waterCirclesShown; }

private:
    void ShowWaterCircles();

    AquariumMechGfx* _gfx;
    const Match3::Aquarium* _aquarium;
    M3GfxAnimation* _anim = nullptr;
    M3GfxAnimation* _seaweedsAnim = nullptr;
    std::unique_ptr<AquariumFishView> _fishView1;
    std::unique_ptr<AquariumFishView> _fishView2;
    // View milliseconds, as precise as the round's clock: a float would round
    // them past the time they are compared with in a round open for days.
    double _lastScheduledWaterCirclesTime = 0.0;
    bool _removalStarted = false;
    Engine::TextRenderer* _counterTmp = nullptr;
    M3GfxAnimation* _checkAnim = nullptr;
    int _waterCirclesShown = 0;
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
