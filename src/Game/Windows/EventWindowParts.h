#pragma once

#include <string>

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class PlaceholderWindow;

// The parts of the placeholder windows that have transitions of their own:
// the with-image offer, the live events' windows and the battle pass window. Build puts the parts
// and their start and finish points on the window, adds the transition and
// has the window call it when it loads, shows and hides.
class EventWindowParts {
public:
    EventWindowParts() = delete;

    // The head's and items' animators in the UI package.
    static constexpr const char* HEAD_ANIMATOR = "EventWindowHeadAnimator";
    // The window's own pop, which scales only its frame: the parts move
    // between points on the window, so the window itself keeps its size.
    static constexpr const char* WINDOW_ANIMATOR = "EventWindowAnimator";
    static constexpr const char* WITH_IMAGE_ITEM_ANIMATOR = "WithImageItemAnimator";
    static constexpr const char* WITH_IMAGE_PICTURE_ANIMATOR = "WithImagePictureAnimator";
    // A tile for each part the offer sells: a pair's two bank items and its
    // market item.
    static constexpr int WITH_IMAGE_ITEM_COUNT = 3;
    // The regular pass's window, whose bar plays the stage unlock.
    static constexpr const char* BATTLE_PASS_WINDOW = "BattlePassWindow";

    // Whether the window of that name has such parts (and now has them).
    static bool Build(const std::string& windowName, PlaceholderWindow& window, Core::IAssetFactory* ui);
};

} // namespace Norvellan::Game
