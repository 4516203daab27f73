#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The in-app web view, and the page hooks of the web build. This platform
// has neither: an address to open is logged and kept (OpenedUrls) for
// whoever looks, and the web build's hooks do nothing.
class WebView {
public:
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void ResetOpenedForTests();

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
