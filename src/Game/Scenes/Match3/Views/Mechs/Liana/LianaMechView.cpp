/*
 * Turns the liana model's events into views. Loading subscribes and builds a LianaView for the
 * lianas the model holds, keyed by the model's address; a level change or a tap then finds its
 * view through the flower's parent liana. When a liana's end is announced, its view moves from the
 * map to a second list, so it can wither while lookups no longer find it. Clearing unsubscribes
 * first, then disposes the views in both places.
 */
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Liana/Liana.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaFlower.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechGfx.h"

namespace Norvellan::Game {

namespace {
LianaMechGfx* LianaGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::liana);
}
} // namespace

void LianaMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    // Without loaded art no views are made; the handlers then find nothing in the map and do
    // nothing.
    if (LianaMechGfx* gfx = LianaGfx())
        for (const Match3::Liana* liana : _mech->Lianas())
            _lianaViewsByModel.emplace(liana, std::make_unique<LianaView>(*gfx, *liana, BlockerViews::Fig2Layer()));
}

void LianaMechView::PerformClear()
{
    _subscription.Reset();
    for (auto& [liana, view] : _lianaViewsByModel)
        view->Dispose();
    _lianaViewsByModel.clear();
    for (auto& view : _destroyingViews)
        view->Dispose();
    _destroyingViews.clear();
}

void LianaMechView::OnLianaFlowerLevelChanged(Match3::LianaFlower& flower)
{
    if (LianaView* view = FindLianaView(flower.ParentChain))
        view->OnFlowerLevelChanged(flower);
}

void LianaMechView::OnLianaDestroy(Match3::LianaFlower& startFlower)
{
    const auto found = _lianaViewsByModel.find(&startFlower.ParentChain);
    if (found == _lianaViewsByModel.end())
        return;
    // The view is moved out before the erase, which would otherwise delete it along with its
    // entry.
    std::unique_ptr<LianaView> view = std::move(found->second);
    _lianaViewsByModel.erase(found);
    view->ShowDestroyAndDispose(startFlower);
    _destroyingViews.push_back(std::move(view));
}

bool LianaMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::LianaFlower* flower = tapCell.lianaFlower;
    LianaView* view = flower ? FindLianaView(flower->ParentChain) : nullptr;
    if (!view)
        return false;
    view->ShowTapFx(*flower);
    return true;
}

std::shared_ptr<const Engine::Sprite> LianaMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const LianaMechGfx* gfx = LianaGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

LianaView* LianaMechView::FindLianaView(const Match3::Liana& liana) const
{
    const auto found = _lianaViewsByModel.find(&liana);
    return found == _lianaViewsByModel.end() ? nullptr : found->second.get();
}

} // namespace Norvellan::Game
