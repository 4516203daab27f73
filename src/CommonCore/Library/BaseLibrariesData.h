#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Core {

// The library document: one member per section besides these values.
class BaseLibrariesData {
public:
    virtual ~BaseLibrariesData() = default;

    std::string version;
    std::string checksum;

    // The section member named exactly so, as a pointer to the member
    // (std::vector<Item>* for a list section, Record* for a single record);
    // empty when the document has no such member.
    virtual std::any FindSection(std::string_view name) = 0;

    // The sections the document's text did not hold, filled by its reader.
    // Such a section loads as an empty library, so a document that lacks one
    // is not valid (BaseLibrary::TestDataValidity).
    std::vector<std::string> absentSections;

    bool HasSection(std::string_view name) const;
};

} // namespace Norvellan::Core
