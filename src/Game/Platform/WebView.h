#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The page hooks of the web build. This is not the web build: every call
// does nothing.
class WebView {
public:
    struct WebGl {
        static void RegisterScreenshotCallback(const std::function<void()>&) {}
        static void UnregisterScreenshotCallback(const std::function<void()>&) {}
        static void RegisterVisibilityChangeEvent(const std::function<void(bool)>&) {}
        static void UnregisterVisibilityChangeEvent(const std::function<void(bool)>&) {}
        static void GetDump(const std::vector<std::uint8_t>&, const std::string&) {}
        static void RestoreCanvasSize() {}
        static void StopRestoreCanvasCoroutine() {}
    };
};

} // namespace Norvellan::Game
