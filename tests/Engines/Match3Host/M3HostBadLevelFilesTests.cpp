#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using Norvellan::Match3::M3Host;

namespace M3HostBadLevelFilesTests {

const std::string FOLDER = std::string(QM_FIXTURES_DIR) + "/bad-levels/";

struct BadFile {
    std::string name;
    std::string message;
};

// The table the fixture folder keeps: "NAME<tab>MESSAGE" lines.
std::vector<BadFile> ReadTable()
{
    std::ifstream table(FOLDER + "messages.txt");
    std::vector<BadFile> files;
    std::string line;
    while (std::getline(table, line)) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        files.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return files;
}

// Each bad file, run and played by the bot, is one line on standard error
// naming the file and what is wrong with it (the block and the cell where
// there are), with exit code 2 and nothing on standard output.
TEST(M3HostBadLevelFilesTest, EachBadFileIsOneLineNamingTheFileAndTheFault)
{
    const Norvellan::Match3::M3 engine;
    const std::vector<BadFile> files = ReadTable();
    ASSERT_GE(files.size(), 6u);
    for (const BadFile& file : files) {
        for (const char* command : {"run", "bot"}) {
            SCOPED_TRACE(std::string(command) + " " + file.name);
            std::ostringstream out;
            std::ostringstream err;
            const std::string path = FOLDER + file.name;
            EXPECT_EQ(M3Host::Run({command, path}, out, err), M3Host::EXIT_LEVEL_NOT_LOADED);
            EXPECT_EQ(err.str(), "m3: level does not load: " + path + ": " + file.message + "\n");
            EXPECT_EQ(out.str(), "");
        }
    }
}

} // namespace M3HostBadLevelFilesTests
