/*
 * Passes each call on to the libraries in the order Fill received them; an exception from one ends
 * the walk, and the libraries after it stay untouched.
 */
#include "CommonCore/Library/BaseLibraryList.h"

namespace Norvellan::Core {

void BaseLibraryList::LoadData(BaseLibrariesData& document)
{
    for (const auto& library : _items)
        library->Load(document);
}

void BaseLibraryList::ClearData()
{
    for (const auto& library : _items)
        library->Clear();
}

bool BaseLibraryList::IsDataValid(BaseLibrariesData& document, bool)
{
    for (const auto& library : _items)
        if (!library->TestDataValidity(document))
            return false;
    return TestDocument(document);
}

} // namespace Norvellan::Core
