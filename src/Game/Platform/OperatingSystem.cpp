#include "Game/Platform/OperatingSystem.h"

#include "Core/Log.h"
#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"

#include <cctype>
#include <string_view>

#include <unordered_map>

// Written by the build (cmake/VersionCode.cmake).
#include "QmVersionCode.h"

#ifndef QM_VERSION_CODE
#error "QM_VERSION_CODE is set by the build"
#endif
#ifndef QM_PROJECT_VERSION
#error "QM_PROJECT_VERSION is set by the build"
#endif

namespace Norvellan::Game {

namespace {

struct OperatingSystemOpened {
    std::vector<std::string> urls;
    int reviews = 0;
};

OperatingSystemOpened& OperatingSystemOpenedRecord()
{
    static OperatingSystemOpened opened;
    return opened;
}

bool OperatingSystemHostLabel(std::string_view label)
{
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
        return false;
    for (const char c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            return false;
    return true;
}

} // namespace

void OperatingSystem::OpenURL(const std::string& url)
{
    Engine::Log::Info("OperatingSystem: open URL " + url);
    OperatingSystemOpenedRecord().urls.push_back(url);
    Engine::Platform::OpenUrl(url);
}

const std::vector<std::string>& OperatingSystem::OpenedUrls() { return OperatingSystemOpenedRecord().urls; }

void OperatingSystem::RequestStoreReview()
{
    Engine::Log::Info("OperatingSystem: store review requested");
    ++OperatingSystemOpenedRecord().reviews;
}

int OperatingSystem::StoreReviewRequests() { return OperatingSystemOpenedRecord().reviews; }

void OperatingSystem::ResetOpenedForTests() { OperatingSystemOpenedRecord() = {}; }

bool OperatingSystem::IsPlainHttpsUrl(const std::string& url)
{
    constexpr std::string_view SCHEME = "https://";
    if (url.size() <= SCHEME.size() || url.compare(0, SCHEME.size(), SCHEME) != 0)
        return false;
    std::string_view rest = std::string_view(url).substr(SCHEME.size());
    // The query goes to the page as it stands: no shell reads the address.
    if (const std::size_t mark = rest.find('?'); mark != std::string_view::npos) {
        for (const char c : rest.substr(mark + 1))
            if (!std::isalnum(static_cast<unsigned char>(c))
                && std::string_view("-._~%=&+").find(c) == std::string_view::npos)
                return false;
        rest = rest.substr(0, mark);
    }
    const std::size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        if (!OperatingSystemHostLabel(host.substr(start, dot == std::string_view::npos ? dot : dot - start)))
            return false;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (slash == std::string_view::npos)
        return true;
    for (const char c : rest.substr(slash))
        if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("/-._~%").find(c) == std::string_view::npos)
            return false;
    return true;
}

bool OperatingSystem::IsStoreLink(const std::string& url)
{
    const std::string_view store = StoreScheme();
    return IsPlainHttpsUrl(url) || (!store.empty() && url.size() > store.size() && url.compare(0, store.size(), store) == 0);
}

std::string OperatingSystem::ExternalPlatformName() { return "n/a"; }

std::string OperatingSystem::VersionCode() { return QM_VERSION_CODE; }

std::string OperatingSystem::GameVersion() { return std::string(QM_PROJECT_VERSION) + "." + VersionCode(); }

bool OperatingSystem::IsGooglePlayGamesPC()
{
    const Engine::Platform::Runtime& runtime = Engine::Platform::CurrentRuntime();
    return runtime.platform == Engine::Platform::RuntimePlatform::Android && runtime.googlePlayGamesPC;
}

bool OperatingSystem::IsChromeOS()
{
    const Engine::Platform::Runtime& runtime = Engine::Platform::CurrentRuntime();
    return runtime.platform == Engine::Platform::RuntimePlatform::Android && runtime.chromeOS;
}

bool OperatingSystem::IsIPhonePlayer()
{
    return Engine::Platform::CurrentRuntime().platform == Engine::Platform::RuntimePlatform::IPhonePlayer;
}

bool OperatingSystem::IsOSXPlayer()
{
    return Engine::Platform::CurrentRuntime().platform == Engine::Platform::RuntimePlatform::OSXPlayer;
}

bool OperatingSystem::IsWebPlayer()
{
    return Engine::Platform::CurrentRuntime().platform == Engine::Platform::RuntimePlatform::WebGLPlayer;
}

bool OperatingSystem::IsWindowsStorePlayer()
{
    using Engine::Platform::RuntimePlatform;
    const RuntimePlatform platform = Engine::Platform::CurrentRuntime().platform;
    return platform == RuntimePlatform::WSAPlayerX86 || platform == RuntimePlatform::WSAPlayerX64
        || platform == RuntimePlatform::WSAPlayerARM;
}

std::string OperatingSystem::DeviceModel() { return Engine::Platform::DeviceModel(); }

std::string OperatingSystem::SystemLanguage() { return Engine::Platform::SystemLanguage(); }

std::string OperatingSystem::SystemLanguageName()
{
    // The names the rule lists use for the device language.
    static const std::unordered_map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
        {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
        {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
    };
    const auto found = names.find(SystemLanguage());
    return found == names.end() ? std::string() : found->second;
}

std::int32_t OperatingSystem::SdkVersion() { return 0; }

std::int32_t OperatingSystem::SystemMemorySize() { return Engine::Platform::SystemMemorySize(); }

} // namespace Norvellan::Game
