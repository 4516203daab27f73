/*
 * Logs an address, appends it to one list shared by the whole process, then hands it to the
 * engine's platform opener. The list records requests, not successes: a local page stays in it
 * even when the opener returns false.
 */
#include "Game/Platform/WebView.h"

#include "Core/Log.h"
#include "Platform/UrlOpener.h"

namespace Norvellan::Game {

namespace {

std::vector<std::string>& WebViewOpened()
{
    static std::vector<std::string> urls;
    return urls;
}

} // namespace

void WebView::OpenUrl(const std::string& url)
{
    Engine::Log::Info("WebView: open " + url);
    WebViewOpened().push_back(url);
    Engine::Platform::OpenUrl(url);
}

bool WebView::OpenLocalPage(const std::filesystem::path& page)
{
    const std::string url = "file://" + page.string();
    Engine::Log::Info("WebView: open " + url);
    WebViewOpened().push_back(url);
    return Engine::Platform::OpenLocalPage(page);
}

const std::vector<std::string>& WebView::OpenedUrls() { return WebViewOpened(); }

void WebView::ResetOpenedForTests() { WebViewOpened().clear(); }

} // namespace Norvellan::Game
