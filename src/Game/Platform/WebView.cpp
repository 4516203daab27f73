#include "Game/Platform/WebView.h"

#include "Core/Log.h"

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
}

const std::vector<std::string>& WebView::OpenedUrls() { return WebViewOpened(); }

void WebView::ResetOpenedForTests() { WebViewOpened().clear(); }

} // namespace Norvellan::Game
