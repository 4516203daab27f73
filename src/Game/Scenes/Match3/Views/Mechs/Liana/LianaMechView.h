#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Liana/ILianaMechListener.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaMech.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The lianas of a round: one view a liana until its end is announced; it
// then plays its withering out of the map, kept until the views clear.
class LianaMechView final : public MechViewOf<Match3::LianaMech>,
                            public Match3::ILianaMechListener,
                            public IGoalAffectMechView,
                            public ITappedMechView {
public:
    static constexpr int TAP_EFFECT_ORDER = 20;

    void OnLianaFlowerLevelChanged(Match3::LianaFlower& flower) override;
    void OnLianaDestroy(Match3::LianaFlower& startFlower) override;
    // The removal itself shows nothing more.
    void OnLianaDestroyed(Match3::Liana&) {}

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    // Not taken on a cell without a flower or on a liana whose end has come.
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    LianaView* FindLianaView(const Match3::Liana& liana) const;
    std::size_t LianaViewCount() const { return _lianaViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    std::map<const Match3::Liana*, std::unique_ptr<LianaView>> _lianaViewsByModel;
    std::vector<std::unique_ptr<LianaView>> _destroyingViews;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
