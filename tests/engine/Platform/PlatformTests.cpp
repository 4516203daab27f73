/*
 * Checks what the platform layer reports about the system and which links it passes on. Language
 * cases set environment variables and compare the language derived from them; machine facts are
 * only held to bounds, since they differ between hosts. Link cases install a handler that records
 * what it receives, so both the returned result and the handed text can be checked. That handler
 * is global state, and the link test ends by clearing it.
 */
#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"
#include "Render/SdlRenderBackend.h"
#include "Support/LocaleVariables.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PlatformTests {

namespace {

using TestSupport::LocaleVariables;

// The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; the
// preferences in LANGUAGE go before it, unless the locale is C.
TEST(PlatformTests, TheSystemLanguageComesFromTheLocaleAndThePreferencesBeforeIt)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> variables;
        const char* language;
    };
    // Only the language part is kept, so pt_BR gives pt. Empty and C entries in LANGUAGE are
    // skipped: C:fr_FR:de gives fr, and :: falls back to LANG. LANGUAGE alone gives an empty
    // result, as no locale set counts as C, and so does C.UTF-8.
    const std::vector<Case> cases = {
        {{{"LANG", "uk_UA.UTF-8"}}, "uk"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES"}}, "es"},
        {{{"LANGUAGE", "pt_BR:en"}, {"LANG", "de_DE"}}, "pt"},
        {{{"LANGUAGE", ":de"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {{{"LANGUAGE", "C:fr_FR:de"}, {"LANG", "en_US.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "::"}, {"LANG", "it_IT"}}, "it"},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, ""},
        {{{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, ""},
        {{{"LANGUAGE", "de"}}, ""},
        {{{"LC_ALL", "C"}, {"LANG", "it_IT@euro"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // A local of the loop body, so it is alive during the check and destroyed before the next
        // case builds its own.
        LocaleVariables variables(c.variables);
        std::string named;
        for (const auto& [name, value] : c.variables)
            named += std::string(name) + "=" + value + " ";
        EXPECT_EQ(Engine::Platform::SystemLanguage(), c.language) << named;
    }
}

TEST(PlatformTests, TheDeviceModelIsNeverEmpty)
{
    EXPECT_FALSE(Engine::Platform::DeviceModel().empty());
}

TEST(PlatformTests, TheMachineIsDescribedFromWhatTheKernelReports)
{
    // rfind with position 0 can match only at the start, which makes this a prefix test; the suite
    // therefore expects to run on Linux.
    EXPECT_EQ(Engine::Platform::OperatingSystemText().rfind("Linux ", 0), 0u) << Engine::Platform::OperatingSystemText();
    EXPECT_GT(Engine::Platform::SystemMemorySize(), 0);
    EXPECT_FALSE(Engine::Platform::ProcessorType().empty());
    EXPECT_GE(Engine::Platform::ProcessorCount(), 1);
    // This process holds some memory, and less than the machine has.
    const std::uint64_t used = Engine::Platform::UsedMemory();
    EXPECT_GT(used, 0u);
    // UsedMemory() counts bytes, and the shift by 20 turns them into the mebibytes of
    // SystemMemorySize(): 52428800 becomes 50.
    EXPECT_LT(used >> 20, static_cast<std::uint64_t>(Engine::Platform::SystemMemorySize()));
}

TEST(PlatformTests, TheRenderBackendThatDrawsNamesTheGraphicsDevice)
{
    std::string error;
    // Created before Graphics() is read, because the names expected below are those of this
    // offscreen backend.
    const auto backend = Engine::SdlRenderBackend::CreateOffscreen(64, 48, &error);
    ASSERT_TRUE(backend) << error;
    const Engine::Platform::GraphicsDevice device = Engine::Platform::Graphics();
    EXPECT_EQ(device.name, "offscreen");
    EXPECT_EQ(device.api, "software");
}

// Links reach the desktop's handler only as web or mail links, whoever names them.
TEST(PlatformTests, OnlyWebAndMailLinksGoToTheSystemsHandler)
{
    std::vector<std::string> handed;
    // The lambda refers to a local vector, so it must not stay installed after the test; the
    // handlers set further down replace it.
    Engine::Platform::SetUrlHandler([&handed](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case c : {Case{"https://example.org/help", true}, Case{"HTTP://example.org", true},
                         Case{"mailto:help@example.org?subject=Hi", true}, Case{"file:///etc/passwd", false},
                         Case{"javascript:alert(1)", false}, Case{"fb://group/1", false}, Case{"https://", false},
                         Case{"", false}, Case{"/usr/bin/xterm", false}}) {
        handed.clear();
        EXPECT_EQ(Engine::Platform::OpenUrl(c.url), c.opens) << c.url;
        // The handler would accept anything, so an empty list proves a refused link was stopped
        // before reaching it.
        EXPECT_EQ(handed, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    }

    // The game's own page goes as a file link, its path escaped; a missing one not at all.
    TestSupport::TempDir dir;
    // The space and the # must become %20 and %23; left as it is, the # would start a fragment and
    // cut the path short.
    const std::filesystem::path page = dir.Path() / "a b#1" / "page.html";
    std::filesystem::create_directories(page.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the page is complete on
    // disk before it is opened.
    std::ofstream(page) << "<p>policy</p>";
    handed.clear();
    EXPECT_TRUE(Engine::Platform::OpenLocalPage(page));
    // The temporary directory's own path is compared unescaped, so it must hold no character that
    // needs escaping.
    EXPECT_EQ(handed, std::vector<std::string>{"file://" + dir.Path().string() + "/a%20b%231/page.html"});
    handed.clear();
    EXPECT_FALSE(Engine::Platform::OpenLocalPage(dir.Path() / "missing.html"));
    // An existing directory is refused too: a page has to be a file.
    EXPECT_FALSE(Engine::Platform::OpenLocalPage(dir.Path()));
    EXPECT_TRUE(handed.empty());

    // A handler that fails, or none at all (headless), opens nothing.
    Engine::Platform::SetUrlHandler([](const std::string&) { return false; });
    EXPECT_FALSE(Engine::Platform::OpenUrl("https://example.org"));
    Engine::Platform::SetUrlHandler(nullptr);
    EXPECT_FALSE(Engine::Platform::OpenUrl("https://example.org"));
    // The page still exists, so the refusal comes from the lack of a handler.
    EXPECT_FALSE(Engine::Platform::OpenLocalPage(page));
}

} // namespace

} // namespace PlatformTests
