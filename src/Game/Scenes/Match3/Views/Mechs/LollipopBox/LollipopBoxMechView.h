#pragma once

#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxMechListener.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxView.h"

#include <map>
#include <memory>

namespace Norvellan::Game {

class LollipopTransferringProcessView;
class LollipopTransferringProcessViewPool;

// The lollipop boxes of a round: one view a box from load to clear, also
// after the box is destroyed, and one flight view a lollipop the model
// sends, from the process start to its end.
class LollipopBoxMechView final
    : public BlockerMechView<Match3::LollipopBoxMech, Match3::ILollipopBoxMechListener>,
      public ITappedMechView {
public:
    static constexpr int TAP_EFFECT_ORDER = 20;

    // The program's shared pool of flight views, made with its first ten.
    static LollipopTransferringProcessViewPool& TransferringProcessViewPool();

    void OnLollipopBoxLevelChanged(Match3::LollipopBox& changedBox) override;
    void OnLollipopBoxMoved(Match3::LollipopBox& box) override;
    void OnLollipopTransferringProcessStart(Match3::LollipopTransferringProcess& process) override;
    void OnLollipopTransferringProcessDone(Match3::LollipopTransferringProcess& process) override;
    void OnLollipopBoxDestroyed(Match3::LollipopBox& destroyedBox) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    LollipopBoxView* FindBoxView(const Match3::LollipopBox& box) const;
    LollipopTransferringProcessView* FindProcessView(const Match3::LollipopTransferringProcess& process) const;
    std::size_t BoxViewCount() const { return _boxViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override;

private:
    std::map<const Match3::LollipopBox*, std::unique_ptr<LollipopBoxView>> _boxViewsByModel;
    std::map<const Match3::LollipopTransferringProcess*, LollipopTransferringProcessView*>
        _lollipopTransferringProcessViewsByModel;
};

} // namespace Norvellan::Game
