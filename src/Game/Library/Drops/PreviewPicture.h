#pragma once

#include <string>

namespace Norvellan::Game {

// Where a reward's or a price's picture is taken from; the content layer
// resolves it to a sprite.
enum class EPreviewSource {
    MainUi,                // the main user-interface package, by name
    ShowroomUi,            // the showroom event's user-interface package, by name
    SeasonEventCurrency,   // the current season event's currency icon
    ShowroomEventCurrency, // the current showroom event's currency icon (none without that event)
    Package,               // a named package (a character skin's), by name
};

struct PreviewPicture {
    EPreviewSource source = EPreviewSource::MainUi;
    std::string name;
    std::string package; // for Package only

    bool operator==(const PreviewPicture&) const = default;
};

} // namespace Norvellan::Game
