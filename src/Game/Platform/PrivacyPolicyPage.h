#pragma once

#include <filesystem>
#include <string>

namespace Norvellan::Game {

// The maker's privacy policy: online, its page in the system's URL handler;
// offline, the copy shipped with the build ("test.html" under content/),
// kept in the persistent data folder and opened in the in-app web view as a
// "file://" page. The stored copy is written again from the shipped file
// whenever the two differ, so a changed or tampered copy is never shown.
class PrivacyPolicyPage {
public:
    static constexpr const char* PAGE_URL = "https://norvellan.games/privacy_policy";
    static constexpr const char* PAGE_FILE = "test.html";

    PrivacyPolicyPage() = delete;

    static void Open();
    // False, logged, when the copy cannot be made or opened: nothing opens.
    static bool OpenOffline();
    static std::filesystem::path StoredPage();
};

} // namespace Norvellan::Game
