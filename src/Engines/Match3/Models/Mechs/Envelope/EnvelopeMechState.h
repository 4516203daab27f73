#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class EnvelopeBox;

// The envelopes' snapshot: the list's order and, per box index, its cell,
// envelopes and hits. A snapshot is taken only with nothing scheduled, so
// no removal is pending.
class EnvelopeMechState final : public Match3Core::BaseMechState {
public:
    struct EnvelopeBoxState {
        BoardCell* cell = nullptr;
        std::vector<int> envelopeColorIds;
        int hitCount = 0;
        int lastEnvelopeRemovalTime = 0;
    };
    std::vector<EnvelopeBox*> boxes;
    std::vector<EnvelopeBoxState> boxStatesByIdx;
};

} // namespace Norvellan::Match3
