/*
 * Covers two services that work on a started player: the log of tutorial milestones, filtered by
 * the library's ftue section, and the support mail, built as a mailto URL. Milestone events are
 * read from the player's hooks, and URLs are caught by an opener that the fixture installs, so no
 * mail program is started. The configuration and feedback state is shared beyond one test, so it
 * is reset both before and after each one.
 */
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/Support/Feedback.h"
#include "Game/Ftue/FtueLogController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Catalogues/FtueLibrary.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Support/GameFeedback.h"
#include "Net/UrlEscape.h"
#include "Platform/Platform.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FtueAndSupportTests {

namespace {

using namespace Norvellan;
using Game::FtuePlace;

class FtueAndSupportTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Core::ConfigurationData::ResetForTests();
        Game::GameFeedback::ResetForTests();
        // The opener captures this fixture, so TearDown has to take it out again before the
        // fixture goes away.
        Core::Feedback::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        Start();
    }
    void TearDown() override
    {
        Core::Feedback::SetUrlOpener(nullptr);
        Game::GameFeedback::ResetForTests();
        Core::ConfigurationData::ResetForTests();
        PlayerWorld::TearDown();
    }

    // The FTUE section of the library, as the server may change it.
    void LoadFtue(const std::string& items)
    {
        // The items must be the text of a JSON array, since they are pasted in as the value of
        // "ftue". The member keeps the parsed document alive after this call, until the next load
        // replaces it.
        document = Game::LibrariesData::FromJson(R"({"ftue": )" + items + "}");
        Game::FtueLibrary::Instance()->Load(*document);
    }

    // This is the live list, which keeps growing through a test: later indexes count on from the
    // earlier reports.
    std::vector<Game::FtueData>& Reported() { return player->Hooks().ftueEvents; }

    std::shared_ptr<Game::LibrariesData> document;
    std::vector<std::string> opened;
};

TEST_F(FtueAndSupportTest, OnlyTheMilestonesTheLibraryListsAreReported)
{
    Game::FtueLogController ftue;
    EXPECT_EQ(Game::FtueLogController::Instance(), &ftue);
    // The place is the number of the FtuePlace value and the placeId is what gets reported as the
    // step. Both items name place 5, Dialogue_1_1, and the first one wins, giving step 101.
    LoadFtue(R"([{"id": 1, "place": 5, "placeId": 101}, {"id": 2, "place": 5, "placeId": 102}])");
    ftue.TryLogFtueAction(FtuePlace::Dialogue_1_1);
    ftue.TryLogFtueAction(FtuePlace::ShowPhone);
    ftue.TryLogFtueAction(FtuePlace::None);
    // The two blanks before "log" are part of the logged text, so the match needs them.
    EXPECT_EQ(log.Count(Engine::LogType::Log, "ftue place Dialogue_1_1 is  log"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "ftue place ShowPhone is not log"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "ftue place None is not log"), 1);
    ASSERT_EQ(Reported().size(), 1u);
    EXPECT_EQ(Reported()[0].name, "FTUE");
    EXPECT_EQ(Reported()[0].place, FtuePlace::Dialogue_1_1);
    EXPECT_EQ(Reported()[0].step, 101);
    EXPECT_EQ(Reported()[0].status, "");

    // A new section, no new build: now the phone and the first place report.
    LoadFtue(R"([{"id": 1, "place": 2, "placeId": 7}, {"id": 3, "place": 0, "placeId": 9}])");
    ftue.TryLogFtueAction(FtuePlace::Dialogue_1_1);
    ftue.TryLogFtueAction(FtuePlace::ShowPhone);
    ftue.TryLogFtueAction(FtuePlace::None);
    // LogAction reports directly, without asking the library: this place is in neither item of the
    // section. With one event from before, plus ShowPhone and None, it makes four.
    ftue.LogAction(FtuePlace::SixthQuestDone, 4, "done");
    ASSERT_EQ(Reported().size(), 4u);
    EXPECT_EQ(Reported()[1].place, FtuePlace::ShowPhone);
    EXPECT_EQ(Reported()[2].step, 9);
    EXPECT_EQ(Reported()[3].status, "done");
    // Library items refer to places by number, so a value inserted into the enum would shift their
    // meaning.
    EXPECT_EQ(static_cast<int>(FtuePlace::Dialogue_1_8), 51);

    // Dispose clears the shared instance although the object itself lives on to the end of the
    // test.
    ftue.Dispose();
    EXPECT_EQ(Game::FtueLogController::Instance(), nullptr);
}

TEST_F(FtueAndSupportTest, TheSupportMailCarriesThePlayersData)
{
    Core::ConfigurationData::Instance().Support().mailAddress = "help@quillmere.example";
    Game::SettingsController& settings = *player->Settings();
    // The locale is set in capitals and appears in the mail as "de".
    settings.SetLocale("DE");
    // Neither a social nor a mobile id: the internal id stands for the player.
    ASSERT_TRUE(player->PlayerId().empty());
    Game::GameFeedback::Open("Dear support,");
    ASSERT_EQ(opened.size(), 1u);
    // The expected body is put together unescaped and then escaped as a whole, so line breaks and
    // equals signs are encoded too.
    const std::string body = "_____________\nDear support,\nLocale=de\nPlatformId=" + settings.InternalId()
                             + "\nPlatform=" + Game::OperatingSystem::ExternalPlatformName()
                             + "\nDevice=" + Engine::Platform::DeviceModel()
                             + "\nBuild=" + Game::OperatingSystem::GameVersion() + "\n_____________";
    EXPECT_EQ(opened[0],
              "mailto:help@quillmere.example?subject=Brackwater&body=" + Engine::UrlEscape::Data(body));
    EXPECT_NE(opened[0].find("Dear%20support%2C"), std::string::npos) << "spaces are %20";

    settings.SetMobileId("m-17");
    Game::GameFeedback::Open("");
    ASSERT_EQ(opened.size(), 2u);
    // The line break in the searched text marks the end of the id, so a longer id starting with
    // "m-17" would not match.
    EXPECT_NE(opened[1].find(Engine::UrlEscape::Data("PlatformId=m-17\n")), std::string::npos) << opened[1];
    // Forms are recorded with the text as it was passed in, an empty one included.
    EXPECT_EQ(Game::GameFeedback::OpenedForms(), (std::vector<std::string>{"Dear support,", ""}));
}

TEST_F(FtueAndSupportTest, WithoutASupportAddressNothingOpens)
{
    // The shipped build names none.
    EXPECT_EQ(Core::ConfigurationData::Instance().Support().mailAddress, "");
    EXPECT_EQ(Core::ConfigurationData::Instance().Support().mailSubject, "Brackwater");
    EXPECT_EQ(Core::ConfigurationData::Instance().Support().projectName, "quillmere");
    Game::GameFeedback::Open("Hello");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "no support mail address"), 1);
    // The form is recorded even though no URL was opened.
    EXPECT_EQ(Game::GameFeedback::OpenedForms().size(), 1u);
}

} // namespace

} // namespace FtueAndSupportTests
