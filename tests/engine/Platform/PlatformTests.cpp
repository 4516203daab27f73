#include "Platform/Platform.h"
#include "Render/SdlRenderBackend.h"
#include "Support/LocaleVariables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PlatformTests {

namespace {

using TestSupport::LocaleVariables;

TEST(PlatformTests, TheSystemLanguageComesFromTheFirstVariableThatNamesOne)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> variables;
        const char* language;
    };
    const std::vector<Case> cases = {
        {{{"LANG", "uk_UA.UTF-8"}}, "uk"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR"}}, "fr"},
        {{{"LANGUAGE", "pt_BR:en"}, {"LANG", "de_DE"}}, "pt"},
        {{{"LC_ALL", "C"}, {"LANG", "it_IT@euro"}}, "it"},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        LocaleVariables variables(c.variables);
        EXPECT_EQ(Engine::Platform::SystemLanguage(), c.language) << c.variables.size();
    }
}

TEST(PlatformTests, TheDeviceModelIsNeverEmpty)
{
    EXPECT_FALSE(Engine::Platform::DeviceModel().empty());
}

TEST(PlatformTests, TheMachineIsDescribedFromWhatTheKernelReports)
{
    EXPECT_EQ(Engine::Platform::OperatingSystemText().rfind("Linux ", 0), 0u) << Engine::Platform::OperatingSystemText();
    EXPECT_GT(Engine::Platform::SystemMemorySize(), 0);
    EXPECT_FALSE(Engine::Platform::ProcessorType().empty());
    EXPECT_GE(Engine::Platform::ProcessorCount(), 1);
    // This process holds some memory, and less than the machine has.
    const std::uint64_t used = Engine::Platform::UsedMemory();
    EXPECT_GT(used, 0u);
    EXPECT_LT(used >> 20, static_cast<std::uint64_t>(Engine::Platform::SystemMemorySize()));
}

TEST(PlatformTests, TheRenderBackendThatDrawsNamesTheGraphicsDevice)
{
    std::string error;
    const auto backend = Engine::SdlRenderBackend::CreateOffscreen(64, 48, &error);
    ASSERT_TRUE(backend) << error;
    const Engine::Platform::GraphicsDevice device = Engine::Platform::Graphics();
    EXPECT_EQ(device.name, "offscreen");
    EXPECT_EQ(device.api, "software");
}

} // namespace

} // namespace PlatformTests
