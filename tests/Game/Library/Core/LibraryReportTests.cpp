/*
 * Checks the text report written about a library document and the verdict it returns. One JSON
 * document, built from an empty library with all its sections, is changed step by step: first it
 * lacks the start packages, then it is complete, and finally two sections are removed. The order
 * of these steps matters, since each report is made from the JSON as it stands then.
 */
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Core/LibraryReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace LibraryReportTests {

namespace {

using Norvellan::Game::LibrariesData;
using Norvellan::Game::LibraryReport;

TEST(LibraryReportTests, SummarisesSectionsInListOrderAndTheOutcome)
{
    std::ostringstream out;
    // Every section, most of them empty.
    auto whole = nlohmann::json::parse(LibrariesData().ToJson());
    // A merge patch replaces arrays whole, so "bundle" now holds package 5 alone while the
    // untouched sections stay present and empty.
    whole.merge_patch(nlohmann::json::parse(
        R"({"version":"2.0","npcSkins":[{"id":1},{"id":2}],"bundle":[{"id":5,"title":"a","file":{"crc":"1"}}]})"));
    // The packages the start loads and a location are named, else the
    // document is not valid.
    std::ostringstream withoutStart;
    EXPECT_FALSE(LibraryReport::Write(withoutStart, LibrariesData::FromJson(whole.dump()), "file w.json"));
    EXPECT_TRUE(withoutStart.str().ends_with("valid: no\n")) << withoutStart.str();
    for (const std::int32_t id : Norvellan::Game::GameAssetsController::START_BUNDLE_IDS)
        whole["bundle"].push_back({{"id", id}, {"title", "start"}, {"file", {{"binary", "x"}, {"crc", "1"}}}});
    whole["location"].push_back({{"id", 1}, {"bundle", 328}});
    auto document = LibrariesData::FromJson(whole.dump());
    EXPECT_TRUE(LibraryReport::Write(out, document, "file x.json"));
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with("version: 2.0\nsource: file x.json\nsections:\n  advTargeting 0\n")) << text;
    // The seven packages are package 5 and one for each start id added above. A section that is a
    // single object is reported as "record" instead of a count.
    EXPECT_NE(text.find("  bundle 7\n  control record\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  npcSkins 2\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("  ftue 0\nvalid: yes\n")) << text;

    std::ostringstream failed;
    // A document that failed to load can still be reported: the version line is written as usual
    // and the failure goes into the verdict.
    auto broken = LibrariesData::FromJson(R"({"overrideLibrary":"t","bundle":[{"id":5,"file":{"crc":"zz"}}]})");
    EXPECT_FALSE(LibraryReport::Write(failed, broken, "file y.json"));
    EXPECT_TRUE(failed.str().starts_with("version: prod(t)\n")) << failed.str();
    EXPECT_NE(failed.str().find("valid: no (load failed: "), std::string::npos) << failed.str();

    // A server's document without them all is not taken: the report says which.
    std::ostringstream lacking;
    // The document was valid a moment ago, so the two erased sections alone account for the
    // refusal.
    whole.erase("control");
    whole.erase("ftue");
    EXPECT_FALSE(LibraryReport::Write(lacking, LibrariesData::FromJson(whole.dump()), "file z.json"));
    EXPECT_TRUE(lacking.str().ends_with("valid: no (sections absent: control ftue)\n")) << lacking.str();
    // The list is a single shared instance, so it is emptied before other tests use it.
    Norvellan::Game::LibraryList::Instance().ClearData();
}

} // namespace

} // namespace LibraryReportTests
