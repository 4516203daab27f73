/*
 * Runs the shipped English and German texts through the library data types, first to show that
 * nothing is lost between reading and writing, then to show that the locale library gives out the
 * texts of the document loaded last. The first test compares whole JSON trees and also counts them
 * with Walk, so a member missing from both sides still shows. The second works on shared library
 * instances and therefore empties them when it is done.
 */
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Storage/File.h"
#include "Support/ShippedLibrarySource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace LocaleLibraryTests {

namespace {

using namespace Norvellan::Game;

// Members of the tree below the value: records and texts; anything else is counted apart.
struct TreeCount {
    int records = 0;
    int texts = 0;
    int emptyTexts = 0;
    int others = 0;
};

// The value passed in is not counted itself, only what lies below it: {"a":{"b":""}} gives one
// record, one text and one empty text.
void Walk(const nlohmann::json& value, TreeCount& count)
{
    for (const auto& [key, member] : value.items()) {
        if (member.is_object()) {
            ++count.records;
            Walk(member, count);
        } else if (member.is_string()) {
            ++count.texts;
            count.emptyTexts += member.get<std::string>().empty() ? 1 : 0;
        } else {
            ++count.others;
        }
    }
}

TEST(LocaleLibraryTests, ShippedTreesHaveEveryMemberAndSurviveTheRoundTrip)
{
    for (const char* code : {"en", "de"}) {
        const std::string source = TestSupport::ShippedLibrarySource(code);
        const auto written = nlohmann::json::parse(LibrariesData::FromJson(source)->ToJson()).at("locale");
        EXPECT_EQ(written, nlohmann::json::parse(source).at("locale")) << code;
        TreeCount count;
        Walk(written, count);
        EXPECT_EQ(count.records, 161) << code;
        EXPECT_EQ(count.texts, 688) << code;
        EXPECT_EQ(count.emptyTexts, 0) << code;
        EXPECT_EQ(count.others, 0) << code;

        // A document without texts still writes the whole tree, every text empty.
        TreeCount empty;
        Walk(nlohmann::json::parse(LibrariesData::FromJson("{}")->ToJson()).at("locale"), empty);
        // 161 records and 688 texts make 849. A record written as null would count under others
        // instead and take its whole subtree out of this sum.
        EXPECT_EQ(empty.records + empty.texts, 849);
        EXPECT_EQ(empty.emptyTexts, 688);
    }
}

TEST(LocaleLibraryTests, TheNextReadAfterAnotherLanguageGivesItsText)
{
    LibraryList::Instance();
    LocaleLibrary& library = *LocaleLibrary::Instance();
    auto english = LibrariesData::FromJson(TestSupport::ShippedLibrarySource("en"));
    auto german = LibrariesData::FromJson(TestSupport::ShippedLibrarySource("de"));
    library.Load(*english);
    const auto title = [](const char* code) {
        return nlohmann::json::parse(TestSupport::ShippedLibrarySource(code))["locale"]["windows"]["internetAlert"]["title"]
            .get<std::string>();
    };
    // If both languages had the same title, the check after the second Load could not tell new
    // text from old.
    ASSERT_NE(title("en"), title("de"));
    EXPECT_EQ(library.Locale()->windows.internetAlert.title, title("en"));
    EXPECT_EQ(library.Locale()->windows.rate.reward.pickUpButton,
              nlohmann::json::parse(TestSupport::ShippedLibrarySource("en"))["locale"]["windows"]["rate"]["reward"]["pickUpButton"]);
    library.Clear();
    EXPECT_EQ(library.Locale(), nullptr);
    library.Load(*german);
    EXPECT_EQ(library.Locale()->windows.internetAlert.title, title("de"));
    LibraryList::Instance().ClearData();
}

} // namespace

} // namespace LocaleLibraryTests
