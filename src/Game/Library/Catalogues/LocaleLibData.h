#pragma once

#include "CommonCore/Library/BaseLibData.h"
#include "Game/Library/Catalogues/LocaleRecords.h"
#include "Json/Json.h"

namespace Norvellan::Game {

// The "locale" section: the texts of one language in five trees of records.
// A text may hold composite-format placeholders that its reader fills.
class LocaleLibData : public Core::BaseLibData {
public:
    Locale::WindowsLocale windows;
    Locale::PanelsLocale panels;
    Locale::OverlaysLocale overlays;
    Locale::PopupLocale popup;
    Locale::SharedLocale shared;
};
QM_JSON_RECORD(LocaleLibData)

} // namespace Norvellan::Game
