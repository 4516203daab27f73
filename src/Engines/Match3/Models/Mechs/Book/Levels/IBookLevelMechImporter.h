#pragma once

#include "Engines/Match3/Models/Mechs/Book/Levels/BookLevelMech.h"

#include <string>
#include <vector>

namespace Norvellan::Match3 {

// What the bookcase level data reads from its block importer.
class IBookLevelMechImporter {
public:
    virtual ~IBookLevelMechImporter() = default;
    virtual int GetMaxOnBoardBookCount() const = 0;
    virtual std::vector<BookLevelMech::Book> EnumerateBooks() const = 0;
    virtual std::vector<BookLevelMech::Bookcase> EnumerateBookcases() const = 0;
    // The importer's name for messages ("BookMechBlockImporterV59").
    virtual std::string GetM3SenderTitle() const = 0;
};

} // namespace Norvellan::Match3
