#pragma once

#include "CommonCore/Library/BaseLibraryList.h"

namespace Norvellan::Game {

// The forty libraries of the game's document, in the order loading, clearing
// and validation walk them. Created on first use and kept for the process.
class LibraryList : public Core::BaseLibraryList {
public:
    static LibraryList& Instance();

protected:
    // The document has a location, and a record with a file of every package
    // the start loads and of every location's: without one the start would
    // wait for it for ever, also on the device's copy of the document. Every
    // level's hardness has its reward record.
    bool TestDocument(Core::BaseLibrariesData& document) override;

private:
    LibraryList();
    static std::vector<std::unique_ptr<Core::BaseLibrary>> CreateLibraries();
};

} // namespace Norvellan::Game
