/*
 * Keeps one view per ice block model from load until the block breaks, and passes the model's
 * level, move and destroy events on to it. A broken block's view moves from the map to a list of
 * destroying views, where a delayed step disposes it. Loading without the art leaves the map
 * empty, so the handlers then find nothing to act on. Clearing undoes the load and also disposes
 * the views still breaking.
 */
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockElement.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
IceBlockMechGfx* IceBlockGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::iceBlock);
}
} // namespace

IceBlockMechView::IceBlockMechView() = default;

IceBlockMechView::~IceBlockMechView() = default;

void IceBlockMechView::PerformLoad()
{
    Listen();
    IceBlockMechGfx* gfx = IceBlockGfx();
    if (!gfx)
        return;
    // Made before a block can break, because the delayed removal in OnIceBlockElementDestroyed is
    // scheduled under this token and clearing resets it.
    _loadToken = std::make_shared<const bool>(true);
    for (const Match3::IceBlockElement* element : _mech->AllElements())
        _elementViewsByModel.Add(element,
                                 std::make_unique<IceBlockElementView>(*gfx, *element, BlockerViews::Fig2Layer()));
    _idleEventGenerator.emplace(*this, IDLE_MIN_DELAY, IDLE_MAX_DELAY);
    _idleEventGenerator->ActivateWithProgress();
}

void IceBlockMechView::PerformClear()
{
    // The generator calls back into this view, so it is stopped before the block views go; it is
    // absent when the art was missing at load.
    if (_idleEventGenerator) {
        _idleEventGenerator->Dispose();
        _idleEventGenerator.reset();
    }
    _loadToken.reset();
    StopListening();
    for (auto& entry : _elementViewsByModel.Entries())
        entry.second->Dispose();
    _elementViewsByModel.Clear();
    // A block that broke just before the clear still holds its objects and pulsator.
    for (auto& view : _destroyingViews)
        view->Dispose();
    _destroyingViews.clear();
}

IBlockerConveyorRider* IceBlockMechView::RiderAtCell(const Match3::BoardCell& cell)
{
    const Match3::IceBlockElement* element = _mech->GetElementAtCell(cell);
    return element ? _elementViewsByModel.Find(element) : nullptr;
}

void IceBlockMechView::OnIceBlockElementLevelChanged(Match3::IceBlockElement& element)
{
    if (IceBlockElementView* view = _elementViewsByModel.Find(&element))
        view->OnLevelChanged();
}

void IceBlockMechView::OnIceBlockElementMoved(Match3::IceBlockElement& element)
{
    if (IceBlockElementView* view = _elementViewsByModel.Find(&element))
        view->UpdatePosition();
}

void IceBlockMechView::OnIceBlockElementDestroyed(Match3::IceBlockElement& element)
{
    // Taking the view out of the map first keeps later moves and the idle wave away from a
    // breaking block.
    std::unique_ptr<IceBlockElementView> view = _elementViewsByModel.Take(&element);
    if (!view)
        return;
    view->ShowDestroy();
    IceBlockElementView* destroying = view.get();
    _destroyingViews.push_back(std::move(view));
    TileElementViews::ScheduleStep(IceBlockElementView::SWITCH_CONTENT_DELAY, _loadToken, [this, destroying] {
        // The captured pointer is only compared with the list entries, not followed, so a view
        // already removed is simply not found.
        const auto found = std::find_if(_destroyingViews.begin(), _destroyingViews.end(),
                                        [destroying](const auto& v) { return v.get() == destroying; });
        if (found == _destroyingViews.end())
            return;
        (*found)->Dispose();
        _destroyingViews.erase(found);
    });
}

void IceBlockMechView::HandleIdleEvent()
{
    for (const auto& [element, view] : _elementViewsByModel) {
        // Blocks on one anti-diagonal share a delay: row 2, column 3 and row 1, column 4 both give
        // 5 * 0.18 = 0.9, while row 0, column 0 gets no delay.
        const Match3Core::GridCell pos = element->ParentCell().Pos();
        view->TriggerIdle(static_cast<float>(pos.row + pos.col) * IDLE_WAVE_STEP);
    }
}

std::shared_ptr<const Engine::Sprite> IceBlockMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return TileElementViews::MainUiSprite("iceBlock.png", ElementViewKit::PanelSprite("iceBlock-2"));
}

} // namespace Norvellan::Game
