#include "Engines/Match3/Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"

#include "Core/Log.h"

#include "../../../Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using Norvellan::Match3::M3Host;
namespace fs = std::filesystem;

// Inputs the round fuzzer once crashed on: a level text, a NUL byte, then a
// replay text. Played as "m3 run LEVEL --replay TEXT", each must end with one
// of the host's own exit codes (the sanitizers of the test build catch the
// rest).
TEST(FuzzFoundRoundsTest, EveryKeptInputEndsWithAnExitCode)
{
    Engine::Log::SetEcho(false);
    Norvellan::Match3::M3 engine;
    TestSupport::TempDir dir;
    int played = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QM_FIXTURES_DIR) / "fuzz" / "round")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t split = input.find('\0');
        const fs::path level = dir / "level.json";
        std::ofstream(level, std::ios::binary) << input.substr(0, split);
        std::vector<std::string> args{"run", level.string()};
        if (split != std::string::npos) {
            args.emplace_back("--replay");
            args.push_back(input.substr(split + 1));
        }
        std::ostringstream out;
        std::ostringstream err;
        const int code = M3Host::Run(args, out, err);
        EXPECT_TRUE(code == M3Host::EXIT_OK || code == M3Host::EXIT_ENGINE_FAULT
                    || code == M3Host::EXIT_LEVEL_NOT_LOADED || code == M3Host::EXIT_REPLAY_NOT_DECODED)
            << code << ": " << err.str();
        if (code == M3Host::EXIT_OK) {
            EXPECT_FALSE(out.str().empty());
        }
        ++played;
    }
    EXPECT_GT(played, 0);
    Engine::Log::SetEcho(true);
}
