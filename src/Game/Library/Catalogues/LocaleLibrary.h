#pragma once

#include "CommonCore/Library/BaseSingleDataLibrary.h"
#include "Game/Library/Catalogues/LocaleLibData.h"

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

protected:
    void OnLoaded() override { _locale = Data(); }
    void OnClear() override { _locale = nullptr; }

private:
    const LocaleLibData* _locale = nullptr;
};

} // namespace Norvellan::Game
