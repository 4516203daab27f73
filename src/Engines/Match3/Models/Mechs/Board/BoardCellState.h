#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"

namespace Norvellan::Match3 {

// A BoardCell's record in a round snapshot: the saved fields, by the same
// names. Element slots hold references; each element's own state is saved by
// its mech.
class BoardCellState : public Match3Core::BaseBoardCellState {
public:
    int tileFixLockCount = 0;
    int tileMovingLockCount = 0;
    int matchingLockCount = 0;
    int lastMatchStamp = 0;
    IceElement* iceElement = nullptr;
    BaseBox* box = nullptr;
    DonutBox* donutBox = nullptr;
    int donutBoxHitCount = 0;
    bool hasParquet = false;
    bool hasHollow = false;
    Gift* gift = nullptr;
    Shelf* shelf = nullptr;
    EnvelopeBox* envelopeBox = nullptr;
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
    GrassSack* grassSack = nullptr;
    IceBlockElement* iceBlockElement = nullptr;
    bool hasJam = false;
    BaseBox* colorBox = nullptr;
};

} // namespace Norvellan::Match3
