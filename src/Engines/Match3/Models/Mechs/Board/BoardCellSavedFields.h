#pragma once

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

// The fields of a BoardCell that a round snapshot keeps: a cell and its
// record both carry them, so saving and restoring is one assignment. Element
// slots hold references; each element's own state is saved by its mech.
struct BoardCellSavedFields {
    int tileFixLockCount = 0;
    int tileMovingLockCount = 0;
    int matchingLockCount = 0;
    // Round time in ms of the last match at the cell.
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
