#pragma once

#include "CommonCore/Library/BaseSingleDataLibrary.h"
#include "Game/Library/Catalogues/LocaleLibData.h"

#include <string>
#include <string_view>

namespace Norvellan::Game {

// The texts of the current language.
class LocaleLibrary : public Core::BaseSingleDataLibrary<LocaleLibrary, LocaleLibData> {
public:
    static constexpr const char* NAME = "locale";

    LocaleLibrary()
        : BaseSingleDataLibrary(NAME)
    {
    }

    // Null before the first load and after a clear.
    const LocaleLibData* Locale() const { return _locale; }

    // The current language's texts; all empty before the library loads.
    static const LocaleLibData& Texts()
    {
        static const LocaleLibData none;
        const LocaleLibrary* library = Instance();
        const LocaleLibData* locale = library ? library->Locale() : nullptr;
        return locale ? *locale : none;
    }
    // text, or fallback where the language leaves it empty.
    static std::string Or(const std::string& text, std::string_view fallback)
    {
        return text.empty() ? std::string(fallback) : text;
    }

protected:
    void OnLoaded() override { _locale = Data(); }
    void OnClear() override { _locale = nullptr; }

private:
    const LocaleLibData* _locale = nullptr;
};

} // namespace Norvellan::Game
