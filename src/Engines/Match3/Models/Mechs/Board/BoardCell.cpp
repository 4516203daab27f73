#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCellState.h"

namespace Norvellan::Match3 {

namespace {

// The saved fields, once for both directions: a cell and its record use the
// same names.
template <class TTo, class TFrom>
void CopySavedFields(TTo& to, const TFrom& from)
{
    to.tileFixLockCount = from.tileFixLockCount;
    to.tileMovingLockCount = from.tileMovingLockCount;
    to.matchingLockCount = from.matchingLockCount;
    to.lastMatchStamp = from.lastMatchStamp;
    to.iceElement = from.iceElement;
    to.box = from.box;
    to.donutBox = from.donutBox;
    to.donutBoxHitCount = from.donutBoxHitCount;
    to.hasParquet = from.hasParquet;
    to.hasHollow = from.hasHollow;
    to.gift = from.gift;
    to.shelf = from.shelf;
    to.envelopeBox = from.envelopeBox;
    to.ruler = from.ruler;
    to.blanket = from.blanket;
    to.blanketButton = from.blanketButton;
    to.chainElement = from.chainElement;
    to.tv = from.tv;
    to.tvHitCount = from.tvHitCount;
    to.iceCreamStand = from.iceCreamStand;
    to.iceCreamHitCount = from.iceCreamHitCount;
    to.lollipopBox = from.lollipopBox;
    to.wallpaper = from.wallpaper;
    to.popcorn = from.popcorn;
    to.bookcase = from.bookcase;
    to.camera = from.camera;
    to.bulbStandSlot = from.bulbStandSlot;
    to.aquarium = from.aquarium;
    to.sculpt = from.sculpt;
    to.lianaFlower = from.lianaFlower;
    to.ticket = from.ticket;
    to.towel = from.towel;
    to.hydrant = from.hydrant;
    to.safe = from.safe;
    to.safeHitCount = from.safeHitCount;
    to.grassSack = from.grassSack;
    to.iceBlockElement = from.iceBlockElement;
    to.hasJam = from.hasJam;
    to.colorBox = from.colorBox;
}

} // namespace

void BoardCell::PerformSaveState(Match3Core::BaseBoardCellState& state)
{
    CopySavedFields(dynamic_cast<BoardCellState&>(state), *this);
}

void BoardCell::PerformLoadState(const Match3Core::BaseBoardCellState& state)
{
    CopySavedFields(*this, dynamic_cast<const BoardCellState&>(state));
    spreadableElement = nullptr;
    grassElement = nullptr;
}

} // namespace Norvellan::Match3
