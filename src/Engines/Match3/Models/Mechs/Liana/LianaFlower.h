#pragma once

#include "Engines/Match3/Models/Mechs/CellChain/CellChainLink.h"

namespace Norvellan::Match3 {

class Liana;

// One flower of a liana: its level is the hits it still takes.
class LianaFlower final : public CellChainLink<Liana> {
public:
    using CellChainLink::CellChainLink;

    int Level() const { return _value; }
    void SetLevel(int level) { _value = level; }
    // One level down; the first flower at 0 completes its liana.
    void DecrementLevel();
};

} // namespace Norvellan::Match3
