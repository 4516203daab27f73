/*
 * Runs the rate-us windows end to end: a test loads a one-item library, lets the player's rate-us
 * controller pick that item's window, opens it through the window manager, clicks its buttons and
 * steps frames until it has closed. Results are read from four places: the player's saved record,
 * the links and forms opened, the recorded analytics and a counter raised by the callback that
 * ends the step. The order matters: the ask must be loaded before the window opens, and enough
 * frames must pass for the show animation before a click counts. Windows are fetched from the
 * manager's cache, so one object can serve several asks within a test.
 */
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/PromotionMetaData.h"
#include "Game/Library/Catalogues/RateUsWindowLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Support/GameFeedback.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/RateUsWindow1.h"
#include "Game/Windows/RateUsWindow3.h"
#include "Game/Windows/RateUsWindows.h"
#include "Scene/GameObject.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/OffscreenShot.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/InputField.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace RateUsWindowTests {

namespace {

using namespace Norvellan;
using Game::GameWindowManager;
using Game::RateUsWindow1;

// Reports a connection whatever the network of the machine that runs the tests.
class RateUsOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// The shipped UI package and a started player whose pending ask is the
// stars window of the test's item.
class RateUsWindowTest : public TestSupport::ShippedUiWorld {
protected:
    // The manager is built on the canvas layer and the base's UI package, so both must exist
    // first. Analytics are hooked up before a test opens any window, which is why the opening
    // event is the first one a test sees.
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal assertion in the base returns only from the base's own SetUp, so without this
        // check the code below would go on with a half-built world.
        if (HasFatalFailure())
            return;
        Start();
        // Under a canvas, so a shot draws the windows.
        layer = Layer("WindowsLayer", *CreateCanvas());
        windows = std::make_unique<GameWindowManager>(layer, ui.get());
        // The callback writes into this fixture's lists through the captured pointer, so it must
        // not run once the fixture is gone. A rate-us row becomes "action:rating:review", for
        // instance "open:0:" when there is neither a rating nor a text yet; any other event leaves
        // just its name.
        TestSupport::AnalyticsRecorder::Install([this](Core::EventData& event) {
            // The rate-us rows go to their own list.
            if (dynamic_cast<const Game::RateUsWindowData*>(&event) == nullptr)
                events.push_back(event.Name());
            if (const auto* row = dynamic_cast<const Game::RateUsWindowData*>(&event))
                rows.push_back(row->action + ":" + std::to_string(row->rating) + ":" + row->review);
        }, Game::ToInt(Game::EBroadcastChannel::Norvellan));
        // The opened forms, the support window's design and the opened links are reached without
        // an instance, so they outlast a fixture. Setting them here keeps one test's answers out
        // of the next.
        Game::GameFeedback::ResetForTests();
        Game::ToSupportWindow::SetDesignType(Game::ToSupportWindow::Design::GreenBtn);
        Game::OperatingSystem::ResetOpenedForTests();
    }
    // Also runs when SetUp stopped early; the manager pointer is then null and resetting it does
    // nothing.
    void TearDown() override
    {
        // The manager goes first, because it was given raw pointers to the layer and to the UI
        // package.
        windows.reset();
        Game::GameAnalyticsController::Reset();
        Game::OperatingSystem::ResetOpenedForTests();
        ShippedUiWorld::TearDown();
    }
    // The stars item at the current level, with those actions and links.
    void Ask(const char* good, const char* bad, int goodRatingMinValue, const char* positive = "https://store.example/app",
             const char* negative = "https://store.example/app/reviews")
    {
        AskIn("stars", "[]", good, bad, goodRatingMinValue, positive, negative);
    }
    // An item of that window type and drops (a JSON list).
    void AskIn(const char* windowType, const char* drops, const char* good, const char* bad, int goodRatingMinValue,
               const char* positive = "https://store.example/app",
               const char* negative = "https://store.example/app/reviews")
    {
        // The text is pasted in without escaping: the drops must be a complete JSON list, and the
        // other strings must need no escapes. The trigger value is the player's current level, so
        // a "winLevel" trigger matches at once wherever the started player stands. The member
        // keeps the parsed document alive until the next ask replaces it.
        document = Game::LibrariesData::FromJson(
            std::string(R"({"rateWindow":[{"id":7,"windowType":")") + windowType + R"(","order":1,"drops":)" + drops
            + R"(,"showTargeting":[],)"
            + R"("showTrigger":[{"triggerType":"winLevel","value":")"
            + std::to_string(player->GetData()->levels.currentLevelOrder) + R"("}],"goodRatingAction":")" + good
            + R"(","badRatingAction":")" + bad + R"(","goodRatingMinValue":)" + std::to_string(goodRatingMinValue)
            + R"(,"positiveLink":")" + positive + R"(","negativeLink":")" + negative + R"("}]})");
        Game::RateUsWindowLibrary::Instance()->Load(*document);
        // Wipes the rating, stamp and pending reward of an earlier ask, so that a loop can ask
        // again and every value read later comes from the current ask.
        player->GetData()->rateUsData = {};
        player->RateUs->OnRateUsWindowOpened();
        player->RateUs->OpenRateUsWindow("winLevel");
        // Confirms that the controller chose this item. A failure here returns only from this
        // helper; the test that called it carries on.
        ASSERT_EQ(player->RateUs->WindowToOpen(), windowType);
    }
    // The drops-and-stars ask of those drops, opened by the chain's opener.
    Game::RateUsWindow3* OpenDropsAndStars(const char* drops, int& done)
    {
        // A rating of five takes "store" and a lower one "thx"; the tests vary just the drops.
        AskIn("starsAndDrops", drops, "store", "thx", 4);
        windows->OpenRateUsWindowByType([&done] { ++done; });
        Frames(3);
        return Shown<Game::RateUsWindow3>();
    }
    // Waits for the window's show, so its buttons take clicks.
    void Shows() { Seconds(0.7f); }
    // The thanks and review windows an answer left open.
    void CloseCompanions()
    {
        // Either window may be missing or already closing, so both cases are skipped. The casts
        // give the two pointers the common type the list needs.
        for (Game::Window* window : {static_cast<Game::Window*>(Shown<Game::RateUsWindowTHX>()),
                                     static_cast<Game::Window*>(Shown<Game::RateUsWindowInGameReview>())})
            if (window && !window->IsClosingOrClosed())
                window->Close();
        Seconds(1.0f);
    }
    // The window of that class the manager opened last from its template.
    template <typename T>
    T* Shown()
    {
        // The cache is looked up by prefab and says nothing about when the window was shown: the
        // object may have served an earlier ask. A test that must know which window came last also
        // checks the manager's list of opened windows.
        Engine::GameObject* object = GameWindowManager::CachedWindowAsset(T::PREFAB);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Opens whichever window the controller has pending but returns only the stars window, so it
    // suits asks made with Ask. The callback holds the caller's counter by reference, so the
    // counter must still exist whenever the window calls back. The three frames start the window;
    // they do not finish its show.
    RateUsWindow1* Open(int& done)
    {
        windows->OpenRateUsWindowByType([&done] { ++done; });
        Engine::GameObject* object = GameWindowManager::CachedWindowAsset(RateUsWindow1::PREFAB);
        Frames(3);
        return object ? object->GetComponent<RateUsWindow1>() : nullptr;
    }
    // Hands the event straight to the button, so neither the pointer's position nor a window lying
    // on top plays a part. A null button fails the test but only leaves this helper.
    static void Click(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    // Thirty frames make a second, and adding a half rounds to the nearest frame: 0.75 gives 22.5
    // + 0.5, so 23 frames, where plain truncation would give 22.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }

    RateUsOnline online;
    Engine::Transform* layer = nullptr;
    std::unique_ptr<GameWindowManager> windows;
    std::shared_ptr<Game::LibrariesData> document;
    // Names of the events other than the rate-us rows, in the order they were sent. Tests clear
    // the list to look at one step alone.
    std::vector<std::string> events;
    // Rate-us rows as "action:rating:review". An ask's opening adds a row too, so tests clear the
    // list before they look for an answer or a cancel.
    std::vector<std::string> rows;
};

// The waits add up with the three frames of Open: 27 frames (0.9 s) is before the first light, 38
// (about 1.27 s) is after it, and 56 (about 1.87 s) is past all five. At 176 frames (about 5.9 s)
// the rest still holds, and at 221 (about 7.4 s) the next round has begun.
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
    // Stars count from zero, so 4 is the fifth and last one.
    EXPECT_EQ(window->HighlightedStar(), 4);
    Seconds(4.0f);
    EXPECT_EQ(window->HighlightCount(), 5) << "the five-second rest";
    Seconds(1.5f);
    EXPECT_GT(window->HighlightCount(), 5) << "and again";
    // The highlight is separate from the fill: a star lit by it does not count as chosen.
    for (int star = 0; star < RateUsWindow1::STARS; ++star)
        EXPECT_FALSE(window->IsStarFilled(star));
    EXPECT_EQ(events, std::vector<std::string>{"OPEN_WINDOW_META"});
}

// Five stars take the good action in both cases, even where the minimum of 6 is out of reach; the
// minimum only picks the link. 5 against 4 opens the positive page, 5 against 6 the negative one,
// and "supportWindow" is not used in either.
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
        // Twelve frames after the tap no link may be open yet; the fifteen that follow are enough
        // for the fill to end and the link to open.
        Seconds(0.4f);
        EXPECT_TRUE(Game::OperatingSystem::OpenedUrls().empty()) << c.what << ": the stars fill first";
        Seconds(0.5f);
        for (int star = 0; star < RateUsWindow1::STARS; ++star)
            EXPECT_TRUE(window->IsStarFilled(star)) << c.what << " star " << star;
        EXPECT_EQ(Game::OperatingSystem::OpenedUrls(), std::vector<std::string>{c.opened}) << c.what;
        // The wiped record stays at zero: five stars sent to the store save neither a stamp nor a
        // rating.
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

// Four stars meet the minimum of 4 and still take the bad action, so it is falling short of five,
// not of the minimum, that leads to the support window. Unlike five stars sent to the store, this
// rating is saved.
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

// Five against a minimum of 4 selects the positive link, whose scheme is not a web address. The
// link is dropped, yet the window still closes and the step still ends. The second half closes a
// fresh ask without an answer.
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
    // Drops the opening event, so that the close must be the only one left.
    events.clear();
    window->OnCloseTriggered();
    Seconds(1.0f);
    // The counter carries over from the first half: one call for that ask and one for this close.
    EXPECT_EQ(done, 2);
    // Asking alone leaves the stamp at zero, so a nonzero value comes from the close.
    EXPECT_NE(player->GetData()->rateUsData.lastShowStamp, 0);
    EXPECT_EQ(player->GetData()->rateUsData.rating, 0);
    EXPECT_EQ(events, std::vector<std::string>{"CLOSE_WINDOW_META"});
}

// The back key cancels an ask once, and only one that can close: pressed
// while the window still opens it does nothing, and pressed again while the
// window closes it records no second cancel.
TEST_F(RateUsWindowTest, TheBackKeyCancelsOnlyAnOpenAskAndOnlyOnce)
{
    const struct {
        const char* what;
        bool whileOpening;
        int presses;
        int cancels;
        Game::WindowState state;
    } cases[] = {
        {"while it opens", true, 1, 0, Game::WindowState::Open},
        {"twice on the open window", false, 2, 1, Game::WindowState::Closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ask("store", "store", 4);
        int done = 0;
        RateUsWindow1* window = Open(done);
        ASSERT_NE(window, nullptr);
        // Without this wait only the three frames of Open have passed, so the press lands while
        // the window is still opening.
        if (!c.whileOpening)
            Shows();
        rows.clear();
        events.clear();
        for (int press = 0; press < c.presses; ++press)
            windows->CloseCurrent(false);
        Seconds(1.0f);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "close:0:"), c.cancels);
        EXPECT_EQ(std::count(events.begin(), events.end(), "CLOSE_WINDOW_META"), c.cancels);
        // The step ends exactly as often as a cancel is recorded: not at all for the refused
        // press, once for the two presses on the open window.
        EXPECT_EQ(done, c.cancels);
        EXPECT_EQ(window->State(), c.state);
        if (window->State() == Game::WindowState::Open) {
            // Still asking: a rating answers it and ends the step.
            Click(window->Star(4));
            Seconds(1.5f);
            EXPECT_EQ(done, 1);
        }
    }
}

// Thumbs and starless: a like is a 5, a dislike a 1, each taking its action
// and ending the step as the window closes.
TEST_F(RateUsWindowTest, ThumbsAnswersTakeTheirActionAndEndTheStep)
{
    const struct {
        const char* what;
        const char* windowType;
        bool like;
        const char* bad;
        int rating;           // saved in the record (0: none)
        const char* opened;   // the link opened, or the window that follows
    } cases[] = {
        {"thumbs like, store", "thumbsUp", true, "thx", 0, "https://store.example/app"},
        {"thumbs dislike, thanks", "thumbsUp", false, "thx", 1, "RateUsWindowTHX"},
        {"starless like, store", "starless", true, "store", 0, "https://store.example/app"},
        {"starless dislike, review", "starless", false, "inGameReview", 1, "RateUsWindowInGameReview"},
        {"starless dislike, store page", "starless", false, "store", 1, "https://store.example/app/reviews"},
    };
    for (const auto& c : cases) {
        AskIn(c.windowType, "[]", "store", c.bad, 4);
        Game::OperatingSystem::ResetOpenedForTests();
        events.clear();
        rows.clear();
        int done = 0;
        windows->OpenRateUsWindowByType([&done] { ++done; });
        Frames(3);
        // The starless window is handled through a pointer to the thumbs window's class, so one
        // loop can press the same like and dislike buttons on both.
        Game::RateUsWindow2* window = std::string(c.windowType) == "starless" ? Shown<Game::RateUsWindow4>()
                                                                              : Shown<Game::RateUsWindow2>();
        ASSERT_NE(window, nullptr) << c.what;
        EXPECT_EQ(rows, std::vector<std::string>{"open:0:"}) << c.what;
        Shows();
        TestSupport::OffscreenShot(WIDTH, HEIGHT, std::string("rate-us-") + c.windowType + ".png");
        // The second click is always a like, so after a dislike it would turn the 1 into a 5 if
        // the window still took answers.
        Click(c.like ? window->LikeButton() : window->DislikeButton());
        // A second answer changes nothing.
        Click(window->LikeButton());
        Seconds(1.0f);
        EXPECT_EQ(window->CurrentRate(), c.like ? 5 : 1) << c.what;
        // A like sent to the store leaves the record at 0, while a dislike saves its 1 whichever
        // action follows, the store included.
        EXPECT_EQ(player->GetData()->rateUsData.rating, c.rating) << c.what;
        const std::string opened = c.opened;
        if (opened.rfind("https://", 0) == 0)
            EXPECT_EQ(Game::OperatingSystem::OpenedUrls(), std::vector<std::string>{opened}) << c.what;
        else
            EXPECT_EQ(windows->Opened().back().window, opened) << c.what;
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_EQ(events.back(), "RATE_APP_WINDOW_META") << c.what;
        ASSERT_FALSE(rows.empty()) << c.what;
        EXPECT_EQ(rows.back(), std::string(c.like ? "good:5:" : "bad:1:")) << c.what;
        // Closes a thanks or review window left by this answer, so that it is not still open when
        // the next case starts.
        CloseCompanions();
    }
}

TEST_F(RateUsWindowTest, TheStarlessWindowShowsTheLongDescription)
{
    AskIn("starless", "[]", "store", "store", 4);
    int done = 0;
    windows->OpenRateUsWindowByType([&done] { ++done; });
    Frames(3);
    Game::RateUsWindow4* window = Shown<Game::RateUsWindow4>();
    ASSERT_NE(window, nullptr);
    Engine::Transform* description = window->GetTransform().Find("description");
    ASSERT_NE(description, nullptr);
    const auto* text = description->GetGameObject().GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    // Compared with the window's own locale, so a reworded text does not break the test. The check
    // for an empty text is needed as well, since two empty strings would be equal.
    EXPECT_EQ(text->GetText(), window->Locale()->rate.longDescription);
    EXPECT_FALSE(text->GetText().empty());
}

// Gift first, yes: the gift is the player's even when its window is only
// closed; the stars window that follows hands the step to the support
// window, which from now on shows the yellow button.
TEST_F(RateUsWindowTest, GiftFirstYesGrantsTheGiftThenAStarsAskWhoseLowRatingGoesToSupport)
{
    const char* gift = R"([{"id":1,"data":{"currency":[{"currencyID":2,"count":30}]}}])";
    for (const bool closeInsteadOfPickUp : {false, true}) {
        const char* what = closeInsteadOfPickUp ? "closed" : "picked up";
        // The first pass leaves the yellow design behind, so it is set back to green; otherwise
        // the check after opening would pass on the second run without the ask having changed
        // anything.
        Game::ToSupportWindow::SetDesignType(Game::ToSupportWindow::Design::GreenBtn);
        AskIn("giftBefore", gift, "store", "supportWindow", 4);
        // Read anew on each pass, because the gift of the pass before has already raised the count
        // by 30.
        const std::int32_t hard = player->Money->GetHardCount();
        int done = 0;
        windows->OpenRateUsWindowByType([&done] { ++done; });
        Frames(3);
        Game::RateUsWindow5* ask = Shown<Game::RateUsWindow5>();
        ASSERT_NE(ask, nullptr) << what;
        Shows();
        TestSupport::OffscreenShot(WIDTH, HEIGHT, "rate-us-giftBefore.png");
        EXPECT_EQ(Game::ToSupportWindow::DesignType(), Game::ToSupportWindow::Design::OrangeBtn) << what;
        Click(ask->YesButton());
        Seconds(1.0f);
        Game::RateUsRewardWindow* reward = Shown<Game::RateUsRewardWindow>();
        ASSERT_NE(reward, nullptr) << what;
        EXPECT_EQ(reward->ShownHardCount(), 30) << what;
        EXPECT_EQ(done, 0) << what << ": the gift window has the step";
        Shows();
        TestSupport::OffscreenShot(WIDTH, HEIGHT, "rate-us-reward.png");
        if (closeInsteadOfPickUp)
            reward->OnCloseTriggered();
        else
            Click(reward->PickUpButton());
        Seconds(1.5f);
        // Both ways out of the gift window must add the 30 exactly once.
        EXPECT_EQ(player->Money->GetHardCount(), hard + 30) << what;
        RateUsWindow1* stars = Shown<RateUsWindow1>();
        ASSERT_NE(stars, nullptr) << what;
        // On the second pass the cache can still hold the stars window of the first, so finding
        // one is not proof enough: it must also be the last window opened.
        ASSERT_EQ(windows->Opened().back().window, RateUsWindow1::PREFAB) << what;
        Shows();
        // The fourth star is a rating of 4, below five, so the item's bad action "supportWindow"
        // follows.
        Click(stars->Star(3));
        Seconds(1.5f);
        EXPECT_EQ(done, 0) << what << ": the support window has the step";
        Game::ToSupportWindow* support = Shown<Game::ToSupportWindow>();
        ASSERT_NE(support, nullptr) << what;
        Shows();
        EXPECT_TRUE(support->ShowsYellowButton()) << what;
        Seconds(1.0f);
        TestSupport::OffscreenShot(WIDTH, HEIGHT, "rate-us-support-yellow.png");
        // Declining ends the step that passed through four windows, and no feedback form is opened
        // on the way.
        Click(support->NotNowButton());
        Seconds(1.0f);
        EXPECT_EQ(done, 1) << what;
        EXPECT_TRUE(Game::GameFeedback::OpenedForms().empty()) << what;
    }
}

// No goes to the support window although the item's bad action is "thx", and it is saved as a
// rating of 1. The contact button then opens one form, with the locale's mail prefix, and ends the
// step.
TEST_F(RateUsWindowTest, GiftFirstNoRecordsAOneAndTheSupportWindowOpensTheFormWithThePrefix)
{
    AskIn("giftBefore", "[]", "store", "thx", 4);
    int done = 0;
    windows->OpenRateUsWindowByType([&done] { ++done; });
    Frames(3);
    Game::RateUsWindow5* ask = Shown<Game::RateUsWindow5>();
    ASSERT_NE(ask, nullptr);
    Shows();
    Click(ask->NoButton());
    Seconds(1.0f);
    EXPECT_EQ(player->GetData()->rateUsData.rating, 1);
    Game::ToSupportWindow* support = Shown<Game::ToSupportWindow>();
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(support->ShowsYellowButton());
    EXPECT_EQ(done, 0);
    Shows();
    Click(support->ContactButton());
    Seconds(1.0f);
    EXPECT_EQ(Game::GameFeedback::OpenedForms(), std::vector<std::string>{support->Locale()->rate.support.mailPrefix});
    EXPECT_EQ(done, 1);

    // A support window of an ask with no gift first keeps the green button.
    Game::ToSupportWindow::SetDesignType(Game::ToSupportWindow::Design::GreenBtn);
    Ask("store", "supportWindow", 4);
    RateUsWindow1* stars = Open(done);
    ASSERT_NE(stars, nullptr);
    Shows();
    Click(stars->Star(0));
    Seconds(1.5f);
    // Read through the pointer fetched in the first half, which relies on the manager showing the
    // same cached object again.
    EXPECT_FALSE(support->ShowsYellowButton());
}

// A stars ask after the gift with a low rating and an action that opens no
// support window still ends the step when it closes.
TEST_F(RateUsWindowTest, AStarsAskAfterTheGiftEndsTheStepWhenItsActionTakesNoCallback)
{
    // None of these is "supportWindow", the action that hands the callback on; "support" is a
    // different action, despite the likeness.
    for (const char* bad : {"thx", "store", "support", "inGameReview"}) {
        Ask("store", bad, 4);
        int done = 0;
        RateUsWindow1* stars = windows->OpenRateUsWindow1([&done] { ++done; }, true, nullptr);
        ASSERT_NE(stars, nullptr) << bad;
        // Set before any frame runs, so the window carries the setting through its whole show,
        // answer and close.
        stars->SetNeedToCallback(false);
        Frames(3);
        Shows();
        Click(stars->Star(2));
        Seconds(1.5f);
        EXPECT_EQ(player->GetData()->rateUsData.rating, 3) << bad;
        EXPECT_EQ(done, 1) << bad;
        CloseCompanions();
    }
}

TEST_F(RateUsWindowTest, DropsAndStarsFiveStarsSavesTheRewardBeforeTheCloseAndHandsItOutAfter)
{
    int done = 0;
    Game::RateUsWindow3* window
        = OpenDropsAndStars(R"([{"id":1,"data":{"currency":[{"currencyID":2,"count":40}]}}])", done);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ParticlesOn());
    EXPECT_TRUE(window->IdleAnimationPlaying());
    Seconds(0.75f);
    EXPECT_TRUE(window->IsStarOn(0)) << "the idle stars come on";
    TestSupport::OffscreenShot(WIDTH, HEIGHT, "rate-us-starsAndDrops.png");
    Click(window->Star(4));
    // Five stars fill 0.08 s apart; the reward is saved as the window closes.
    Frames(8);
    // Eight frames are about 0.27 s, while five stars at 0.08 s need up to 0.4 s, or 12 frames.
    // The ten frames after this check bring the total to 18, past the fill.
    EXPECT_EQ(player->GetData()->rateUsData.rewardToAddId, 0) << "not before the fill";
    Frames(10);
    // 7 is the id AskIn gives its item. It stays in the record while the reward is owed and
    // returns to 0 once it has been handed out, which is also when the step ends.
    EXPECT_EQ(player->GetData()->rateUsData.rewardToAddId, 7);
    EXPECT_FALSE(window->ParticlesOn());
    EXPECT_EQ(done, 0);
    Seconds(3.0f);
    EXPECT_EQ(Game::OperatingSystem::OpenedUrls(), std::vector<std::string>{"https://store.example/app"});
    EXPECT_EQ(done, 1) << "after the reward";
    EXPECT_EQ(player->GetData()->rateUsData.rewardToAddId, 0);
}

// A back key the drops-and-stars window cannot take yet, while it opens,
// leaves its rays and particles on.
TEST_F(RateUsWindowTest, DropsAndStarsKeepTheirParticlesThroughABackKeyWhileOpening)
{
    int done = 0;
    Game::RateUsWindow3* window
        = OpenDropsAndStars(R"([{"id":1,"data":{"currency":[{"currencyID":2,"count":40}]}}])", done);
    ASSERT_NE(window, nullptr);
    windows->CloseCurrent(false);
    Shows();
    EXPECT_EQ(window->State(), Game::WindowState::Open);
    EXPECT_TRUE(window->ParticlesOn());
    EXPECT_EQ(done, 0);
    // The same key press now finds a fully open window: it closes, its particles go off and the
    // step ends.
    windows->CloseCurrent(false);
    Seconds(1.0f);
    EXPECT_FALSE(window->ParticlesOn());
    EXPECT_EQ(done, 1);
}

// The reward needs both a rating of five and a drop. Star index 2 is a rating of 3, so its drop is
// not given; index 4 is a five, but its list is empty. In both cases no reward id remains and the
// step ends within the 45 frames waited.
TEST_F(RateUsWindowTest, DropsAndStarsBelowFiveOrWithoutADropEndsTheStepAtOnce)
{
    const struct {
        const char* what;
        const char* drops;
        int star;
        const char* row;
    } cases[] = {
        {"three stars", R"([{"id":1,"data":{"currency":[{"currencyID":2,"count":40}]}}])", 2, "bad:3:"},
        {"five stars, no drop", "[]", 4, "good:5:"},
    };
    for (const auto& c : cases) {
        AskIn("starsAndDrops", c.drops, "store", "thx", 4);
        rows.clear();
        int done = 0;
        windows->OpenRateUsWindowByType([&done] { ++done; });
        Frames(3);
        Game::RateUsWindow3* window = Shown<Game::RateUsWindow3>();
        ASSERT_NE(window, nullptr) << c.what;
        Shows();
        Click(window->Star(c.star));
        Seconds(1.5f);
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_EQ(player->GetData()->rateUsData.rewardToAddId, 0) << c.what;
        ASSERT_FALSE(rows.empty()) << c.what;
        EXPECT_EQ(rows.back(), c.row) << c.what;
        CloseCompanions();
    }
}

TEST_F(RateUsWindowTest, TheReviewWindowLogsTheTextAndTheThanksWindowClosesByItsButton)
{
    Ask("store", "thx", 4);
    rows.clear();
    Game::RateUsWindowInGameReview* review = windows->OpenInGameReviewWindow({}, true, nullptr);
    ASSERT_NE(review, nullptr);
    Frames(3);
    ASSERT_NE(review->Input(), nullptr);
    Shows();
    TestSupport::OffscreenShot(WIDTH, HEIGHT, "rate-us-review-empty.png");
    review->Input()->SetText("More levels, please");
    Click(review->SendButton());
    Seconds(1.0f);
    // The rating is 0 because this window was opened directly, with no stars given. The exact
    // match also shows that opening it adds no row of its own.
    EXPECT_EQ(rows, std::vector<std::string>{"review:0:More levels, please"});
    EXPECT_TRUE(review->IsClosingOrClosed());

    Game::RateUsWindowTHX* thanks = windows->OpenRateUsThxWindow({}, true, nullptr);
    ASSERT_NE(thanks, nullptr);
    Shows();
    TestSupport::OffscreenShot(WIDTH, HEIGHT, "rate-us-thanks.png");
    Click(thanks->CloseBtn());
    Seconds(1.0f);
    EXPECT_TRUE(thanks->IsClosingOrClosed());
}

// Closed by the back key while its field is being typed into, the review
// window ends that edit; opened again, its field takes text only once pressed.
TEST_F(RateUsWindowTest, TheReviewWindowClosedByTheBackKeyMidEditEndsTheEditAndOpensUnfocused)
{
    Ask("store", "thx", 4);
    Game::RateUsWindowInGameReview* review = windows->OpenInGameReviewWindow({}, true, nullptr);
    ASSERT_NE(review, nullptr);
    Frames(3);
    Shows();
    Engine::InputField* field = review->Input();
    ASSERT_NE(field, nullptr);
    std::vector<std::string> ends;
    field->OnEndEdit().Add([&](const std::string& text) { ends.push_back(text); });
    field->OnSelect(); // as a press on it selects it
    field->OnTextInput("Too hard");
    windows->CloseCurrent(false);
    Seconds(1.0f);
    ASSERT_TRUE(review->IsClosingOrClosed());
    // One entry means the edit ended once, with the typed text intact.
    EXPECT_EQ(ends, std::vector<std::string>{"Too hard"});

    // The same object comes back, so the field pointer taken before the close is still the one on
    // screen.
    ASSERT_EQ(windows->OpenInGameReviewWindow({}, true, nullptr), review);
    Frames(3);
    Shows();
    EXPECT_FALSE(field->TakesText());
    // The text is read instead of assumed, so the check holds whether or not the field keeps its
    // old text: typing without a press must leave it as it was.
    const std::string shown = field->GetText();
    field->OnTextInput("!");
    EXPECT_EQ(field->GetText(), shown);
}

} // namespace

} // namespace RateUsWindowTests
