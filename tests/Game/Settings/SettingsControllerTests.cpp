/*
 * Checks the rules by which a settings controller changes a player's settings record and reports
 * the changes. The controller works on the caller's record, not on a copy, so the tests prepare
 * fields before constructing it and read them back from either side. A setter compares first: an
 * equal or refused value leaves the record alone and raises nothing, while a real change raises
 * the general event and then the specific one, if the field has one. Other tests cover the
 * record's defaults and JSON form, the system language mapping and the platform's version strings.
 */
#include "Crypto/Crypto.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/PlayerGameSettings.h"
#include "Game/Settings/SettingsController.h"
#include "Json/Json.h"
#include "Support/LocaleVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace SettingsControllerTests {

namespace {

using Norvellan::Game::PlayerGameSettings;
using Norvellan::Game::SettingsController;

using TestSupport::LocaleVariables;

TEST(SettingsControllerTests, SystemLanguagesMapToTheGamesCodes)
{
    // The game's codes are not all ISO ones: zh becomes ch, ja becomes jp and ko becomes kr.
    // Belarusian and Ukrainian share Russian, and an unlisted or empty code falls back to en.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ru", "ru"}, {"be", "ru"}, {"uk", "ru"}, {"zh", "ch"}, {"fr", "fr"}, {"de", "de"}, {"it", "it"},
        {"ja", "jp"}, {"ko", "kr"}, {"pt", "pt"}, {"es", "es"}, {"en", "en"}, {"nl", "en"}, {"", "en"}};
    for (const auto& [iso, code] : cases)
        EXPECT_EQ(SettingsController::LanguageCodeFor(iso), code) << iso;
}

TEST(SettingsControllerTests, AUkrainianDeviceMakesRussianTheDefaultLanguage)
{
    {
        // The variable has to be set before the record is constructed, as the default locale is
        // chosen during construction. Here uk_UA.UTF-8 is cut down to uk, which maps to ru.
        LocaleVariables environment({std::pair{"LANG", "uk_UA.UTF-8"}});
        EXPECT_EQ(PlayerGameSettings().locale, "ru");
    }
    {
        LocaleVariables environment({std::pair{"LANG", "C"}});
        EXPECT_EQ(PlayerGameSettings().locale, "en");
    }
    {
        // The region plays no part: zh_TW is read as zh and gives ch.
        LocaleVariables environment({std::pair{"LANG", "zh_TW"}});
        EXPECT_EQ(SettingsController::GetSystemLanguage(), "ch");
    }
}

TEST(SettingsControllerTests, AStoredLocaleAloneReadsWithTheDefaults)
{
    auto record = Engine::Json::FromJson<PlayerGameSettings>(R"({"locale":"de"})");
    EXPECT_EQ(record.locale, "de");
    EXPECT_TRUE(record.isSoundsEnabled);
    EXPECT_TRUE(record.isMusicEnabled);
    EXPECT_TRUE(record.isNotificationsEnabled);
    // A record that was never saved with this key counts as dirty.
    EXPECT_TRUE(record.isDirty);
    EXPECT_TRUE(record.hash.empty() && record.sid.empty() && record.pid.empty() && record.iid.empty());
    EXPECT_EQ(record.id, 0u);
    EXPECT_EQ(record.libVersionCode, 0);

    // Fields at their default value are written too, so the text holds every key although only the
    // locale was read.
    const std::string written = Engine::Json::ToJson(record);
    for (const char* key : {"locale", "isSoundsEnabled", "isMusicEnabled", "isNotificationsEnabled", "isDirty", "hash",
                            "sid", "pid", "iid", "id", "libVersionCode"})
        EXPECT_NE(written.find(std::string("\"") + key + "\""), std::string::npos) << key;
}

TEST(SettingsControllerTests, TheInternalIdIsMadeOnceFromTheDeviceModel)
{
    PlayerGameSettings record;
    SettingsController first(record);
    // The digest is plain hex, so it can be pasted into the pattern below without escaping.
    const std::string modelHash = Engine::Crypto::ToHex(
        Engine::Crypto::Md5(Engine::Crypto::ToBytes(Norvellan::Game::OperatingSystem::DeviceModel())));
    // The tail is a version 4 GUID: the third group begins with 4 and the fourth with 8, 9, a or
    // b.
    EXPECT_TRUE(std::regex_match(record.iid, std::regex("_iid_" + modelHash
                                                        + "_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                                          "[0-9a-f]{12}")))
        << record.iid;
    const std::string made = record.iid;
    // A second controller over the same record finds the id already there and must keep it, or the
    // id would change at each start.
    SettingsController second(record);
    EXPECT_EQ(record.iid, made);

    PlayerGameSettings other;
    SettingsController third(other);
    // Both records come from the same device model, so the difference lies in the GUID.
    EXPECT_NE(other.iid, made);
}

TEST(SettingsControllerTests, ChangesRaiseTheirEventsInOrder)
{
    PlayerGameSettings record;
    // Fixed by hand, since the default follows the system language and de would then be no change
    // on a German machine.
    record.locale = "en";
    SettingsController settings(record);
    std::vector<std::string> events;
    settings.OnChanged().Add([&] { events.push_back("changed"); });
    settings.OnLanguageChanged().Add([&] { events.push_back("language"); });
    settings.OnIdChanged().Add([&](std::uint32_t id) { events.push_back("id " + std::to_string(id)); });
    settings.OnMobileIdChanged().Add([&](const std::string& id) { events.push_back("mobile " + id); });

    settings.SetLocale("de");
    settings.SetLocale("de");
    settings.SetId(42);
    settings.SetMobileId("");
    settings.SetMobileId("p1");
    settings.SetMobileId("p1");
    settings.SetIsDirty(false);
    settings.SetLibVersionCode(3);
    // The trace: the first de gives "changed" and "language", the second nothing; id 42 gives two
    // entries; the empty mobile id none; the first p1 two, its repeat none; the dirty flag and the
    // library version give "changed" alone.
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "language", "changed", "id 42", "changed", "mobile p1",
                                                "changed", "changed"}));
    EXPECT_EQ(record.locale, "de");
    EXPECT_EQ(record.pid, "p1");
    EXPECT_FALSE(record.isDirty);
    EXPECT_EQ(record.libVersionCode, 3);
}

TEST(SettingsControllerTests, ThePlayerIdIsTheSocialIdWhenThereIsOne)
{
    PlayerGameSettings record;
    SettingsController settings(record);
    settings.SetMobileId("mobile");
    EXPECT_EQ(settings.PlayerId(), "mobile");
    // The mobile id stays stored underneath; the social id only takes precedence over it.
    settings.SetSocialId("social");
    EXPECT_EQ(settings.PlayerId(), "social");
}

TEST(SettingsControllerTests, TheRecordListsItsElevenKeysInOrder)
{
    PlayerGameSettings record;
    record.locale = "fr";
    const std::string written = record.ToJson();
    std::size_t last = 0;
    int keys = 0;
    for (const char* key : {"locale", "isSoundsEnabled", "isMusicEnabled", "isNotificationsEnabled", "isDirty", "hash",
                            "sid", "pid", "iid", "id", "libVersionCode"}) {
        // The opening quote keeps "id" from matching inside "sid", "pid" or "iid", and the colon
        // keeps a value from passing for a key.
        const std::size_t at = written.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        // Zero works as the starting point because the opening brace puts the first key at
        // position 1 or later.
        EXPECT_GT(at, last) << key << " in " << written;
        last = at;
        ++keys;
    }
    EXPECT_EQ(keys, 11);
    // No value in this record contains a colon, so the colons count the keys and a twelfth key
    // would show up here.
    EXPECT_EQ(std::count(written.begin(), written.end(), ':'), 11) << written;
}

TEST(SettingsControllerTests, SettingAValueItHoldsRaisesNothingAndIdsOnceSetStay)
{
    PlayerGameSettings record;
    record.locale = "en";
    record.pid = "mobile";
    SettingsController settings(record);
    // The controller's constructor has already filled in the internal id, before the change
    // counter is attached.
    const std::string internalId = settings.InternalId();
    int changes = 0;
    settings.OnChanged().Add([&changes] { ++changes; });
    // Down to the library version, each call passes the value the record already holds, by default
    // or from the lines above.
    settings.SetLocale("en");
    settings.SetIsSoundsEnabled(true);
    settings.SetIsMusicEnabled(true);
    settings.SetIsNotificationsEnabled(true);
    settings.SetIsDirty(true);
    settings.SetHash("");
    settings.SetSocialId("");
    settings.SetMobileId("mobile");
    settings.SetInternalId(internalId);
    settings.SetId(0);
    settings.SetLibVersionCode(0);
    // A mobile id is never cleared, an internal id never replaced.
    settings.SetMobileId("");
    settings.SetInternalId("_iid_other");
    settings.SetInternalId("");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(settings.MobileId(), "mobile");
    EXPECT_EQ(settings.InternalId(), internalId);

    // A record without an internal id takes the first one given.
    record.iid.clear();
    settings.SetInternalId("");
    settings.SetInternalId("_iid_first");
    settings.SetInternalId("_iid_second");
    EXPECT_EQ(settings.InternalId(), "_iid_first");
    // Of the three calls only "_iid_first" changed the record; the empty id before it and the
    // second id after it did not count.
    EXPECT_EQ(changes, 1);

    // After a social log-out the player is the mobile id again.
    settings.SetSocialId("social");
    EXPECT_EQ(settings.PlayerId(), "social");
    // Unlike the mobile id, the social id can be cleared.
    settings.SetSocialId("");
    EXPECT_EQ(settings.PlayerId(), "mobile");
}

TEST(SettingsControllerTests, ANewInternalIdIsTheDeviceModelsDigestAndAFreshGuid)
{
    PlayerGameSettings record;
    SettingsController settings(record);
    // GetInternalId makes a new id at each call and stores nothing, whereas InternalId returns the
    // one in the record.
    const std::string first = settings.GetInternalId();
    const std::string second = settings.GetInternalId();
    const std::string prefix = "_iid_"
        + Engine::Crypto::ToHex(Engine::Crypto::Md5(Engine::Crypto::ToBytes(Norvellan::Game::OperatingSystem::DeviceModel())))
        + "_";
    EXPECT_EQ(first.substr(0, prefix.size()), prefix);
    // A GUID in text form has 32 hex digits and 4 hyphens, 36 characters. With a prefix of 5 + 32
    // + 1 = 38 the whole id has 74.
    EXPECT_EQ(first.size(), prefix.size() + 36);
    EXPECT_NE(first, second);
    // The window size leaving full screen restores, known once the start-up sets it.
    EXPECT_EQ(settings.StartScreenResolution.width, 0);
    settings.StartScreenResolution = {1280, 720};
    EXPECT_EQ(settings.StartScreenResolution.height, 720);
}

TEST(OperatingSystemTests, VersionsAndPlatformName)
{
    using Norvellan::Game::OperatingSystem;
    EXPECT_EQ(OperatingSystem::ExternalPlatformName(), "n/a");
    EXPECT_TRUE(std::regex_match(OperatingSystem::VersionCode(), std::regex("[0-9]+")));
    EXPECT_TRUE(std::regex_match(OperatingSystem::GameVersion(), std::regex("[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+")));
    // The version code is the last of the four numbers: code 57 needs a game version such as
    // 1.2.3.57.
    EXPECT_TRUE(OperatingSystem::GameVersion().ends_with("." + OperatingSystem::VersionCode()));
    EXPECT_FALSE(OperatingSystem::DeviceModel().empty());
}

} // namespace

} // namespace SettingsControllerTests
