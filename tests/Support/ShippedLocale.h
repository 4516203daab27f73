#pragma once

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Support/ShippedLibrarySource.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace TestSupport {

// The shipped texts of a language ("en", "de") in the locale library, as a
// language switch loads them. The library reads the returned document, so
// it must outlive the texts' use.
inline std::shared_ptr<Norvellan::Game::LibrariesData> LoadShippedLocale(const std::string& code)
{
    auto texts = Norvellan::Game::LibrariesData::FromJson(ShippedLibrarySource(code));
    Norvellan::Game::LocaleLibrary* locale = Norvellan::Game::LocaleLibrary::Instance();
    if (!texts || !locale)
        throw std::runtime_error("the shipped texts of \"" + code + "\" cannot be loaded");
    locale->Clear();
    locale->Load(*texts);
    return texts;
}

} // namespace TestSupport
