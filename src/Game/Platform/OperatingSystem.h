#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The device and platform facade of the game.
class OperatingSystem {
public:
    // The platform name the server is told: "and" on Android, "n/a" here.
    static std::string ExternalPlatformName();
    // The build's version code, decimal text (a build setting).
    static std::string VersionCode();
    // The project version, ".", and the version code: "0.1.0.1".
    static std::string GameVersion();
    static std::string DeviceModel();
    // The device language as an ISO 639 code; empty when unknown.
    static std::string SystemLanguage();
    // The device language's English name ("English", "Russian"); empty when unknown.
    static std::string SystemLanguageName();
    // The OS SDK level; 0 where the OS has none (every build but Android).
    static std::int32_t SdkVersion();
    // Physical memory in megabytes; 0 when unknown.
    static std::int32_t SystemMemorySize();
    // Desktop stores of a mobile build; neither is this platform.
    static bool IsGooglePlayGamesPC();
    static bool IsChromeOS();
    // The players whose windows differ (Engine::Platform::CurrentRuntime).
    static bool IsIPhonePlayer();
    static bool IsOSXPlayer();
    static bool IsWebPlayer();
    // x86, x64 or ARM.
    static bool IsWindowsStorePlayer();

    // The system's URL handler (Engine::Platform::OpenUrl: a web or mail
    // link, on a display); the address is also logged and kept (OpenedUrls).
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    // The store's in-app review prompt; this platform has none and only counts the requests.
    static void RequestStoreReview();
    static int StoreReviewRequests();
    static void ResetOpenedForTests();
    // "https://", a plain host (letters, digits, hyphens, dot-separated
    // labels), an optional path of plain characters and an optional query
    // of plain characters, "=" and "&" (a store page's "?id=..."): no user,
    // port or fragment.
    static bool IsPlainHttpsUrl(const std::string& url);
    // The store's own scheme on this platform; none here.
    static const char* StoreScheme() { return ""; }
    // A store page address a window may open: https, or the store's scheme.
    static bool IsStoreLink(const std::string& url);

    // What only an Android device answers: this platform has no advertising
    // id and no other apps to look for.
    struct Android {
        static std::optional<std::string> RequestAdvertisingIdentifier() { return std::nullopt; }
        static bool IsAppInstalled(const std::string&) { return false; }
    };
};

} // namespace Norvellan::Game
