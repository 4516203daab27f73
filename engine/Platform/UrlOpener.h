#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine::Platform {

// The system's handler for links: the browser for a web page, the mail app
// for "mailto:". Only those kinds go out, whatever names them (a link may
// come from the game server's library): another scheme could start any
// program the desktop has registered for it. False when the link is of
// another kind or this run has no handler (headless, no display).
bool OpenUrl(const std::string& url);
// A page the game wrote itself, opened by the same handler as a "file://"
// link; false when the file is missing or there is no handler.
bool OpenLocalPage(const std::filesystem::path& page);

// Gets the link to hand on; true when it went. The window host sets one
// while a real display shows it; tests set their own. Main thread.
using UrlHandler = std::function<bool(const std::string& url)>;
void SetUrlHandler(UrlHandler handler);

} // namespace Engine::Platform
