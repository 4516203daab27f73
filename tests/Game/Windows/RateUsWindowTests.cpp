#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/RateUsWindowLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/RateUsWindow1.h"
#include "Scene/GameObject.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RateUsWindowTests {

namespace {

using namespace Norvellan;
using Game::GameWindowManager;
using Game::RateUsWindow1;

class RateUsOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// The shipped UI package and a started player whose pending ask is the
// stars window of the test's item.
class RateUsWindowTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        Start();
        layer = &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform();
        windows = std::make_unique<GameWindowManager>(layer, ui.get());
        TestSupport::AnalyticsRecorder::Install([this](Core::EventData& event) { events.push_back(event.Name()); });
        Game::OperatingSystem::ResetOpenedForTests();
    }
    void TearDown() override
    {
        windows.reset();
        Game::GameAnalyticsController::Reset();
        Game::OperatingSystem::ResetOpenedForTests();
        ShippedUiWorld::TearDown();
    }
    // The stars item at the current level, with those actions and links.
    void Ask(const char* good, const char* bad, int goodRatingMinValue, const char* positive = "https://store.example/app",
             const char* negative = "https://store.example/app/reviews")
    {
        document = Game::LibrariesData::FromJson(
            std::string(R"({"rateWindow":[{"id":7,"windowType":"stars","order":1,"drops":[],"showTargeting":[],)")
            + R"("showTrigger":[{"triggerType":"winLevel","value":")"
            + std::to_string(player->GetData()->levels.currentLevelOrder) + R"("}],"goodRatingAction":")" + good
            + R"(","badRatingAction":")" + bad + R"(","goodRatingMinValue":)" + std::to_string(goodRatingMinValue)
            + R"(,"positiveLink":")" + positive + R"(","negativeLink":")" + negative + R"("}]})");
        Game::RateUsWindowLibrary::Instance()->Load(*document);
        player->GetData()->rateUsData = {};
        player->RateUs->OnRateUsWindowOpened();
        player->RateUs->OpenRateUsWindow("winLevel");
        ASSERT_EQ(player->RateUs->WindowToOpen(), "stars");
    }
    RateUsWindow1* Open(int& done)
    {
        windows->OpenRateUsWindowByType([&done] { ++done; });
        Engine::GameObject* object = GameWindowManager::CachedWindowAsset(RateUsWindow1::PREFAB);
        Frames(3);
        return object ? object->GetComponent<RateUsWindow1>() : nullptr;
    }
    static void Click(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }

    RateUsOnline online;
    Engine::Transform* layer = nullptr;
    std::unique_ptr<GameWindowManager> windows;
    std::shared_ptr<Game::LibrariesData> document;
    std::vector<std::string> events;
};

TEST_F(RateUsWindowTest, TheHighlightWaitsASecondThenLightsAStarATenthApartThenRestsFiveSeconds)
{
    Ask("store", "supportWindow", 4);
    int done = 0;
    RateUsWindow1* window = Open(done);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->HighlightCount(), 0);
    Seconds(0.8f);
    EXPECT_EQ(window->HighlightCount(), 0) << "before the first second";
    Seconds(0.35f);
    EXPECT_GE(window->HighlightCount(), 1);
    Seconds(0.6f);
    EXPECT_EQ(window->HighlightCount(), 5) << "one star a tenth";
    EXPECT_EQ(window->HighlightedStar(), 4);
    Seconds(4.0f);
    EXPECT_EQ(window->HighlightCount(), 5) << "the five-second rest";
    Seconds(1.5f);
    EXPECT_GT(window->HighlightCount(), 5) << "and again";
    for (int star = 0; star < RateUsWindow1::STARS; ++star)
        EXPECT_FALSE(window->IsStarFilled(star));
    EXPECT_EQ(events, std::vector<std::string>{"OPEN_WINDOW_META"});
}

TEST_F(RateUsWindowTest, FiveStarsWithStoreOpenTheLinkForTheRatingAndLeaveTheRecord)
{
    const struct {
        const char* what;
        int goodRatingMinValue;
        const char* opened;
    } cases[] = {
        {"min 4: the positive page", 4, "https://store.example/app"},
        {"min 6: the negative page", 6, "https://store.example/app/reviews"},
    };
    for (const auto& c : cases) {
        Ask("store", "supportWindow", c.goodRatingMinValue);
        Game::OperatingSystem::ResetOpenedForTests();
        events.clear();
        int done = 0;
        RateUsWindow1* window = Open(done);
        ASSERT_NE(window, nullptr) << c.what;
        Seconds(0.7f);
        Click(window->Star(4));
        Seconds(0.4f);
        EXPECT_TRUE(Game::OperatingSystem::OpenedUrls().empty()) << c.what << ": the stars fill first";
        Seconds(0.5f);
        for (int star = 0; star < RateUsWindow1::STARS; ++star)
            EXPECT_TRUE(window->IsStarFilled(star)) << c.what << " star " << star;
        EXPECT_EQ(Game::OperatingSystem::OpenedUrls(), std::vector<std::string>{c.opened}) << c.what;
        EXPECT_EQ(player->GetData()->rateUsData.lastShowStamp, 0) << c.what << ": the record is left";
        EXPECT_EQ(player->GetData()->rateUsData.rating, 0) << c.what;
        Seconds(1.0f);
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_EQ(events, (std::vector<std::string>{"OPEN_WINDOW_META", "RATE_APP_WINDOW_META"})) << c.what;
        // Answered: a second tap changes nothing.
        Click(window->Star(0));
        EXPECT_EQ(window->CurrentRate(), 5) << c.what;
    }
}

TEST_F(RateUsWindowTest, AFourStarRatingGoesToTheSupportWindowWhichEndsTheStep)
{
    Ask("store", "supportWindow", 4);
    int done = 0;
    RateUsWindow1* window = Open(done);
    ASSERT_NE(window, nullptr);
    Seconds(0.7f);
    Click(window->Star(3));
    Seconds(1.0f);
    EXPECT_EQ(player->GetData()->rateUsData.rating, 4);
    EXPECT_TRUE(Game::OperatingSystem::OpenedUrls().empty());
    ASSERT_FALSE(windows->Opened().empty());
    EXPECT_EQ(windows->Opened().back().window, "ToSupportWindow");
}

TEST_F(RateUsWindowTest, ANonStoreLinkIsNotOpenedAndAnUnansweredCloseStampsOnlyTheAsk)
{
    Ask("store", "store", 4, "javascript:alert(1)", "http://store.example/app");
    int done = 0;
    RateUsWindow1* window = Open(done);
    ASSERT_NE(window, nullptr);
    Seconds(0.7f);
    Click(window->Star(4));
    Seconds(1.5f);
    EXPECT_TRUE(Game::OperatingSystem::OpenedUrls().empty());
    EXPECT_EQ(done, 1);

    Ask("store", "supportWindow", 4);
    window = Open(done);
    ASSERT_NE(window, nullptr);
    Seconds(0.7f);
    events.clear();
    window->OnCloseTriggered();
    Seconds(1.0f);
    EXPECT_EQ(done, 2);
    EXPECT_NE(player->GetData()->rateUsData.lastShowStamp, 0);
    EXPECT_EQ(player->GetData()->rateUsData.rating, 0);
    EXPECT_EQ(events, std::vector<std::string>{"CLOSE_WINDOW_META"});
}

} // namespace

} // namespace RateUsWindowTests
