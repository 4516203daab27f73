#pragma once

#include "Engines/Match3/Models/Mechs/IceCream/Levels/IceCreamLevelMech.h"
#include "Engines/Match3/Models/Mechs/SquareObject/SquareObject.h"

#include <vector>

namespace Norvellan::Match3 {

class Hit;
class MechApi;

// A stand's round state record: each socket's fill and the filled count.
struct IceCreamStandState {
    std::vector<bool> socketIsFilledValues;
    int filledSocketCount = 0;
};

// A 2x2 ice-cream stand of 4 to 6 sockets, each filled with an ice cream of
// a tile colour. A strong hit throws out a random filled one, a weak hit the
// first of its colour; a socket keeps the source that emptied it, and that
// source empties no other socket of the stand.
class IceCreamStand final
    : public SquareObject<IceCreamStand, &BoardCellSavedFields::iceCreamStand, &BoardCellSavedFields::iceCreamHitCount> {
public:
    struct Socket {
        int colorId = 0;
        bool isFilled = true;
        // 0 while filled, and for one emptied without a source.
        int hitSourceId = 0;
    };

    // Claims the cells, draws the open sockets' colours (one draw each, in
    // socket order), then spreads the sockets over the cells' weights.
    IceCreamStand(const IceCreamLevelMech::IceCreamStand& levelStand, MechApi& api,
                  const std::vector<int>& generatableColorIds, int idx);

    bool HasFilledSlots() const { return _filledSocketCount > 0; }
    int FilledSocketCount() const { return _filledSocketCount; }
    // The socket emptied, or null; without a hit (the progression) a random one.
    Socket* TryReactOnHit(const Hit* hit);
    void SaveState(IceCreamStandState& state) const;
    void LoadState(const IceCreamStandState& state);

    std::vector<Socket> Sockets;

private:
    Socket* TryClearSocket(const Hit& hit);
    Socket* TryClearRandomSocket(const Hit* hit);
    Socket& Empty(Socket& socket, int hitSourceId);

    MechApi& _api;
    int _filledSocketCount = 0;
};

} // namespace Norvellan::Match3
