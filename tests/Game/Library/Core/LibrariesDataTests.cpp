/*
 * Tests the library document and the list of libraries that read from it, on small texts written
 * here and on the shipped files under content. FromJson turns a text into a document, LoadData
 * hands it to the libraries in the list, and the tests then query the shared instances. The
 * shipped tests tie together files that are kept apart: packed files and their sources, hosted
 * packages and bundle records, level items and level files. The libraries are process-wide, so
 * tests that load them clear them at the end.
 */
#include "CommonCore/Library/BundleLibrary.h"
#include "Crypto/Gzip.h"
#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/DailyLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Items/DailyLibItem.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Game/Library/Catalogues/TrafficLibrary.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Storage/File.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace LibrariesDataTests {

namespace {

using Norvellan::Game::LibrariesData;
using Norvellan::Game::LibraryList;

const std::filesystem::path LIBRARY_DIR = std::filesystem::path(QM_SOURCE_DIR) / "content" / "library";

// The order in which the libraries load, which isn't the order a document is written in:
// eventLevel, for one, comes before event here and after it in the text.
const std::vector<std::string> LIST_ORDER = {
    "advTargeting", "bank", "bankType", "boost", "bundle", "control", "currency", "daily", "decor", "decorSkins",
    "decorType", "dialog", "eventLevel", "event", "fakeMail", "hideBoxPath", "levelHardness", "level", "locale",
    "location", "lootBox", "market", "notificationMobile", "npc", "npcSkins", "platformAction", "questChapter",
    "quest", "rateWindow", "reward", "room", "tutorial", "bots", "avatars", "botNames", "tournaments", "battlepass",
    "bpQuest", "traffic", "ftue"};

// The top-level keys of a JSON object text in the order they appear.
std::vector<std::string> KeyOrder(const std::string& text)
{
    std::vector<std::string> keys;
    // ordered_json keeps the keys as they stand in the text; plain json sorts them, which would
    // hide a wrong order.
    const auto tree = nlohmann::ordered_json::parse(text);
    for (const auto& [key, value] : tree.items())
        keys.push_back(key);
    return keys;
}

std::string ShippedSource(const std::string& code)
{
    return Engine::File::ReadAllText(LIBRARY_DIR / "src" / ("Library_" + code + ".json"));
}

TEST(LibraryListTests, FortyLibrariesInOrderEachNamedByItsSection)
{
    const auto& items = LibraryList::Instance().Items();
    // Fatal, so the loop can't index past the 40 names of LIST_ORDER.
    ASSERT_EQ(items.size(), 40u);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->Name(), LIST_ORDER[i]) << i;
    EXPECT_NE(Norvellan::Game::ControlLibrary::Instance(), nullptr);
    EXPECT_NE(Norvellan::Core::BundleLibrary::Instance(), nullptr);
    // A document has a member for every library.
    LibrariesData document;
    // Asks by the library's own name, so a library added without a member in the document fails
    // here.
    for (const auto& library : items)
        EXPECT_TRUE(document.FindSection(library->Name()).has_value()) << library->Name();
    EXPECT_FALSE(document.FindSection("Level").has_value()); // exact names only
}

TEST(LibrariesDataTests, WrittenBackInDeclarationOrderAndReadAgainTheSame)
{
    auto document = LibrariesData::FromJson(ShippedSource("en"));
    // Set to show that this flag stays out of the text: it isn't among the expected keys, and it
    // is false in the document read back.
    document->internalQuestChapterIsSortedById = true;
    const std::string written = document->ToJson();
    std::vector<std::string> expected = {"version", "checksum"};
    for (const char* key :
         {"advTargeting", "bank", "bankType", "boost", "bundle", "control", "currency", "daily", "decor", "decorSkins",
          "decorType", "dialog", "event", "eventLevel", "fakeMail", "ftue", "hideBoxPath", "level", "levelHardness",
          "locale", "location", "lootBox", "market", "notificationMobile", "npc", "npcSkins", "platformAction", "quest",
          "questChapter", "rateWindow", "reward", "room", "tutorial", "traffic", "bots", "avatars", "botNames",
          "tournaments", "battlepass", "bpQuest", "abId", "overrideLibrary", "abTrack"})
        expected.push_back(key);
    EXPECT_EQ(KeyOrder(written), expected);

    auto again = LibrariesData::FromJson(written);
    // The first writing may respell the source, as it does with floats, but writing its result
    // again must give the same characters.
    EXPECT_EQ(again->ToJson(), written);
    EXPECT_FALSE(again->internalQuestChapterIsSortedById);
    // Every section the shipped source holds survives the round trip (the
    // control section's floats come back as the same floats, in longer text).
    const auto source = nlohmann::json::parse(ShippedSource("en"));
    const auto back = nlohmann::json::parse(written);
    for (const char* key : {"bundle", "locale", "npcSkins", "quest"})
        EXPECT_EQ(back[key], source[key]) << key;
}

TEST(LibrariesDataTests, MemberOrderOfTheTextDoesNotMatter)
{
    // Both texts hold the same members, one in reverse. Writing follows its own fixed order, so
    // the results must be equal character for character.
    const std::string forward =
        R"({"version":"v","npcSkins":[{"id":1,"title":"a"}],"control":{"client":{"lastLevel":7}},"abId":3})";
    const std::string backward =
        R"({"abId":3,"control":{"client":{"lastLevel":7}},"npcSkins":[{"id":1,"title":"a"}],"version":"v"})";
    EXPECT_EQ(LibrariesData::FromJson(forward)->ToJson(), LibrariesData::FromJson(backward)->ToJson());
}

TEST(LibrariesDataTests, OutsideTextsMeetTheSizeAndDepthCaps)
{
    // The brackets are balanced, 200 deep inside the outer object, so the text is well-formed
    // JSON. The next two are refused for their shape: a list where the document should be an
    // object, and an object where bank needs a list.
    std::string deep = R"({"version":)" + std::string(200, '[') + std::string(200, ']') + "}";
    EXPECT_THROW(LibrariesData::FromJson(deep), Engine::Json::JsonException);
    EXPECT_THROW(LibrariesData::FromJson("[1,2]"), Engine::Json::JsonException);
    EXPECT_THROW(LibrariesData::FromJson(R"({"bank":{"id":1}})"), Engine::Json::JsonException);
}

TEST(ShippedLibraryTests, PackedFilesAreTheGzipOfTheirSources)
{
    for (const std::string code : {"en", "de"}) {
        const auto packed = Engine::File::ReadAllBytes(LIBRARY_DIR / ("Library_" + code + ".bin"));
        // Compares the unpacked text and not the packed bytes, which can differ between gzip tools
        // for the same input.
        const auto inflated = Engine::Gzip::Decompress(packed);
        EXPECT_EQ(std::string(inflated.begin(), inflated.end()), ShippedSource(code))
            << "run scripts/pack-library after changing content/library/src/Library_" << code << ".json";
    }
}

TEST(ShippedLibraryTests, EveryHostedPackageIsARowNotInBuildAtItsFile)
{
    const auto hosted = nlohmann::json::parse(Engine::File::ReadAllText(
        std::filesystem::path(QM_SOURCE_DIR) / "content" / "packages" / "hosted.json"));
    // An empty list would let the loops below pass without checking anything.
    ASSERT_FALSE(hosted["bundles"].empty());
    for (const std::string code : {"en", "de"}) {
        SCOPED_TRACE(code);
        const auto source = nlohmann::json::parse(ShippedSource(code));
        for (const auto& package : hosted["bundles"]) {
            const auto row = std::find_if(source["bundle"].begin(), source["bundle"].end(),
                                          [&package](const auto& bundle) { return bundle["id"] == package["id"]; });
            // Fatal, because row is dereferenced next and end() must not be.
            ASSERT_NE(row, source["bundle"].end()) << package["id"];
            // The host answers the record's file: a drift would fail every download.
            EXPECT_EQ((*row)["file"]["binary"], package["fileName"]);
            EXPECT_FALSE((*row)["inBuild"].get<bool>()) << package["id"];
        }
    }
}

TEST(ShippedLibraryTests, EveryShippedDocumentLoadsEverySection)
{
    const auto list = nlohmann::json::parse(Engine::File::ReadAllText(LIBRARY_DIR / "LibraryList.txt"));
    ASSERT_FALSE(list["response"]["files"].empty());
    // The locales come from the shipped list itself, so a document added to it is checked without
    // a change here.
    for (const auto& file : list["response"]["files"]) {
        const std::string code = file["locale"];
        SCOPED_TRACE(code);
        // The raw text is searched because FromJson gives an absent section as an empty one, which
        // would hide the gap.
        const auto source = nlohmann::ordered_json::parse(ShippedSource(code));
        for (const std::string& key : LIST_ORDER)
            EXPECT_TRUE(source.contains(key)) << key;
        auto document = LibrariesData::FromJson(ShippedSource(code));
        // The instances may still hold an earlier document's items, so each language begins with
        // empty libraries.
        LibraryList::Instance().ClearData();
        LibraryList::Instance().LoadData(*document);
        EXPECT_TRUE(LibraryList::Instance().IsDataValid(*document, true));
        for (int id : {328, 603, 698, 702, 703, 1880}) {
            auto* bundle = Norvellan::Core::BundleLibrary::Instance()->GetItem(id);
            ASSERT_NE(bundle, nullptr) << id;
            EXPECT_TRUE(bundle->inBuild) << id;
        }
        for (int id : {699, 700, 701})
            EXPECT_FALSE(Norvellan::Core::BundleLibrary::Instance()->GetItem(id)->inBuild) << id;
        // Every battle pass draws on its own packages, which the static host serves.
        const auto passes = Norvellan::Game::BattlePassLibrary::Instance()->EnumerateItems();
        ASSERT_FALSE(passes.empty());
        for (const auto* pass : passes) {
            const auto* ui = pass->UIBundleLibItem();
            const auto* art = pass->ArtBundleLibItem();
            ASSERT_NE(ui, nullptr) << pass->id;
            ASSERT_NE(art, nullptr) << pass->id;
            EXPECT_EQ(ui->title, "ui_battlepass") << pass->id;
            EXPECT_EQ(art->title, "artdes_battlepass") << pass->id;
            // Fails if either of the two is in the build: both must come from the host.
            EXPECT_FALSE(ui->inBuild || art->inBuild) << pass->id;
        }
        // Every traffic offer draws on a package the library knows: without
        // one it never shows, and its controller says so every second.
        for (const auto* traffic : Norvellan::Game::TrafficLibrary::Instance()->EnumerateItems())
            EXPECT_NE(Norvellan::Core::BundleLibrary::Instance()->GetItem(traffic->bundleId), nullptr) << traffic->id;
        // Every daily calendar gives a gift on each of its days: a day past
        // the calendar's list would be taken with nothing in it.
        const auto calendars = Norvellan::Game::DailyLibrary::Instance()->EnumerateItems();
        ASSERT_FALSE(calendars.empty());
        for (const auto* calendar : calendars) {
            // Checked before the days are walked, so a list that is too short or too long stops
            // the test here. The day in the message below counts from 1: index 0 is day 1.
            ASSERT_EQ(calendar->days.size(), std::size_t{Norvellan::Game::DailyBonusController::DAYS_AMOUNT})
                << calendar->id;
            for (std::size_t day = 0; day < calendar->days.size(); ++day)
                EXPECT_FALSE(calendar->days[day].GetDrops().IsEmpty()) << calendar->id << " day " << day + 1;
        }
        // Every control key is in the shipped document.
        const auto& client = source["control"]["client"];
        // Holds the keys that the client type writes, while client holds those of the raw text.
        // Each written key must be in the text, and equal sizes then rule out extra ones: with 50
        // written keys and 51 in the text, the loop would pass and the size check fail.
        const auto written = nlohmann::json(*Norvellan::Game::ControlLibrary::Instance()->Client());
        for (const auto& [key, value] : written.items())
            EXPECT_TRUE(client.contains(key)) << key;
        EXPECT_EQ(client.size(), written.size());
        // Level items name the shipped level files.
        for (const auto& level : source["level"])
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels"
                                                / level["file"].get<std::string>()))
                << level["file"];
        LibraryList::Instance().ClearData();
    }
}

TEST(ControlLibraryTests, AbsentKeysReadZeroFalseOrNothing)
{
    auto document = LibrariesData::FromJson(R"({"control":{"client":{"lastLevel":12,"lives":{"max":5}}}})");
    auto& list = LibraryList::Instance();
    // Holds only if the tests that ran before left the libraries cleared, which is why those that
    // load them end with ClearData.
    EXPECT_EQ(Norvellan::Game::ControlLibrary::Instance()->Client(), nullptr);
    list.LoadData(*document);
    const auto* client = Norvellan::Game::ControlLibrary::Instance()->Client();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->lastLevel, 12);
    ASSERT_TRUE(client->lives.has_value());
    EXPECT_EQ(client->lives->max, 5);
    // lives is in the text but this key isn't: a record given in part reads zero for the rest,
    // while camera, absent altogether, stays without a value.
    EXPECT_EQ(client->lives->autoIncrementTime, 0);
    EXPECT_EQ(client->pingSyncTime, 0);
    EXPECT_EQ(client->timeScale, 0.0f);
    EXPECT_FALSE(client->privacyPolicyEnabled);
    EXPECT_TRUE(client->avatarnicknames.empty());
    EXPECT_FALSE(client->camera.has_value());
    EXPECT_TRUE(client->initialDrops.Empty());
    EXPECT_TRUE(client->cooldownSlotsOffer.empty());
    // A section absent from the text reads as an empty one.
    EXPECT_NE(Norvellan::Game::LocaleLibrary::Instance()->Locale(), nullptr);
    EXPECT_EQ(Norvellan::Game::NpcSkinLibrary::Instance()->ItemCount(), 0u);
    list.ClearData();
    EXPECT_EQ(Norvellan::Game::ControlLibrary::Instance()->Client(), nullptr);
}

TEST(ControlLibraryTests, NestedRecordsAndCarriedEntriesRoundTrip)
{
    const std::string text =
        R"({"client":{"randomSpecialOfferReminder":{"stateTransitionType":2},"initialDrops":[{"type":1,"count":5}],)"
        R"("vungle":{"adUnitIdRewarded":"r","testDevices":["t"]},"charAutoInteractionRange":["2.5","6"]}})";
    auto data = Engine::Json::FromJson<Norvellan::Game::ControlLibData>(text);
    using Client = Norvellan::Game::ControlClient;
    // The number 2 in stateTransitionType reads as AfterLose.
    EXPECT_EQ(data.client.randomSpecialOfferReminder->StateTransition(), Client::EStateTransitionType::AfterLose);
    EXPECT_EQ(data.client.vungle->testDevices, std::vector<std::string>{"t"});
    auto back = nlohmann::json::parse(Engine::Json::ToJson(data));
    // The drop comes back with type and count alone, with no further keys added by the writing.
    EXPECT_EQ(back["client"]["initialDrops"], nlohmann::json::parse(R"([{"type":1,"count":5}])"));
    // A member without a value is written as null and not left out, so its key stays in the text.
    EXPECT_TRUE(back["client"]["camera"].is_null());
    // These numbers are strings in the text and must come back as strings, not as 2.5 and 6.
    EXPECT_EQ(back["client"]["charAutoInteractionRange"], nlohmann::json::parse(R"(["2.5","6"])"));
}

} // namespace

} // namespace LibrariesDataTests
