#pragma once

#include <set>

namespace Norvellan::Match3 {

// The hit sources that have damaged an object since the board last came to
// rest: one match or one booster wave crossing several of its cells counts
// once. Source 0 (hits without a source) always passes and is not kept.
class HitSourceFilter {
public:
    bool Allows(int sourceId)
    {
        if (sourceId == 0)
            return true;
        return _sourceIds.insert(sourceId).second;
    }
    void Clear() { _sourceIds.clear(); }

private:
    std::set<int> _sourceIds;
};

} // namespace Norvellan::Match3
