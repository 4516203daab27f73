/*
 * Holds a pooled tile's identity, color and position, tells listeners when position or color is
 * changed, and copies the tile to and from its snapshot record. Load prepares a tile for use,
 * Release wipes it and hands it back through its api, and a saved record can later draw a tile
 * from the same pool. Load and LoadState write the fields directly and notify no listener.
 */
#include "Engines/Match3Core/Models/Tiles/BaseTile.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <charconv>

namespace Norvellan::Match3Core {

namespace {

// Three decimals, independent of the machine's locale.
void AppendFixed3(std::string& out, float value)
{
    // The longest finite float in this form takes 44 characters (sign, 39 digits, point, 3
    // decimals), so the buffer suffices and result.ec needs no test.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 3);
    out.append(buffer, result.ptr);
}

} // namespace

void BaseTile::Load(int id, BaseMech* parentMech, BaseTilePool* parentPool, BaseMechApi* api, int colorId)
{
    _id = id;
    _parentMech = parentMech;
    _parentPool = parentPool;
    _api = api;
    _colorId = colorId;
}

void BaseTile::Move(const GridPoint& pos)
{
    // Stored before the notice goes out, so listeners run with the new position in place. There is
    // no comparison with the old one: a move to the same point notifies too.
    _pos = pos;
    positionListeners.Notify(&ITilePositionListener::OnTilePositionChanged);
}

void BaseTile::Move(const GridCell& cellPos)
{
    Move(GridPoint(static_cast<float>(cellPos.row), static_cast<float>(cellPos.col)));
}

void BaseTile::ChangeColor(int newColorId)
{
    _colorId = newColorId;
    colorListeners.Notify(&ITileColorListener::OnTileColorChanged);
}

void BaseTile::Release()
{
    // A released tile has forgotten its API, so the second release is
    // refused here with the API's own message.
    if (isInPool)
        throw M3Exception(_api ? M3SenderTitle(*_api) : M3SenderTitle("api"), "tile already released!");
    // Clear resets both pointers, so they are copied first for the ReleaseTile call.
    BaseMechApi* api = _api;
    BaseTilePool* pool = _parentPool;
    if (!api || !pool)
        throw M3Exception(*this, "tile was not created by a mech api!");
    Clear();
    api->ReleaseTile(*this, *pool);
}

GridCell BaseTile::NearestGridCell() const
{
    return {M3Math::Round(_pos.row), M3Math::Round(_pos.col)};
}

std::unique_ptr<BaseTileState> BaseTile::CreateSavedState()
{
    std::unique_ptr<BaseTileState> state = CreateState();
    SaveState(*state);
    return state;
}

void BaseTile::Clear()
{
    _id = 0;
    _parentMech = nullptr;
    _colorId = 0;
    isOnBoard = false;
    // A reissued tile must not tell the views of the tile it was before.
    positionListeners.Clear();
    colorListeners.Clear();
    _parentPool = nullptr;
    _api = nullptr;
}

void BaseTile::SaveState(BaseTileState& state)
{
    state.id = _id;
    state.parentMech = _parentMech;
    state.colorId = _colorId;
    state.isOnBoard = isOnBoard;
    state.pos = _pos;
    state.parentPool = _parentPool;
    state.api = _api;
}

void BaseTile::LoadState(const BaseTileState& state)
{
    _id = state.id;
    _parentMech = state.parentMech;
    _colorId = state.colorId;
    isOnBoard = state.isOnBoard;
    _pos = state.pos;
    _parentPool = state.parentPool;
    _api = state.api;
}

std::string BaseTile::ToString() const
{
    return FormatText(ColorName(_colorId));
}

std::string BaseTile::FormatText(const std::string& colorName) const
{
    // Tile 5 with the color name red at row 2, column 3.5 reads (id5,red,2.000,3.500).
    std::string text = "(id";
    text += std::to_string(_id);
    text += ',';
    text += colorName;
    text += ',';
    AppendFixed3(text, _pos.row);
    text += ',';
    AppendFixed3(text, _pos.col);
    text += ')';
    return text;
}

std::string BaseTile::ColorName(int colorId)
{
    if (colorId < 1)
        return "noColor";
    const BaseM3* engine = BaseM3::Instance();
    const BaseM3::ColorDescriptor* color = engine ? engine->FindColorById(colorId) : nullptr;
    // With no engine, or a color the engine does not find, id 7 gives color7.
    return color ? color->Name() : "color" + std::to_string(colorId);
}

std::unique_ptr<BaseTile> BaseTileState::CreateLoadedTile() const
{
    if (!parentPool)
        throw M3Exception("BaseTileState", "tile state without a pool!");
    std::unique_ptr<BaseTile> tile = parentPool->GetObjItem();
    // LoadState also sets the pool and api from the record; the pool is the one the tile was just
    // taken from, so a later Release names that same pool.
    tile->LoadState(*this);
    return tile;
}

} // namespace Norvellan::Match3Core
