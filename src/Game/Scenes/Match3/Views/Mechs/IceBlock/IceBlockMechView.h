#pragma once

#include "Engines/Match3/Models/Mechs/IceBlock/IIceBlockMechListener.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMech.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockElementView.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Game {

// The ice blocks of a round, on the second figure layer: they jump at every
// hit, change their look at the jump's peak and glint together in a wave
// along the board's diagonals every few seconds. No sound, no tap answer.
class IceBlockMechView final : public BlockerMechView<Match3::IceBlockMech, Match3::IIceBlockMechListener>,
                               public IdleEventGenerator::IIdleEventHandler {
public:
    static constexpr float IDLE_MIN_DELAY = 6.0f;
    static constexpr float IDLE_MAX_DELAY = 10.0f;
    // The idle wave's delay per diagonal step.
    static constexpr float IDLE_WAVE_STEP = 0.18f;

    IceBlockMechView();
    ~IceBlockMechView() override;

    void OnIceBlockElementLevelChanged(Match3::IceBlockElement& element) override;
    void OnIceBlockElementMoved(Match3::IceBlockElement& element) override;
    void OnIceBlockElementDestroyed(Match3::IceBlockElement& element) override;
    void HandleIdleEvent() override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;

    const BlockerViewMap<Match3::IceBlockElement, IceBlockElementView>& BlockViews() const
    {
        return _elementViewsByModel;
    }
    // Views destroying, gone from the map until their objects go.
    std::size_t DestroyingCount() const { return _destroyingViews.size(); }
    const IdleEventGenerator* IdleEvents() const { return _idleEventGenerator ? &*_idleEventGenerator : nullptr; }
    IdleEventGenerator* IdleEvents() { return _idleEventGenerator ? &*_idleEventGenerator : nullptr; }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override;

private:
    BlockerViewMap<Match3::IceBlockElement, IceBlockElementView> _elementViewsByModel;
    std::vector<std::unique_ptr<IceBlockElementView>> _destroyingViews;
    std::optional<IdleEventGenerator> _idleEventGenerator;
    std::shared_ptr<const bool> _loadToken;
};

} // namespace Norvellan::Game
