/*
 * Pulls the bookcase level data out of the block importer into plain lists and refuses a level
 * whose pre-filled slots could get no colour. Dispose empties the same lists again.
 */
#include "Engines/Match3/Models/Mechs/Book/Levels/BookLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Book/Levels/IBookLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void BookLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IBookLevelMechImporter>(MechId::BOOK);
    MaxBooksOnBoard = blockImporter.GetMaxOnBoardBookCount();
    // Entries are appended to what is already there, so a second Import without Dispose in between
    // would double them.
    for (const Book& book : blockImporter.EnumerateBooks())
        Books.push_back(book);
    for (const Bookcase& bookcase : blockImporter.EnumerateBookcases())
        Bookcases.push_back(bookcase);
    const bool drawsColor =
        std::any_of(Bookcases.begin(), Bookcases.end(), [](const Bookcase& bookcase) { return bookcase.BookCount > 0; });
    // The generator importer is asked only when some bookcase has a BookCount above 0; a level
    // with empty bookcases alone loads without generator colours.
    if (drawsColor && importer.GetMech<IGeneratorLevelMechImporter>(MechId::GENERATOR).EnumerateGeneratableColorIds().empty())
        throw Match3Core::M3Exception(blockImporter.GetM3SenderTitle(),
                                      "Pre-filled book slots need a generator colour, and there is none!", {}, 2);
}

void BookLevelMech::Dispose()
{
    MaxBooksOnBoard = 0;
    Books.clear();
    Bookcases.clear();
}

} // namespace Norvellan::Match3
