#include "Platform/Platform.h"
#include "Support/LocaleVariables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

} // namespace
