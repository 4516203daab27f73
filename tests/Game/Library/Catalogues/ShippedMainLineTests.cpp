/*
 * Checks that the level records of the library and the level files on disk match one to one and
 * form an unbroken order. MainLineFaults does the comparison and returns its findings as text. One
 * test feeds it a temporary folder with planted faults to prove that it finds them. The other runs
 * it on the shipped content for each language, then compares the sorted records with
 * progression.txt and with the library's last level.
 */
#include "Game/Library/Core/LibrariesData.h"
#include "Storage/File.h"
#include "Support/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ShippedMainLineTests {

namespace {

using namespace Norvellan::Game;

const std::filesystem::path CONTENT = std::filesystem::path(QM_SOURCE_DIR) / "content";

// The names of a list file's lines, '#' comments and blank lines aside; a
// line's first word when it has more.
std::vector<std::string> ListedNames(const std::filesystem::path& file)
{
    std::vector<std::string> names;
    std::istringstream lines(Engine::File::ReadAllText(file));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first;
        // Extraction skips leading blanks and fails on a blank line, so an indented comment is
        // dropped too. "a.json some note" yields "a.json"; a '#' later in the line has no effect.
        if (words >> first && first[0] != '#')
            names.push_back(first);
    }
    return names;
}

// What keeps a main line from being climbable content: every level file of
// the folder (test-only fixtures aside) named by exactly one record, every
// record's file there, orders 1..N with no gap or twin, the event levels'
// files there. Each fault names its file or order.
std::vector<std::string> MainLineFaults(const LibrariesData& library, const std::filesystem::path& folder,
                                        const std::vector<std::string>& fixtures)
{
    std::vector<std::string> faults;
    std::map<std::string, int> records;
    std::map<int, std::vector<std::string>> byOrder;
    for (const LevelLibItem& level : library.level) {
        // Counts how many records name each file. A missing key starts at 0, which the folder
        // check below relies on to report a file without a record as "0 records".
        ++records[level.file];
        byOrder[level.order].push_back(level.file);
        if (!std::filesystem::is_regular_file(folder / level.file))
            faults.push_back(level.file + ": named by a record, not in the folder");
    }
    // Iteration order is unspecified, so the faults found here can come in any order. Subfolders
    // are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json"
            || std::find(fixtures.begin(), fixtures.end(), file) != fixtures.end())
            continue;
        if (records[file] != 1)
            faults.push_back(file + ": " + std::to_string(records[file]) + " records");
    }
    // The folder loop skips fixtures, so a record that names one is noticed here.
    for (const std::string& file : fixtures)
        if (records.count(file) && records[file] > 0)
            faults.push_back(file + ": a test-only fixture with a record");
    // A fault names the first two files of an order, even when more share it.
    for (const auto& [order, files] : byOrder)
        if (files.size() > 1)
            faults.push_back("order " + std::to_string(order) + ": " + files[0] + " and " + files[1]);
    // N is the number of distinct orders, not of records. Orders 1, 2, 2, 4, 5 make N = 4, and the
    // loop stops at the missing 3. If 1..N are all present, no other order can exist, so a later
    // gap can't slip through. Only the first gap is reported.
    for (int order = 1; order <= static_cast<int>(byOrder.size()); ++order)
        if (!byOrder.count(order)) {
            faults.push_back("order " + std::to_string(order) + ": no level");
            break;
        }
    if (library.eventLevel.empty())
        faults.push_back("no event level");
    // Event levels need just an existing file; they may share it with the main line and their
    // order is not looked at.
    for (const LevelLibItem& level : library.eventLevel)
        if (!std::filesystem::is_regular_file(folder / level.file))
            faults.push_back(level.file + ": named by an event level, not in the folder");
    return faults;
}

LevelLibItem Record(int order, std::string file)
{
    LevelLibItem item;
    item.order = order;
    item.file = std::move(file);
    return item;
}

TEST(ShippedMainLineTests, FaultsNameTheFileOrOrder)
{
    TestSupport::TempDir folder;
    for (const char* name : {"a.json", "b.json", "c.json", "unnamed.json", "fixture.json", "notes.txt"})
        std::ofstream(folder / name) << "{}";
    LibrariesData library;
    // Planted faults: a.json has two records, order 2 is taken twice, order 3 is skipped and
    // missing.json doesn't exist. In the folder, unnamed.json has no record, while notes.txt and
    // the listed fixture must stay unreported.
    library.level = {Record(1, "a.json"), Record(2, "b.json"), Record(2, "c.json"), Record(4, "missing.json"),
                     Record(5, "a.json")};
    library.eventLevel = {Record(0, "b.json"), Record(0, "gone.json")};

    const std::vector<std::string> faults = MainLineFaults(library, folder.Path(), {"fixture.json"});
    const std::vector<std::string> expected = {
        "missing.json: named by a record, not in the folder",
        "a.json: 2 records",
        "unnamed.json: 0 records",
        "order 2: b.json and c.json",
        "order 3: no level",
        "gone.json: named by an event level, not in the folder",
    };
    // Compared as multisets because the folder's iteration order isn't fixed; unlike sets they
    // still notice a fault reported twice.
    std::multiset<std::string> got(faults.begin(), faults.end());
    EXPECT_EQ(got, std::multiset<std::string>(expected.begin(), expected.end()));

    library.level = {Record(1, "a.json"), Record(2, "b.json"), Record(3, "c.json"), Record(4, "unnamed.json")};
    library.eventLevel = {Record(0, "b.json")};
    EXPECT_TRUE(MainLineFaults(library, folder.Path(), {"fixture.json"}).empty());
    // Order 5 continues the run and the file exists, so the fixture having a record is the one
    // fault left.
    library.level.push_back(Record(5, "fixture.json"));
    EXPECT_EQ(MainLineFaults(library, folder.Path(), {"fixture.json"}),
              std::vector<std::string>{"fixture.json: a test-only fixture with a record"});
}

// Every shipped level file has its place in both languages' main line, in
// the order content/levels/progression.txt gives (scripts/pack-library
// writes the sections from it), and the map ends at the last of them.
TEST(ShippedMainLineTests, EveryShippedLevelHasOnePlace)
{
    const auto fixtures = ListedNames(CONTENT / "levels" / "test-only.txt");
    const auto progression = ListedNames(CONTENT / "levels" / "progression.txt");
    for (const char* code : {"en", "de"}) {
        const std::string text
            = Engine::File::ReadAllText(CONTENT / "library" / "src" / (std::string("Library_") + code + ".json"));
        const auto library = LibrariesData::FromJson(text);
        for (const std::string& fault : MainLineFaults(*library, CONTENT / "levels", fixtures))
            ADD_FAILURE() << code << ": " << fault;

        // Sorted in a copy, since the records need not be stored by order. Equal orders keep their
        // stored sequence and have already been reported as faults above.
        std::vector<LevelLibItem> levels = library->level;
        std::stable_sort(levels.begin(), levels.end(),
                         [](const LevelLibItem& a, const LevelLibItem& b) { return a.order < b.order; });
        std::vector<std::string> files;
        for (const LevelLibItem& level : levels)
            files.push_back(level.file);
        // Needs the same files in the same sequence and number, so a level listed in
        // progression.txt but lacking a record fails here.
        EXPECT_EQ(files, progression) << code << ": run scripts/pack-library";
        // Read from the raw text, and expected to equal the number of records: with 30 levels the
        // last level is 30.
        EXPECT_EQ(nlohmann::json::parse(text).at("control").at("client").at("lastLevel"),
                  static_cast<int>(levels.size()))
            << code;
    }
}

} // namespace

} // namespace ShippedMainLineTests
