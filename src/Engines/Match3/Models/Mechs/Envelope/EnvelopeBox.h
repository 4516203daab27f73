#pragma once

#include <utility>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// One envelope box: a stack of coloured envelopes, the top one shown by the
// tile fixed in the box's cell.
class EnvelopeBox {
public:
    EnvelopeBox(int idx, BoardCell& cell, std::vector<int> envelopeColorIds)
        : idx(idx), cell(&cell), envelopeColorIds(std::move(envelopeColorIds)),
          initialEnvelopeCount(static_cast<int>(this->envelopeColorIds.size()))
    {
    }

    // Envelopes no hit has claimed yet: what a jet must still hit.
    int UnclaimedCount() const { return initialEnvelopeCount - hitCount; }

    // Position in the level's box list; keys the saved state.
    const int idx;
    BoardCell* cell;
    // Bottom first, top last; 0 only for an uncoloured top envelope.
    std::vector<int> envelopeColorIds;
    // Hits accepted so far; each schedules one removal.
    int hitCount = 0;
    int initialEnvelopeCount;
    // Round time in ms of the latest scheduled removal.
    int lastEnvelopeRemovalTime = 0;
    // Removals scheduled and not carried out yet.
    int tempProcessCount = 0;
};

} // namespace Norvellan::Match3
