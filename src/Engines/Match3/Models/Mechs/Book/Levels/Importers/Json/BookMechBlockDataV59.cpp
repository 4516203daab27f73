/*
 * Reads the book block's JSON into plain structs, then checks the placement of what was read.
 * ReadJsonText must come first, since Check looks only at the stored lists. Cells stay as board
 * indices here; the importer turns them into grid cells later.
 */
#include "Engines/Match3/Models/Mechs/Book/Levels/Importers/Json/BookMechBlockDataV59.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"
#include "Engines/Match3/Models/Mechs/Book/BookMechDescriptor.h"

namespace Norvellan::Match3 {

void BookMechBlockDataV59::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxBookOnBoard", maxBookOnBoard);
    BlockJsonFields::ReadObjects(object, "books", books, [](const nlohmann::json& element, BookData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "c", item.c);
    });
    BlockJsonFields::ReadObjects(object, "bookcases", bookcases, [](const nlohmann::json& element, BookcaseData& item) {
        Json::Read(element, "p1", item.p1);
        Json::Read(element, "p2", item.p2);
        Json::Read(element, "g", item.g);
        Json::Read(element, "c", item.c);
    });
}

// One cell tracker serves both loops, so a book on a bookcase's cell is caught as well as two
// books or two bookcases that overlap.
void BookMechBlockDataV59::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    BlockObjectCells cells(importerName, boardArea);
    for (const BookcaseData& bookcase : bookcases) {
        const Match3Core::GridRect rect(cells.CellOf("Bookcase", bookcase.p1), cells.CellOf("Bookcase", bookcase.p2));
        // Rows and columns are tested apart: 2 x 3 and 3 x 3 pass, while 1 x 3 fails on its height
        // and 2 x 4 on its width.
        if (rect.rowCount < BookMechDescriptor::MIN_BOOKCASE_HEIGHT || rect.rowCount > BookMechDescriptor::MAX_BOOKCASE_HEIGHT
            || rect.colCount < BookMechDescriptor::MIN_BOOKCASE_WIDTH || rect.colCount > BookMechDescriptor::MAX_BOOKCASE_WIDTH)
            cells.Fail("Bookcase " + rect.ToString() + " is not 2 to 3 cells high and wide!");
        // The size is checked before the claim, so a bookcase of wrong size is reported as such
        // and not as an overlap.
        cells.Claim("Bookcase", rect);
    }
    for (const BookData& book : books) {
        cells.Claim("Book", cells.CellOf("Book", book.p));
        CheckBlockColorId(importerName, "Book", book.c);
    }
}

} // namespace Norvellan::Match3
