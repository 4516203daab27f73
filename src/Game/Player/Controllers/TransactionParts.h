#pragma once

#include <algorithm>
#include <vector>

namespace Norvellan::Game {

// Books a part the HUD delivered on the first open transaction with that id
// and closes the transaction once its parts add up. True when that closed the
// last open one: the displayed counts are then to take the real ones. A part
// of no open transaction books nothing.
template <typename TTransaction, typename TId, typename TPart>
bool BookTransactionPart(std::vector<TTransaction>& open, TId (TTransaction::*idOf)() const, TId id, const TPart& part)
{
    auto found = std::find_if(open.begin(), open.end(), [&](const TTransaction& t) { return (t.*idOf)() == id; });
    if (found == open.end())
        return false;
    found->DeductPart(part);
    if (!found->IsCompleted())
        return false;
    open.erase(found);
    return open.empty();
}

} // namespace Norvellan::Game
