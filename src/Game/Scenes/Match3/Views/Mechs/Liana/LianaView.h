#pragma once

#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaFlowerView.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class Liana;
class LianaFlower;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class LianaMechGfx;
class M3GfxAnimation;

// One liana: its flowers and the vines between them, vine i joining flowers
// i and i + 1. Hits and taps send a wave along it; its end is a wave of
// withering from the flower that broke it.
class LianaView {
public:
    static constexpr float LEVEL_CHANGE_WAVE_DELAY = 0.5f;
    static constexpr float DESTROY_DELAY = 0.9f;
    static constexpr float WAVE_STEP_TIME = 0.07f;

    using FlowerWaveAction = std::function<void(LianaFlowerView&)>;
    using VineWaveAction = std::function<void(int vineIndex)>;

    LianaView(LianaMechGfx& gfx, const Match3::Liana& liana, Engine::Transform* layer);
    ~LianaView();
    LianaView(const LianaView&) = delete;
    LianaView& operator=(const LianaView&) = delete;

    void OnFlowerLevelChanged(const Match3::LianaFlower& flower);
    void ShowTapFx(const Match3::LianaFlower& flower);
    // Its end is announced: DESTROY_DELAY later the withering runs out from
    // the start flower.
    void ShowDestroyAndDispose(const Match3::LianaFlower& startFlower);
    void Dispose();

    bool IsDestroyed() const { return _isDestroyed; }
    LianaFlowerView* FlowerView(const Match3::LianaFlower& flower) const;
    // None once the vine has gone.
    const std::vector<M3GfxAnimation*>& Vines() const { return _vineAnims; }

private:
    void ShowDestroy(const Match3::LianaFlower& startFlower);
    // Each flower acts |i - s| steps after the start flower s; the two vines
    // beside it act first.
    void ScheduleWaveActions(const Match3::LianaFlower& startFlower, const FlowerWaveAction& onFlowerWaveAction,
                             const VineWaveAction& onLianaWaveAction, float waveStepTime, bool skipStartFlower);
    void After(float delay, std::function<void()> step);

    const Match3::Liana* _liana;
    std::map<const Match3::LianaFlower*, std::unique_ptr<LianaFlowerView>> _flowerViewsByFlower;
    std::vector<M3GfxAnimation*> _vineAnims;
    bool _isDestroyed = false;
    std::shared_ptr<const bool> _lifeToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
