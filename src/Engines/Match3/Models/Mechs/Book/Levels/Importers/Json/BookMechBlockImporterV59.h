/*
 * Presents the parsed book block as the level data's own types, turning cell indices into grid
 * cells and a bookcase's two corners into a rectangle. Each enumeration builds a new list from the
 * block and leaves the block unchanged.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Book/Levels/IBookLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Book/Levels/Importers/Json/BookMechBlockDataV59.h"

#include <optional>

namespace Norvellan::Match3 {

class BookMechBlockImporterV59 final : public ElementBlockImporter<BookMechBlockDataV59>, public IBookLevelMechImporter {
public:
    BookMechBlockImporterV59() : ElementBlockImporter(MechId::BOOK, "BookMechBlockImporter") {}

    int GetMaxOnBoardBookCount() const override { return Data().maxBookOnBoard; }
    std::vector<BookLevelMech::Book> EnumerateBooks() const override
    {
        std::vector<BookLevelMech::Book> books;
        // A colour of 3 is passed on as 3, while 0 or a negative one becomes an empty optional,
        // which leaves the choice to the painter.
        for (const auto& data : Data().books)
            books.push_back({BoardArea().GetCellByIndex(data.p), data.c >= 1 ? std::optional<int>(data.c) : std::nullopt});
        return books;
    }
    std::vector<BookLevelMech::Bookcase> EnumerateBookcases() const override
    {
        std::vector<BookLevelMech::Bookcase> bookcases;
        for (const auto& data : Data().bookcases)
            bookcases.push_back(
                {Match3Core::GridRect(BoardArea().GetCellByIndex(data.p1), BoardArea().GetCellByIndex(data.p2)), data.g, data.c});
        return bookcases;
    }
    // Answers the interface's pure virtual with the base importer's title. The call must stay
    // qualified, as a plain one would call this override again without end.
    std::string GetM3SenderTitle() const override { return ElementBlockImporter::GetM3SenderTitle(); }
};

} // namespace Norvellan::Match3
