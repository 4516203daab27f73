#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvMechListener.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/PlainSpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvView.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

class TvTileTransferringProcessView;
class TvTileTransferringProcessViewPool;

// The TVs of a round: one view a TV from load to its removal, and one
// flight view a tile the model sends, from the process start to its end.
class TvMechView final : public MechViewOf<Match3::TvMech>,
                         public Match3::ITvMechListener,
                         public ITappedMechView,
                         public PlainSpriteGoalFlyView {
public:
    static constexpr int TAP_EFFECT_ORDER = 20;

    // The program's shared pool of flight views, made with its first ten.
    static TvTileTransferringProcessViewPool& TileTransferringProcessViewPool();

    void OnTvTileTransferringProcessStart(Match3::TvTileTransferringProcess& process) override;
    void OnTvTileTransferringProcessDone(Match3::TvTileTransferringProcess& process) override;
    void OnTvRemoved(Match3::Tv& tv) override;

    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;

    TvView* FindTvView(const Match3::Tv& tv) const;
    TvTileTransferringProcessView* FindProcessView(const Match3::TvTileTransferringProcess& process) const;
    std::size_t TvViewCount() const { return _tvViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void DropDisposedLeavingViews();

    std::map<const Match3::Tv*, std::unique_ptr<TvView>> _tvViewsByModel;
    // Removed TVs playing their way out; each disposes itself at the end.
    std::vector<std::unique_ptr<TvView>> _leavingTvViews;
    std::map<const Match3::TvTileTransferringProcess*, TvTileTransferringProcessView*> _tvProcessViewsByModel;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
