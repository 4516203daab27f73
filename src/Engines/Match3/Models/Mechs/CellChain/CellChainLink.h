#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// One link of a chain: the cell it covers in place of a tile, its place in
// the chain and its value (a bulb's light, a flower's level).
template <class TChain>
class CellChainLink {
public:
    CellChainLink(TChain& parentChain, BoardCell& cell, int index, int value)
        : ParentChain(parentChain), Cell(cell), Index(index), _value(value)
    {
    }
    virtual ~CellChainLink() = default;

    int Value() const { return _value; }
    void LoadValue(int value) { _value = value; }

    TChain& ParentChain;
    BoardCell& Cell;
    const int Index;

protected:
    int _value;
};

} // namespace Norvellan::Match3
