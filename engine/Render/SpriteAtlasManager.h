#pragma once

#include "Core/Event.h"
#include "Render/SpriteAtlas.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// Late binding of sprite atlases: whatever draws from an atlas that is not
// loaded yet asks for it by name, and whoever holds the atlases answers
// through the callback, at once or later. Main thread only.
class SpriteAtlasManager {
public:
    using Answer = std::function<void(std::shared_ptr<const SpriteAtlas>)>;

    static Event<const std::string&, const Answer&>& AtlasRequested();
    static void RequestAtlas(const std::string& name, const Answer& answer) { AtlasRequested().Raise(name, answer); }
};

} // namespace Engine
