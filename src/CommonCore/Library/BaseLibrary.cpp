#include "CommonCore/Library/BaseLibrary.h"

#include "CommonCore/Library/BaseLibrariesData.h"
#include "CommonCore/Library/LibraryException.h"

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

bool BaseLibrary::TestDataValidity(BaseLibrariesData& document)
{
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
