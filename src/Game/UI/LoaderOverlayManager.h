#pragma once

#include "Scene/Object.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The loader curtain over the whole screen between scenes: it fades in to
// close (CloseLoader) and out to open again (OpenLoader). Made on first use
// on the upper UI layer. This build shows no advert behind it.
class LoaderOverlayManager {
public:
    using Done = std::function<void()>;
    enum class EClosePlace { Transition = 0, Start = 1, Restart = 2, Win = 3, Lose = 4 };

    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr const char* LOADER_NAME = "LoaderOverlay";

    // Made on first use, on the game UI controller's upper layer (none: a
    // curtain that is never drawn).
    static LoaderOverlayManager& Instance();
    static bool IsInitialized();
    // Releases the instance and its curtain.
    static void Dispose();

    // Fades the curtain in and locks the windows' dimmer; onDone once it covers.
    void CloseLoader(EClosePlace place, Done onDone);
    // Fades it out and unlocks the dimmer; onDone once it is gone.
    void OpenLoader(Done onDone);

    // The curtain covers the screen or is on its way.
    bool LoaderCovers() const;
    std::optional<EClosePlace> LastClosePlace() const { return _closePlace; }
    Engine::Image* Loader() const { return _loader.Get(); }

private:
    explicit LoaderOverlayManager(Engine::Transform* layer);

    Engine::Ref<Engine::Image> _loader;
    std::optional<EClosePlace> _closePlace;
};

} // namespace Norvellan::Game
