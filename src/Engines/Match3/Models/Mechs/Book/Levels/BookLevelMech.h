#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The bookcase element's level data: the books placed at the start and the
// bookcases with their groups and pre-filled slots, in level order.
class BookLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Book {
        Match3Core::GridCell Pos;
        // None: the painter colours it.
        std::optional<int> ColorId;
    };
    struct Bookcase {
        Match3Core::GridRect Rect;
        // 0: no group.
        int GroupId = 0;
        // Slots filled from the start.
        int BookCount = 0;
    };

    // Pre-filled slots draw generator colours: a level whose generators have
    // none fails (loading code 2).
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most books on the active page; below 1 there is no limit.
    int MaxBooksOnBoard = 0;
    std::vector<Book> Books;
    std::vector<Bookcase> Bookcases;
};

} // namespace Norvellan::Match3
