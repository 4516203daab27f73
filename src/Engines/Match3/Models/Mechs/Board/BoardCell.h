#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseTypedBoardCell.h"

namespace Norvellan::Match3 {

// The element kinds a cell has a slot for; their mechs own them.
class Aquarium;
class BaseBox;
class Blanket;
class Bookcase;
class BulbStandSlot;
class Button;
class Camera;
class ChainElement;
class DonutBox;
class EnvelopeBox;
class Gift;
class GrassElement;
class GrassSack;
class GravityCell;
class Hydrant;
class IceBlockElement;
class IceCreamStand;
class IceElement;
class JetCell;
class LianaFlower;
class LollipopBox;
class Popcorn;
class Ruler;
class Safe;
class Sculpt;
class Shelf;
class SpreadableElement;
class TicketTapeTicket;
class Towel;
class Tv;
class Wallpaper;

class BoardCellState;

// The match-3 cell: the meeting place of all board elements. One slot per
// element kind, filled and cleared by the element mechs; the rules keep their
// per-cell data here too. The slots only refer to the elements.
class BoardCell : public Match3Core::BaseTypedBoardCell<BoardCell, Tile> {
public:
    explicit BoardCell(const Match3Core::GridCell& pos) : BaseTypedBoardCell(pos) {}

    int tileFixLockCount = 0;
    int tileMovingLockCount = 0;
    int matchingLockCount = 0;
    GravityCell* gravityCell = nullptr;
    // Round time in ms of the last match at the cell.
    int lastMatchStamp = 0;
    int matchMark = 0;
    int matchMark2 = 0;
    JetCell* jetCell = nullptr;
    // The cell takes in guided tiles (keys, ducks) that reach it.
    bool isGuidableTileReceiver = false;
    IceElement* iceElement = nullptr;
    BaseBox* box = nullptr;
    bool boxTileRevealInProgress = false;
    DonutBox* donutBox = nullptr;
    int donutBoxHitCount = 0;
    bool hasParquet = false;
    bool hasHollow = false;
    Gift* gift = nullptr;
    Shelf* shelf = nullptr;
    EnvelopeBox* envelopeBox = nullptr;
    // Not saved: cleared when a state is loaded.
    SpreadableElement* spreadableElement = nullptr;
    Ruler* ruler = nullptr;
    Blanket* blanket = nullptr;
    Button* blanketButton = nullptr;
    ChainElement* chainElement = nullptr;
    Tv* tv = nullptr;
    int tvHitCount = 0;
    IceCreamStand* iceCreamStand = nullptr;
    int iceCreamHitCount = 0;
    LollipopBox* lollipopBox = nullptr;
    Wallpaper* wallpaper = nullptr;
    Popcorn* popcorn = nullptr;
    Bookcase* bookcase = nullptr;
    Camera* camera = nullptr;
    BulbStandSlot* bulbStandSlot = nullptr;
    Aquarium* aquarium = nullptr;
    Sculpt* sculpt = nullptr;
    LianaFlower* lianaFlower = nullptr;
    TicketTapeTicket* ticket = nullptr;
    Towel* towel = nullptr;
    Hydrant* hydrant = nullptr;
    Safe* safe = nullptr;
    int safeHitCount = 0;
    // Not saved: cleared when a state is loaded.
    GrassElement* grassElement = nullptr;
    GrassSack* grassSack = nullptr;
    IceBlockElement* iceBlockElement = nullptr;
    bool hasJam = false;
    int nestingCatProcessCount = 0;
    BaseBox* colorBox = nullptr;

protected:
    void PerformSaveState(Match3Core::BaseBoardCellState& state) override;
    void PerformLoadState(const Match3Core::BaseBoardCellState& state) override;
};

} // namespace Norvellan::Match3
