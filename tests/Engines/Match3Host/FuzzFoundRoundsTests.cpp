#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"

#include "Core/Log.h"

#include "../../Support/FileCase.h"
#include "../../Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

namespace FuzzFoundRoundsTests {

namespace {

using Norvellan::Match3::M3Host;
namespace fs = std::filesystem;

// The inputs the fuzzers once failed on, tests/fixtures/fuzz/TARGET/, each
// named NAME.exitN.EXT with N the exit code "m3 run" must end it with:
//   level_import/  a level file, run with no replay
//   round/         a level text, a NUL byte, then a replay text, run as
//                  "m3 run LEVEL --replay TEXT" (no NUL: no replay)
// The sanitizers of the test build catch what the exit code does not.
std::vector<TestSupport::FileCase> KeptInputs()
{
    std::vector<TestSupport::FileCase> inputs;
    for (const char* target : {"level_import", "round"}) {
        const fs::path dir = fs::path(QM_FIXTURES_DIR) / "fuzz" / target;
        if (fs::is_directory(dir))
            for (const auto& entry : fs::directory_iterator(dir))
                inputs.push_back({target, entry.path()});
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const TestSupport::FileCase& a, const TestSupport::FileCase& b) { return a.path < b.path; });
    return inputs;
}

std::optional<int> PinnedExitCode(const fs::path& path)
{
    static const std::regex PATTERN(R"(\.exit([0-9]+)\.[^.]+$)");
    std::smatch match;
    const std::string name = path.filename().string();
    if (!std::regex_search(name, match, PATTERN))
        return std::nullopt;
    return std::stoi(match[1]);
}

class FuzzFoundRoundsTest : public ::testing::TestWithParam<TestSupport::FileCase> {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }
    void TearDown() override { Engine::Log::SetEcho(true); }

    const Norvellan::Match3::M3 engine;
    TestSupport::TempDir dir;
};

TEST_P(FuzzFoundRoundsTest, EndsWithItsPinnedExitCode)
{
    const TestSupport::FileCase& kept = GetParam();
    const std::optional<int> expected = PinnedExitCode(kept.path);
    ASSERT_TRUE(expected) << kept.path << " pins no exit code: name it NAME.exitN.EXT";

    std::ifstream in(kept.path, std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t split = kept.group == "round" ? input.find('\0') : std::string::npos;
    const fs::path level = dir / "level.json";
    std::ofstream(level, std::ios::binary) << input.substr(0, split);
    std::vector<std::string> args{"run", level.string()};
    if (split != std::string::npos) {
        args.emplace_back("--replay");
        args.push_back(input.substr(split + 1));
    }

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(M3Host::Run(args, out, err), *expected) << err.str();
    EXPECT_EQ(out.str().empty(), *expected != M3Host::EXIT_OK) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzFoundRoundsTest, ::testing::ValuesIn(KeptInputs()), TestSupport::FileCaseName);

} // namespace

} // namespace FuzzFoundRoundsTests
