/*
 * Adds colour to the shared strip behaviour: each towel gets its colour when it is created, and
 * that colour then decides which hits count and what the painter may find. The Notify overrides
 * pass the strip's retracting steps and removal on to the towel listeners.
 */
#include "Engines/Match3/Models/Mechs/Towel/TowelMech.h"

#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorColorsLevelData.h"
#include "Engines/Match3/Models/Mechs/Towel/ITowelMechListener.h"

namespace Norvellan::Match3 {

void TowelMech::Load(Match3Core::BaseLevel& level)
{
    const auto* colors = level.GetMech<IGeneratorColorsLevelData>(true);
    // CreateStrip draws from this list, so it is filled before the base load; a level without
    // generator colour data leaves it empty.
    _colorIds = colors ? colors->GeneratableColorIds() : std::vector<int>{};
    StripMech::Load(level);
}

void TowelMech::Dispose()
{
    StripMech::Dispose();
    _colorIds.clear();
    EndListeners(listeners);
}

std::unique_ptr<Towel> TowelMech::CreateStrip(const StripLevelMech::Strip& levelStrip, int idx)
{
    // One draw per towel without a colour, in towel order.
    const bool hasRandomColor = !levelStrip.ColorId.has_value();
    // A towel with its own colour passes even when the list is empty; only a draw needs an entry.
    if (hasRandomColor && _colorIds.empty())
        throw Match3Core::M3Exception(*this, "a towel without a colour has no generator colour to draw", {}, 2);
    const int colorId = hasRandomColor ? api->Random().ChooseFromList(_colorIds) : *levelStrip.ColorId;
    return std::make_unique<Towel>(_kind, *this, *api, idx, levelStrip.HeadPos, levelStrip.HeadDir, levelStrip.Length,
                                   colorId, hasRandomColor);
}

bool TowelMech::CountsHit(const Towel& towel, const Hit& hit) const
{
    // For a towel of colour 3, a hit of colour 3 counts at any strength, while one of colour 5
    // counts only if it is strong.
    return hit.Strength() == HitStrength::Strong || hit.ColorId() == towel.ColorId;
}

void TowelMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (const Towel* towel = FindStripAtCell(cell))
        layers.push_back({Name(), towel->Length(), towel->ColorId});
}

IColorGroupObject* TowelMech::FindColorGroupObjectAtCell(BoardCell& targetCell)
{
    // A towel with a drawn colour is passed over and the search goes on, so a later towel on the
    // same cell can still be returned.
    for (Towel* towel : Towels())
        if (!towel->HasRandomColor && towel->HasCell(targetCell.Pos()))
            return towel;
    return nullptr;
}

void TowelMech::NotifyReducingStarted(Towel& towel)
{
    listeners.Notify(&ITowelMechListener::OnTowelReducingStarted, towel);
}

void TowelMech::NotifyReducingStepDone(Towel& towel)
{
    listeners.Notify(&ITowelMechListener::OnTowelReducingStepDone, towel);
}

void TowelMech::NotifyReducingStopped(Towel& towel)
{
    listeners.Notify(&ITowelMechListener::OnTowelReducingStopped, towel);
}

void TowelMech::NotifyRemoved(Towel& towel)
{
    listeners.Notify(&ITowelMechListener::OnTowelRemoved, towel);
}

} // namespace Norvellan::Match3
