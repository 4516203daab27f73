#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The bookcases and their books: in a level with a "book" block of version
// 59. A round holds at most one book goal.
class BookMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // A bookcase's size in cells.
    static constexpr int MIN_BOOKCASE_WIDTH = 2;
    static constexpr int MIN_BOOKCASE_HEIGHT = 2;
    static constexpr int MAX_BOOKCASE_WIDTH = 3;
    static constexpr int MAX_BOOKCASE_HEIGHT = 3;

    BookMechDescriptor() : MechDescriptor(MechId::BOOK) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 59; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
