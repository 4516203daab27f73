#pragma once

namespace Norvellan::Match3 {

// What the turn level data reads from the turn block's importer.
class ITurnLevelMechImporter {
public:
    virtual ~ITurnLevelMechImporter() = default;
    virtual int GetTurnCount() const = 0;
};

} // namespace Norvellan::Match3
