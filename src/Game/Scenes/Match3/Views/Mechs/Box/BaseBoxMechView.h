#pragma once

#include "Engines/Match3/Models/Mechs/BaseBox/BaseBox.h"
#include "Engines/Match3/Models/Mechs/BaseBox/IBaseBoxMechListener.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"

#include <memory>

namespace Norvellan::Game {

// What the box and colour box views do alike: a view per box from load to
// its destruction or the round's clear; a lost level twitches the box, shows
// its new look and the burst of the level lost; a destroyed box plays
// "destroy" on the tile layer and the level-1 burst. Taps play "box_tap".
template <typename TMech, typename TView>
class BaseBoxMechView : public BlockerMechView<TMech, Match3::IBaseBoxMechListener>,
                        public ITappedMechView,
                        public ITileMobilityAffectMechView {
public:
    static constexpr const char* TAP_CLIP = "box_tap";
    static constexpr const char* DESTROY_CLIP = "box_destroy";

    void OnBoxLevelChanged(Match3::BaseBox& box) override
    {
        TView* view = _boxViewsByModel.Find(&box);
        if (!view)
            return;
        view->TryTwitch();
        view->SetLevel(box.Level);
        BlockerViews::PlayBurstAt(GetBurst(box.Level + 1, *view), box.Cell->Pos());
        ElementViewKit::PlaySound(DESTROY_CLIP);
    }
    void OnBoxDestroyed(Match3::BaseBox& box) override
    {
        std::unique_ptr<TView> view = _boxViewsByModel.Take(&box);
        if (!view)
            return;
        view->PlayDestroy();
        view->Dispose();
        BlockerViews::PlayBurstAt(GetBurst(1, *view), box.Cell->Pos());
        ElementViewKit::PlaySound(DESTROY_CLIP);
    }
    void OnBoxMoved(Match3::BaseBox&) override {}

    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint) override
    {
        if (!this->_mech->HasBoxAtCell(tapCell))
            return false;
        ElementViewKit::PlaySound(TAP_CLIP);
        return true;
    }
    bool AllowsTileMobilityAtCell(const Match3::BoardCell& targetCell) const override
    {
        return !this->_mech->HasBoxAtCell(targetCell);
    }

    const BlockerViewMap<Match3::BaseBox, TView>& BoxViews() const { return _boxViewsByModel; }
    TView* ViewOf(const Match3::BaseBox& box) const { return _boxViewsByModel.Find(&box); }

protected:
    void PerformLoad() override
    {
        // Without the art (the round host) the view only listens.
        if (HasArt())
            for (Match3::BaseBox* box : this->_mech->Boxes()) {
                std::unique_ptr<TView> view = CreateBoxView(*box);
                view->SetLevel(box->Level);
                _boxViewsByModel.Add(box, std::move(view));
            }
        this->Listen();
    }
    void PerformClear() override
    {
        this->StopListening();
        for (auto& entry : _boxViewsByModel.Entries())
            entry.second->Dispose();
        _boxViewsByModel.Clear();
    }
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override
    {
        const Match3::BaseBox* box = this->_mech->GetBoxAtCell(cell);
        return box ? _boxViewsByModel.Find(box) : nullptr;
    }

    virtual bool HasArt() const = 0;
    virtual std::unique_ptr<TView> CreateBoxView(const Match3::BaseBox& box) = 0;
    // The burst of the level lost, on the one-shot effect layer.
    virtual M3GfxAnimation* GetBurst(int lostLevel, const TView& view) = 0;

private:
    BlockerViewMap<Match3::BaseBox, TView> _boxViewsByModel;
};

} // namespace Norvellan::Game
