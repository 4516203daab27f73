#pragma once

#include "CommonCore/Library/BaseLibraryList.h"

namespace Norvellan::Game {

// The forty libraries of the game's document, in the order loading, clearing
// and validation walk them. Created on first use and kept for the process.
class LibraryList : public Core::BaseLibraryList {
public:
    static LibraryList& Instance();

protected:
    // What a start or a win reads of the document, checked before it is kept:
    // the device's copy is read back later without a new check, so a fault
    // here would stop every later start. Sections looked up by id hold each
    // id once; the start's, the locations' and the decor skins' packages have
    // their records and files; every battle pass has a known type; levels
    // have a valid order, their hardness's reward record, and drops that can
    // be paid.
    bool TestDocument(Core::BaseLibrariesData& document) override;

private:
    LibraryList();
    static std::vector<std::unique_ptr<Core::BaseLibrary>> CreateLibraries();
};

} // namespace Norvellan::Game
