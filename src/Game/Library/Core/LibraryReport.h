#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace Norvellan::Game {

class LibrariesData;

// A readable summary of a library document: its version text, where it came
// from, each section in list order with its item count, and whether it passes
// validation. The libraries are loaded from the document to check it, so it
// must outlive their use.
class LibraryReport {
public:
    // Whether the document loaded and passed validation.
    static bool Write(std::ostream& out, const std::shared_ptr<LibrariesData>& document, const std::string& source);
};

} // namespace Norvellan::Game
