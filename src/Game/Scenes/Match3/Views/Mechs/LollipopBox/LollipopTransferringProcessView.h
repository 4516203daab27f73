#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/Mechs/TileSend/TileSendFlightView.h"

#include <string>

namespace Norvellan::Match3 {
class LollipopTransferringProcess;
}

namespace Norvellan::Game {

class LollipopBoxView;

// One lollipop out of a destroyed box: it dips in its box, rises on an arc
// to the target cell growing and shrinking back, lands hidden while the
// replaced tile shrinks away, and grows in there just before the model
// spawns its tile.
class LollipopTransferringProcessView final : public TileSendFlightView {
public:
    // ms from the process start.
    static constexpr int START_FLY_TIME = 333;
    static constexpr int LOLLIPOP_RISING_DURATION = 333;
    static constexpr float LOLLIPOP_RISING_OFFSET = 1.2f;
    static constexpr float SCALE_BUMP = 0.75f;
    static constexpr Engine::Vector3 PRE_FLY_OFFSET{0.0f, -0.07f, 0.0f};
    // Above the tiles while it flies.
    static constexpr int FLY_SORTING_ORDER = 8;

    LollipopTransferringProcessView() : TileSendFlightView(START_FLY_TIME) {}

    void Load(Match3::LollipopTransferringProcess& process, LollipopBoxView& boxView);
    void Clear() override;
    std::string ToString() const override { return "LollipopTransferringProcessView"; }

    int FlyDuration() const { return _flyDuration; }
    M3GfxAnimation* TransferringLollipopView() const { return _transferringLollipopView; }

private:
    Engine::Transform* FlyingDisplay() const override;
    M3GfxAnimation* TakeTileWrapper(Engine::Transform* parent) override;
    M3GfxImage* TakeTileTrail(const Engine::Color& color, Engine::Transform* parent) override;
    // The first pass takes the lollipop out of its box; it dips until the take-off.
    void BeforeTakeOff(float t) override;
    void TakeOff() override;
    void Fly(float t) override;
    void End() override;

    Match3::LollipopTransferringProcess* _process = nullptr;
    LollipopBoxView* _boxView = nullptr;
    M3GfxAnimation* _transferringLollipopView = nullptr;
    bool _lollipopTaken = false;
};

// The program's one pool of lollipop flights, kept by the pool context.
class LollipopTransferringProcessViewPool final : public M3Pool<LollipopTransferringProcessView> {
public:
    static constexpr int INITIAL_COUNT = 10;

    LollipopTransferringProcessViewPool() { Populate(INITIAL_COUNT); }
};

} // namespace Norvellan::Game
