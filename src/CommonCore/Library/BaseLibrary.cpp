#include "CommonCore/Library/BaseLibrary.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BaseLibrariesData.h"
#include "CommonCore/Library/LibraryException.h"

#include <algorithm>

namespace Norvellan::Core {

void BaseLibrary::Load(BaseLibrariesData& document)
{
    OnClear();
    PerformRawDataClear();
    PerformLoadRawData(GetLibraryRawData(document));
    OnLoaded();
}

void BaseLibrary::Clear()
{
    OnClear();
    PerformRawDataClear();
}

bool BaseLibrariesData::HasSection(std::string_view name) const
{
    return std::find(absentSections.begin(), absentSections.end(), name) == absentSections.end();
}

bool BaseLibrary::TestDataValidity(BaseLibrariesData& document)
{
    // Taken, a document without the section would leave this library empty
    // (no packages, no control values: the game would not start), whether
    // or not the library checks its items.
    if (!document.HasSection(_name)) {
        Debug::LogError("field '" + _name + "' is not found in data!");
        return false;
    }
    if (!SupportsValidation())
        return true;
    return PerformTestDataValidity(GetLibraryRawData(document));
}

std::any BaseLibrary::GetLibraryRawData(BaseLibrariesData& document) const
{
    std::any raw = document.FindSection(_name);
    if (!raw.has_value())
        throw LibraryException("field '" + _name + "' is not found in data!");
    return raw;
}

bool BaseLibrary::PerformTestDataValidity(const std::any&)
{
    throw LibraryException("PerformTestDataValidity is not implemented in library '" + _name + "'");
}

} // namespace Norvellan::Core
