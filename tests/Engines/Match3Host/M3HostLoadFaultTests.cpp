#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"

#include "../../Support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace M3HostLoadFaultTests {

namespace {

using Norvellan::Match3::M3Host;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// The reference level with one block's record replaced.
std::string ReferenceLevelWith(const std::string& blockId, const std::string& data)
{
    std::ifstream file(fs::path(QM_SOURCE_DIR) / "content" / "levels" / "reference-9x9.json", std::ios::binary);
    nlohmann::ordered_json level = nlohmann::ordered_json::parse(file);
    bool replaced = false;
    for (auto& block : level["blocks"])
        if (block["id"] == blockId) {
            block["data"] = data;
            replaced = true;
        }
    EXPECT_TRUE(replaced) << blockId;
    return level.dump();
}

// Level data that imports but that a mech refuses while the round loads: the
// command ends as a level that does not load (exit 2, the file and the
// mech's message), not as an engine fault, for run and bot alike.
TEST(M3HostLoadFaultTest, AMechRefusingItsLevelDataIsALevelThatDoesNotLoad)
{
    const Norvellan::Match3::M3 engine;
    TestSupport::TempDir dir;
    const struct {
        const char* block;
        const char* data;
        const char* message;
    } cases[] = {
        {"goal", R"({"goals":[{"dmi":20,"dsi":0,"smi":999,"c":24,"si":1,"a":0}]})", "goal provider mech is not found"},
        {"progression", R"({"single":1,"pages":[{"row":40,"col":40}]})", "lies apart from the board"},
    };
    for (const auto& c : cases) {
        const fs::path level = dir / (std::string(c.block) + ".json");
        std::ofstream(level, std::ios::binary) << ReferenceLevelWith(c.block, c.data);
        for (const char* command : {"run", "bot"}) {
            SCOPED_TRACE(std::string(command) + " with a bad " + c.block + " block");
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_EQ(M3Host::Run({command, level.string()}, out, err), M3Host::EXIT_LEVEL_NOT_LOADED);
            EXPECT_THAT(err.str(), HasSubstr("m3: level does not load: " + level.string() + ": "));
            EXPECT_THAT(err.str(), HasSubstr(c.message));
            EXPECT_EQ(out.str(), "");
        }
    }
}

} // namespace

} // namespace M3HostLoadFaultTests
