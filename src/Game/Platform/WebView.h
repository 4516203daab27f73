#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The in-app web view, and the page hooks of the web build. This platform
// has neither: a page goes to the system's browser (Engine::Platform, on a
// display), its address logged and kept (OpenedUrls); the web build's hooks
// do nothing.
class WebView {
public:
    // A web page (or mail link) from wherever it is named.
    static void OpenUrl(const std::string& url);
    // A page the game wrote itself, kept as its "file://" address; false
    // when nothing showed it (no display, or the system would not).
    static bool OpenLocalPage(const std::filesystem::path& page);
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
