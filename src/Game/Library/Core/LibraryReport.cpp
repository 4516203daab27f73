/*
 * Loads the process-wide library list from the given document, then writes a text summary of it
 * and a closing verdict. A failed load is caught and held back, so the version and section lines
 * are still written before it is reported. The verdict stops at the first trouble: load, then
 * absent sections, then validation.
 */
#include "Game/Library/Core/LibraryReport.h"

#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace Norvellan::Game {

bool LibraryReport::Write(std::ostream& out, const std::shared_ptr<LibrariesData>& document, const std::string& source)
{
    LibraryList& list = LibraryList::Instance();
    bool loaded = true;
    std::string failure;
    try {
        list.ClearData();
        list.LoadData(*document);
    } catch (const std::exception& error) {
        loaded = false;
        failure = error.what();
    }

    out << "version: " << GameLibraryController::GetVersionForShow(document.get()) << '\n' << "source: " << source << '\n' << "sections:\n";
    const nlohmann::json tree = nlohmann::json::parse(document->ToJson());
    for (const auto& library : list.Items()) {
        const nlohmann::json& section = tree[library->Name()];
        out << "  " << library->Name() << ' ';
        if (section.is_array())
            out << section.size() << '\n';
        else
            out << "record\n";
    }
    if (!loaded) {
        out << "valid: no (load failed: " << failure << ")\n";
        return false;
    }
    // Validation runs only on a document that loaded with no section absent; the names are listed
    // so the reader sees which are lacking.
    if (!document->absentSections.empty()) {
        out << "valid: no (sections absent:";
        for (const std::string& name : document->absentSections)
            out << ' ' << name;
        out << ")\n";
        return false;
    }
    const bool valid = list.IsDataValid(*document, true);
    out << "valid: " << (valid ? "yes" : "no") << '\n';
    return valid;
}

} // namespace Norvellan::Game
