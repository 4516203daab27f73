/*
 * Connects the safes of the mech with their views. A view lives in the map while its safe stands;
 * on destruction it moves to a second list, where it plays its opening to the end. Damage and taps
 * are looked up in the map, so they no longer reach a safe that is breaking open. Clearing the
 * round disposes the views of both lists.
 */
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Safe/Safe.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

namespace {
// Gives null until the block is initialised, because its pools do not exist before that.
SafeMechGfx* SafeGfx()
{
    SafeMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::safe>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

void SafeMechView::PerformLoad()
{
    // Subscribed even if the art is absent; the handlers then find no view and do nothing.
    _subscription = _mech->listeners.Subscribe(*this);
    SafeMechGfx* gfx = SafeGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx || !layers)
        return;
    for (const Match3::Safe* safe : _mech->Safes())
        _safeViewsByModel.emplace(safe, std::make_unique<SafeView>(*gfx, *safe, layers->fig2, *_mech));
}

void SafeMechView::PerformClear()
{
    // Events are cut off first, so that no handler looks up a view during the teardown.
    _subscription.Reset();
    for (auto& [safe, view] : _safeViewsByModel)
        view->Dispose();
    _safeViewsByModel.clear();
    // The objects of a safe still opening go back with the round's views.
    for (auto& view : _breakingSafeViews)
        view->Dispose();
    _breakingSafeViews.clear();
}

void SafeMechView::OnSafeDamaged(Match3::Safe& safe)
{
    if (SafeView* view = FindSafeView(safe))
        view->OnDamaged();
}

void SafeMechView::OnSafeDestroyed(Match3::Safe& safe)
{
    // Finished views are swept here rather than by themselves, since a view disposes itself inside
    // its own animation callback and must still exist when that returns. The last ones stay until
    // the next destruction or the clear.
    std::erase_if(_breakingSafeViews, [](const std::unique_ptr<SafeView>& view) { return view->IsDisposed(); });
    const auto found = _safeViewsByModel.find(&safe);
    if (found == _safeViewsByModel.end())
        return;
    // Ownership leaves the map before the entry is erased, otherwise erasing would destroy the
    // view that is about to play.
    std::unique_ptr<SafeView> view = std::move(found->second);
    _safeViewsByModel.erase(found);
    view->ShowDestroyAndDispose();
    _breakingSafeViews.push_back(std::move(view));
}

bool SafeMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::Safe* safe = _mech->FindSafeAtCell(tapCell);
    if (!safe)
        return false;
    if (SafeView* view = FindSafeView(*safe))
        view->ShowTap();
    // The tap counts as handled whenever a safe covers the cell, even if that safe has no view to
    // shake.
    return true;
}

std::shared_ptr<const Engine::Sprite> SafeMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const SafeMechGfx* gfx = SafeGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> SafeMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const SafeMechGfx* gfx = SafeGfx();
    // Unlike the flying icon, this lookup is made even while the art block is absent.
    return TileElementViews::MainUiSprite("safe.png", gfx ? gfx->GoalSprite() : nullptr);
}

SafeView* SafeMechView::FindSafeView(const Match3::Safe& safe) const
{
    const auto found = _safeViewsByModel.find(&safe);
    return found == _safeViewsByModel.end() ? nullptr : found->second.get();
}

} // namespace Norvellan::Game
