#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/DailyLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/Tournament/Tournament.h"
#include "Game/Player/Controllers/Tournament/TournamentContestants.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Controllers/Tournament/TournamentsSaveData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/InternetAlertWindow.h"
#include "Game/Windows/OfferWindowsStandIn.h"
#include "Game/Windows/OutOfTurnsWindow.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Game/Windows/StandInLevelWindows.h"
#include "Game/Windows/WindowsHider.h"
#include "Render/DrawCommand.h"
#include "Render/Sprite.h"
#include "Scene/SceneDriver.h"
#include "Support/DoggyBankOffer.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/LogCapture.h"
#include "Support/ShippedLocale.h"
#include "Support/ShippedUiWorld.h"
#include "Tween/TweenDriver.h"
#include "Ui/Button.h"
#include "Ui/CanvasOverlay.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace PlaceholderWindowTests {

namespace {

using Norvellan::Game::GameWindowManager;
using Norvellan::Game::PlaceholderWindow;
using Norvellan::Game::InternetAlertWindow;
using Norvellan::Game::WindowState;

// The pictures shown: a part switched off (a window's missing icon) shows none.
void CollectImages(const Engine::GameObject& object, std::vector<const Engine::Image*>& out)
{
    // Returning here skips everything below the object as well, so a picture inside a hidden part
    // is not counted even if its own switch is on.
    if (!object.ActiveSelf())
        return;
    for (const Engine::Image* image : object.GetComponents<Engine::Image>())
        out.push_back(image);
    // The walk goes down through the children and appends to the same list. It does not clear the
    // list, so a caller can gather several windows into one.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CollectImages(*object.GetChildAt(i), out);
}

// The game's window manager on a windows layer with the shipped UI package.
class PlaceholderWindowTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal failure in the base's SetUp leaves that function but not this one, so it has to
        // be asked for before the package is used.
        if (HasFatalFailure())
            return;
        // A bare layer without a canvas, enough for tests that read texts and states. Those that
        // take a shot build a canvas and make the manager anew on its layer.
        layer = &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform();
        windows = std::make_unique<GameWindowManager>(layer, ui.get());
    }
    void TearDown() override
    {
        // The manager was given a plain pointer to the base's package, so it goes before the base
        // tears that down.
        windows.reset();
        ShippedUiWorld::TearDown();
    }
    static void Click(Engine::Button* button)
    {
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    static std::string Label(Engine::Button* button)
    {
        return button->GetTransform().Find("label")->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }

    // The started player's lives all spent, shown as the HUD shows them.
    static void SpendAllLives(Norvellan::Game::Player& p)
    {
        // Takes off exactly what is there, so a player with 5 lives gets a change of -5 and ends
        // at zero. The sync afterwards brings the shown lives in line with the real ones.
        p.Lives->ChangeRealLivesData(-p.Lives->Slice()->count, false);
        p.Lives->SyncDatas();
    }
    // The shipped calendar's first item, ready to show.
    static Norvellan::Game::DailyBonusData& ReadyDailyBonus(Norvellan::Game::Player& p)
    {
        // The shipped item is chosen by its id, and the reference returned is to the player's live
        // record, so a test picks the day by writing to it.
        p.DailyBonus->SetFactory(std::make_shared<TestSupport::EmptyAssetFactory>());
        p.GetData()->dailyBonus.libItemId = 1;
        return p.GetData()->dailyBonus;
    }

    // The manager anew over a package that lacks every window template; the
    // package, to be released after the manager.
    std::shared_ptr<Norvellan::Core::AssetFactory> OverPackageWithoutTemplates()
    {
        // The old manager goes before the new one is made. If the package does not load, there is
        // no manager at all, so callers must check the result before they open anything.
        windows.reset();
        auto empty = TestSupport::LoadShippedPackage("m3/main-6e91", [this] { Frames(1); });
        if (empty)
            windows = std::make_unique<GameWindowManager>(layer, empty.get());
        return empty;
    }

    // Points at the layer the manager was first built on. Tests that move to a canvas do not
    // update it.
    Engine::Transform* layer = nullptr;
    std::unique_ptr<GameWindowManager> windows;
};

TEST_F(PlaceholderWindowTest, AnOpenerShowsItsWindowOverTheDimAndItsButtonsAnswerOnce)
{
    int answered = 0;
    // Counts the requests that reach the responder, which must stay at none while the windows
    // answer for themselves.
    windows->SetResponder([&answered](const GameWindowManager::WindowRequest&, GameWindowManager::Answer) {
        ++answered;
    });
    struct Case {
        const char* button;
        int confirms;
        int cancels;
    };
    // The close button counts as a cancel, so two of the three cases expect one cancel and no
    // confirm.
    for (const Case c : {Case{PlaceholderWindow::OK_BUTTON, 1, 0}, Case{PlaceholderWindow::CANCEL_BUTTON, 0, 1},
                         Case{PlaceholderWindow::CLOSE_BUTTON, 0, 1}}) {
        int confirms = 0, cancels = 0;
        windows->OpenRestartLevelWindow("Progress is kept.", [&] { ++confirms; }, [&] { ++cancels; }, false);
        PlaceholderWindow* window = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Name(), "RestartLevelWindow");
        EXPECT_EQ(window->TitleText(), "Level failed");
        EXPECT_EQ(window->BodyText(), "Progress is kept.");
        EXPECT_EQ(Label(window->OkButton()), "Restart");
        EXPECT_EQ(Label(window->CancelButton()), "Leave");
        Frames(20);
        ASSERT_EQ(window->State(), WindowState::Open) << c.button;
        EXPECT_EQ(windows->Hider()->State(), Norvellan::Game::WindowsHiderState::Show);
        Engine::Button* pressed = window->GetTransform().Find(c.button)->GetGameObject().GetComponent<Engine::Button>();
        Click(pressed);
        // The second click lands while the window is already closing. If it were answered too, the
        // counts below would be 2.
        Click(pressed);
        EXPECT_EQ(confirms, c.confirms) << c.button;
        EXPECT_EQ(cancels, c.cancels) << c.button;
        Frames(20);
        EXPECT_EQ(window->State(), WindowState::Closed);
        EXPECT_FALSE(window->GetGameObject().ActiveSelf()) << "parked for the next opening";
    }
    EXPECT_EQ(answered, 0) << "with a canvas the window answers, not the responder";
    // Each opening is recorded, so three passes give three entries, although they share the one
    // object counted below.
    EXPECT_EQ(windows->Opened().size(), 3u);
    int instances = 0;
    for (int i = 0; i < layer->ChildCount(); ++i)
        instances += layer->GetChild(i)->GetGameObject().Name() == "RestartLevelWindow";
    EXPECT_EQ(instances, 1) << "reopened, not rebuilt";
}

// A window whose one button goes somewhere (the not-enough-keys window's
// Play) is closed by its close button without going there.
TEST_F(PlaceholderWindowTest, AOneButtonWindowThatGoesSomewhereClosesWithoutGoing)
{
    // The window is opened afresh on each pass, because either button closes it.
    for (const char* button : {PlaceholderWindow::OK_BUTTON, PlaceholderWindow::CLOSE_BUTTON}) {
        windows->OpenNotEnoughKeysWindow(nullptr);
        Frames(20);
        PlaceholderWindow* window = windows->CachedWindow("NotEnoughKeysWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->CancelButton()->GetGameObject().ActiveSelf()) << "one button";
        // The same words with answers of the test's own, as the opener dressed it.
        int plays = 0, closes = 0;
        // Replaces the opener's answers with counters but keeps its words. The cancel label stays
        // empty, so the window still has one button.
        window->SetContent(window->TitleText(), window->BodyText(), Label(window->OkButton()), {}, [&] { ++plays; },
                           [&] { ++closes; });
        // Lets the close button run the cancel answer although no cancel button is shown. It
        // follows SetContent because it concerns the answers just given.
        window->SetCloseAnswersCancel();
        Click(window->GetTransform().Find(button)->GetGameObject().GetComponent<Engine::Button>());
        Frames(20);
        const bool play = std::string(button) == PlaceholderWindow::OK_BUTTON;
        EXPECT_EQ(plays, play ? 1 : 0) << button;
        // The two counts mirror each other: the main button plays and does not close unanswered,
        // and the close button does the reverse.
        EXPECT_EQ(closes, play ? 0 : 1) << button;
        EXPECT_EQ(window->State(), WindowState::Closed) << button;
    }
}

TEST_F(PlaceholderWindowTest, TheWindowIsDrawnFromTheKitWithOneButtonForAnAlert)
{
    int restarts = 0;
    // The alert is queued and the restart window is not, so both are on screen at once and their
    // order can be checked below.
    windows->OpenLastLevelWindow({}, true, "Every level is played");
    windows->OpenRestartLevelWindow("Out of turns", [&restarts] { ++restarts; }, nullptr, false);
    Frames(20);
    PlaceholderWindow* restart = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
    PlaceholderWindow* alert = windows->CachedWindow(GameWindowManager::LAST_LEVEL_WINDOW);
    ASSERT_NE(restart, nullptr);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Label(restart->OkButton()), "Restart");
    EXPECT_EQ(Label(restart->CancelButton()), "Leave");
    EXPECT_FALSE(alert->CancelButton()->GetGameObject().ActiveSelf());
    // Every picture of the window and of the dim is a sprite of the kit.
    std::vector<const Engine::Image*> images;
    CollectImages(restart->GetGameObject(), images);
    // The dim is not a child of the window, so its picture is added by hand.
    images.push_back(windows->Hider()->View());
    EXPECT_GE(images.size(), 5u);
    for (const Engine::Image* image : images)
        EXPECT_NE(image->GetSprite(), nullptr) << image->Name();
    // The queued alert is the active window; the unqueued restart window
    // stands over it with the dim between.
    EXPECT_EQ(windows->ActiveWindow(), alert);
    // The next sibling after the dim, so nothing stands between them and the dim covers the alert
    // but not this window.
    EXPECT_EQ(restart->GetTransform().GetSiblingIndex(), windows->Hider()->GetTransform().GetSiblingIndex() + 1);
    Click(restart->OkButton());
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(restart->Icon()->GetGameObject().ActiveSelf()) << "a window without an icon hides its place";
}

// A visible gift cell as read back from a window. x is its place among the cells, used for order
// and symmetry, while at is compared with the point a collected gift flies from.
struct GiftCell {
    std::string picture;
    std::string count;
    float x = 0.0f;
    // Where the cell is in the world.
    Engine::Vector3 at;
};

// The gift cells a window shows, left to right.
std::vector<GiftCell> ShownGift(PlaceholderWindow* window)
{
    std::vector<GiftCell> shown;
    // A missing window or a window without cells gives an empty list. A test that expects no gift
    // should therefore check first that the window exists.
    Engine::Transform* cells = window ? window->GetTransform().Find("giftCells") : nullptr;
    for (int i = 0; cells && i < cells->ChildCount(); ++i) {
        auto* cell = dynamic_cast<Engine::RectTransform*>(cells->GetChild(i));
        // A cell that is switched off is no part of the gift shown and is passed over.
        if (!cell || !cell->GetGameObject().ActiveSelf())
            continue;
        const auto* image = cell->Find("reward")->GetGameObject().GetComponent<Engine::Image>();
        // A cell without a sprite gets an empty picture name, so the comparison fails with a
        // readable value instead of a crash.
        shown.push_back({image->GetSprite() ? image->GetSprite()->Name() : std::string(),
                         cell->Find("count")->GetGameObject().GetComponent<Engine::Text>()->GetText(),
                         cell->AnchoredPosition().x, cell->Position()});
    }
    // Sorted by place because the order of the children need not be the order on screen.
    std::sort(shown.begin(), shown.end(), [](const GiftCell& a, const GiftCell& b) { return a.x < b.x; });
    return shown;
}

// The daily bonus window shows what the day gives: each kind the gift holds
// with its picture and count, side by side; Collect gives exactly that, flown
// from where the window shows it.
TEST_F(PlaceholderWindowTest, TheDailyBonusWindowShowsTheDaysGiftWithItsCounts)
{
    Norvellan::Game::Player& p = Start();
    // Off the world's origin, as a screen's middle is.
    layer->SetLocalPosition({640.0f, 360.0f, 0.0f});
    Norvellan::Game::DailyBonusData& bonus = ReadyDailyBonus(p);
    // Looks the window up on each call, so it also works after the calendar has been replaced.
    const auto shown = [this] { return ShownGift(windows->CachedWindow("DailyRewardWindow")); };
    const auto keys = [&p] { return p.Money->GetCurrencyCount(Norvellan::Game::CurrencyLibrary::SOFT_ID); };
    // The shipped calendar: 50, 100 and 150 keys, again over its fifteen days.
    struct Case {
        int day;
        const char* shown;
        int given;
    };
    // The index counts from 0 and the gifts repeat every three days: 0 is the first of the three,
    // 4 leaves 1 and gives 100, and 14 leaves 2 and gives 150.
    for (const Case& c : {Case{0, "x50", 50}, Case{4, "x100", 100}, Case{14, "x150", 150}}) {
        bonus.currentDayIndex = c.day;
        windows->OpenDailyBonusWindow(true, {});
        Frames(20);
        const std::vector<GiftCell> cells = shown();
        ASSERT_EQ(cells.size(), 1u) << c.day;
        EXPECT_EQ(cells[0].picture, "ico_key_big");
        EXPECT_EQ(cells[0].count, c.shown);
        EXPECT_EQ(cells[0].x, 0.0f) << "alone, in the middle";
        // The balance is noted and the old flights are dropped just before the click, so what is
        // measured is this day's gift alone.
        const int before = keys();
        p.Hooks().hudDropFlights.clear();
        Click(windows->CachedWindow("DailyRewardWindow")->OkButton());
        Frames(20);
        EXPECT_EQ(keys() - before, c.given) << c.day;
        ASSERT_EQ(p.Hooks().hudDropFlights.size(), 1u) << c.day;
        const Norvellan::Game::PlayerHooks::HudDropFlight& flight = p.Hooks().hudDropFlights.front();
        // The layer was moved by 640 and 360 above. A flight that started from the cell's place
        // within its parent would miss by hundreds, far more than this tolerance.
        EXPECT_NEAR(flight.fromX, cells[0].at.x, 0.5f) << c.day;
        EXPECT_NEAR(flight.fromY, cells[0].at.y, 0.5f) << c.day;
    }
    // A day of coins and lives shows those two, spread about the middle.
    auto document = Norvellan::Game::LibrariesData::FromJson(
        R"({"daily": [{"id": 1, "typeId": 1, "priority": 1, "targeting": [], "days": [{"dayDrop": [
            {"id": 1, "data": {"currency": [{"currencyID": 2, "count": 20}]}},
            {"id": 3, "data": {"lives": 2}}]}]}]})");
    // From here the library holds this one-day calendar instead of the shipped one, under the same
    // id 1.
    Norvellan::Game::DailyLibrary::Instance()->Load(*document);
    // The fifteenth day's pickup ended that calendar.
    EXPECT_EQ(bonus.libItemId, 0);
    // A damaged day index at the int limit shows as that day, with nothing to give.
    bonus.libItemId = 1;
    // The day shown is normally the index plus one, so index 0 reads "Day 1". Adding one to the
    // largest int would overflow, and the text must stay at 2147483647.
    bonus.currentDayIndex = std::numeric_limits<std::int32_t>::max();
    windows->OpenDailyBonusWindow(true, {});
    Frames(20);
    PlaceholderWindow* damaged = windows->CachedWindow("DailyRewardWindow");
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(windows->Opened().back().texts.at("day"), "2147483647");
    EXPECT_EQ(damaged->BodyText(), "Day 2147483647: your gift for today");
    EXPECT_TRUE(shown().empty());
    // Closed without collecting, as there is nothing to give.
    damaged->Close();
    Frames(20);
    // The id and the day are both set again, so the next opening does not depend on what the
    // damaged day left behind.
    bonus.libItemId = 1;
    bonus.currentDayIndex = 0;
    windows->OpenDailyBonusWindow(true, {});
    Frames(20);
    const std::vector<GiftCell> cells = shown();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].picture, "ico_01_01");
    EXPECT_EQ(cells[0].count, "x20");
    EXPECT_EQ(cells[1].picture, "ico_heart_1");
    EXPECT_EQ(cells[1].count, "x2");
    // Two cells stand at equal distances from the middle, the coins on the left because they come
    // first in the drop list.
    EXPECT_EQ(cells[0].x, -cells[1].x);
    EXPECT_LT(cells[0].x, 0.0f);
}

// The reward letters show their gift as the daily bonus does, a boost with
// its own picture too; a gift of nothing this window can picture shows no cell.
TEST_F(PlaceholderWindowTest, TheRewardLettersShowTheirGiftWithItsCounts)
{
    Start();
    struct Case {
        const char* type;
        const char* drop;
        std::vector<std::pair<std::string, std::string>> shown;
    };
    // The group's letter lists the boost before the keys, and the cells must keep that order from
    // left to right. In the last case a gift of 0 lives has to leave the window without cells.
    const Case cases[] = {
        {"email", R"([{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 20}]}}])", {{"ico_01_01", "x20"}}},
        {"group",
         R"([{"id": 2, "data": {"boost": [{"boostID": 2, "count": 1}]}},
             {"id": 1, "data": {"currency": [{"currencyID": 1, "count": 5}]}}])",
         {{"boost_02", "x1"}, {"ico_key_big", "x5"}}},
        {"letterWithBox", R"([{"id": 3, "data": {"lives": 0}}])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto document = Norvellan::Game::LibrariesData::FromJson(
            std::string(R"({"reward": [{"id": 7, "text1": "A gift", "text2": "For you", "type": ")") + c.type
            + R"(", "targeting": [], "drop": )" + c.drop + "}]}");
        ASSERT_NE(document, nullptr);
        ASSERT_EQ(document->reward.size(), 1u);
        windows->OpenRewardWindow(document->reward[0], false, {});
        Frames(20);
        // Each type may open a different window, so the name is taken from the newest entry in the
        // manager's record.
        PlaceholderWindow* window = windows->CachedWindow(windows->Opened().back().window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->TitleText(), "A gift");
        std::vector<std::pair<std::string, std::string>> shown;
        for (const GiftCell& cell : ShownGift(window))
            shown.emplace_back(cell.picture, cell.count);
        EXPECT_EQ(shown, c.shown);
        // Closes the letter so that the next case starts with nothing open.
        Click(window->OkButton());
        Frames(20);
    }
}

// A letter closed any way gives its gift; the group's gives it only through
// its pickup button. The caller hears back once either way.
TEST_F(PlaceholderWindowTest, OnlyTheGroupLettersPickupGivesItsGift)
{
    Norvellan::Game::Player& p = Start();
    const auto coins = [&p] { return p.Money->GetCurrencyCount(Norvellan::Game::CurrencyLibrary::HARD_ID); };
    const struct {
        const char* type;
        bool pickup;
        // The same gift of 20 coins in each case: an ordinary letter gives it when closed, the
        // group's gives 0 when closed and 20 when picked up.
        int given;
    } cases[] = {{"email", false, 20}, {"group", false, 0}, {"group", true, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.pickup ? " picked up" : " closed"));
        auto document = Norvellan::Game::LibrariesData::FromJson(
            std::string(R"({"reward": [{"id": 7, "text1": "A gift", "text2": "", "type": ")") + c.type
            + R"(", "targeting": [], "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 20}]}}]}]})");
        ASSERT_NE(document, nullptr);
        // The coins pile up from case to case, so the gift is read as a difference.
        const int before = coins();
        int closed = 0;
        windows->OpenRewardWindow(document->reward[0], false, [&closed] { ++closed; });
        Frames(20);
        PlaceholderWindow* window = windows->CachedWindow(windows->Opened().back().window);
        ASSERT_NE(window, nullptr);
        // The pickup goes through the button, the other way through the window's close handler, so
        // both routes to the caller's callback are covered.
        if (c.pickup)
            Click(window->OkButton());
        else
            window->OnCloseTriggered();
        Frames(20);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(coins() - before, c.given);
    }
}

// Two letters of one kind asked for at once each show their own words and
// gift, one after the other, and each answers its own caller.
TEST_F(PlaceholderWindowTest, TwoQueuedLettersOfOneKindEachShowAndAnswerTheirOwn)
{
    Norvellan::Game::Player& p = Start();
    auto document = Norvellan::Game::LibrariesData::FromJson(R"({"reward": [
        {"id": 7, "text1": "First", "text2": "", "type": "email", "targeting": [],
         "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 20}]}}]},
        {"id": 8, "text1": "Second", "text2": "", "type": "email", "targeting": [],
         "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 3}]}}]}]})");
    ASSERT_NE(document, nullptr);
    const auto coins = [&p] { return p.Money->GetCurrencyCount(Norvellan::Game::CurrencyLibrary::HARD_ID); };
    const int before = coins();
    std::vector<int> closed;
    // The letter on screen, if any.
    const auto openLetter = [this]() -> PlaceholderWindow* {
        PlaceholderWindow* open = nullptr;
        for (int i = 0; i < layer->ChildCount(); ++i)
            if (auto* candidate = layer->GetChild(i)->GetGameObject().GetComponent<PlaceholderWindow>();
                candidate && candidate->State() == WindowState::Open)
                open = candidate;
        return open;
    };
    // Both are queued before any frame runs, so the second has to wait with its own words, gift
    // and callback, and must not overwrite those of the first.
    windows->OpenRewardWindow(document->reward[0], true, [&closed] { closed.push_back(7); });
    windows->OpenRewardWindow(document->reward[1], true, [&closed] { closed.push_back(8); });
    Frames(20);
    std::vector<std::string> shown;
    for (int letter = 0; letter < 2; ++letter) {
        PlaceholderWindow* window = openLetter();
        ASSERT_NE(window, nullptr) << letter;
        // at(0) throws when the letter shows no cell, so a missing gift fails the test instead of
        // reading past the end.
        shown.push_back(window->TitleText() + " " + ShownGift(window).at(0).count);
        Click(window->OkButton());
        Frames(20);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"First x20", "Second x3"}));
    EXPECT_EQ(closed, (std::vector<int>{7, 8}));
    // 20 from the first letter and 3 from the second, each given once.
    EXPECT_EQ(coins() - before, 23);

    // All windows closed (a restart) drops a letter still waiting: the next
    // chain offers it again, and it is given once.
    closed.clear();
    windows->OpenRewardWindow(document->reward[0], true, [&closed] { closed.push_back(7); });
    windows->OpenRewardWindow(document->reward[1], true, [&closed] { closed.push_back(8); });
    Frames(20);
    // One letter is on screen and one is waiting. Neither of their callbacks may run, now or
    // later, so 7 and 8 must not appear in the list below.
    windows->CloseAllWindows(true, true);
    Frames(5);
    windows->OpenRewardWindow(document->reward[0], true, [&closed] { closed.push_back(70); });
    windows->OpenRewardWindow(document->reward[1], true, [&closed] { closed.push_back(80); });
    Frames(20);
    // Makes room for a third letter although two are expected, so that one left over from the
    // dropped pair would be opened and show up in the answers.
    for (int letter = 0; letter < 3; ++letter) {
        PlaceholderWindow* window = openLetter();
        if (!window)
            break;
        Click(window->OkButton());
        Frames(20);
    }
    EXPECT_EQ(closed, (std::vector<int>{70, 80}));
    // 23 from the first round and 23 from this one. The dropped pair must have given nothing.
    EXPECT_EQ(coins() - before, 46);
}

// The lives window counts down to the next life as the HUD it covers would,
// says so when a life comes back while it is open, and counts only while it
// is on screen.
TEST_F(PlaceholderWindowTest, TheLivesWindowCountsDownToTheNextLife)
{
    Norvellan::Game::Player& p = Start();
    SpendAllLives(p);
    Norvellan::Game::LiveController& lives = *p.Lives;
    // The countdown tested here is that of a player without lives, so the shown count has to be
    // zero before the window opens.
    ASSERT_EQ(lives.FakeData().count, 0);
    windows->OpenLivesBuyWindow({}, false);
    PlaceholderWindow* window = windows->CachedWindow(GameWindowManager::LIVES_BUY_WINDOW);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TitleText(), "Lives");
    // The text is complete as soon as the window is opened, before any frame has run.
    EXPECT_EQ(window->BodyText(), "No lives left\nNext life in 30:00");
    Frames(20);
    // 125 seconds are 2:05, and 30:00 less 2:05 leaves 27:55.
    clock.nowMs += 125 * 1000;
    // Moving the clock does not change the text by itself. The window has to run for some frames
    // before it writes the new time.
    Frames(61);
    EXPECT_EQ(window->BodyText(), "No lives left\nNext life in 27:55");
    // The period runs out: the life is back, and the next one is a period away.
    clock.nowMs += (30 * 60 - 125) * 1000;
    Frames(61);
    EXPECT_EQ(lives.FakeData().count, 1);
    EXPECT_EQ(window->BodyText(), "A life is back!\nNext life in 30:00");

    Click(window->OkButton());
    Frames(20);
    ASSERT_EQ(window->State(), WindowState::Closed);
    // A minute passes while the window is closed. Its text stays, but the time still counts: on
    // reopening it reads 29:00, not 30:00.
    clock.nowMs += 60 * 1000;
    Frames(61);
    EXPECT_EQ(window->BodyText(), "A life is back!\nNext life in 30:00") << "a closed window is left alone";
    // Opened again, it counts on.
    windows->OpenLivesBuyWindow({}, false);
    EXPECT_EQ(window->BodyText(), "A life is back!\nNext life in 29:00");
    Frames(20);
    // Proves that a reopened window ticks again, beyond the text it was given on opening.
    clock.nowMs += 60 * 1000;
    Frames(61);
    EXPECT_EQ(window->BodyText(), "A life is back!\nNext life in 28:00");
}

// Stand-ins in the player's language: a level boost with none left by its
// name, picture and count in numbers; the double keys event's start window.
TEST_F(PlaceholderWindowTest, TheBoostAndDoubleKeysStandInsSpeakThePlayersLanguage)
{
    // Called for its effect, since the result is not used: the boost is looked up in the game's
    // libraries. ClearData at the end empties them again for the tests that follow.
    Norvellan::Game::LibraryList::Instance();
    struct Case {
        const char* locale;
        const char* maul;
        const char* doubleKeys;
        const char* everyKey;
        const char* go;
    };
    for (const Case& c :
         {Case{"de", "Vorschlaghammer", "Doppelte Schlüssel", "Jeder Schlüssel zählt doppelt", "Weiter"},
          Case{"en", "Sledgehammer", "Double keys", "Every key counts twice", "Continue"}}) {
        SCOPED_TRACE(c.locale);
        // The locale is loaded before the first window opens, and its document is held until the
        // last text of the pass has been read.
        auto texts = TestSupport::LoadShippedLocale(c.locale);
        windows->OpenBoostsBuyWindow(Norvellan::Game::BoostLibrary::ID_MAUL, "inside_level", nullptr);
        Frames(20);
        PlaceholderWindow* boost = windows->CachedWindow(GameWindowManager::BOOSTS_BUY_WINDOW);
        ASSERT_NE(boost, nullptr);
        EXPECT_EQ(boost->TitleText(), c.maul);
        // The count is a plain number, so it reads the same in both languages.
        EXPECT_EQ(boost->BodyText(), "x0");
        ASSERT_NE(boost->Icon(), nullptr);
        EXPECT_TRUE(boost->Icon()->GetGameObject().ActiveSelf()) << "the maul's picture";
        Click(boost->OkButton());
        Frames(20);

        windows->OpenDoubleKeysStartWindow(false, nullptr);
        Frames(20);
        PlaceholderWindow* keys = windows->CachedWindow(GameWindowManager::DOUBLE_KEYS_START_WINDOW);
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->TitleText(), c.doubleKeys);
        EXPECT_EQ(keys->BodyText(), c.everyKey);
        EXPECT_EQ(Label(keys->OkButton()), c.go);
        Click(keys->OkButton());
        Frames(20);
    }
    Norvellan::Game::LibraryList::Instance().ClearData();
}

// The lives window and the gift windows speak the player's language; the
// daily bonus and a reward letter share the gift template and its take button.
TEST_F(PlaceholderWindowTest, TheLivesAndGiftWindowsSpeakThePlayersLanguage)
{
    Norvellan::Game::Player& p = Start();
    // Done once for both languages. Nothing in the loop moves the clock, so the second pass reads
    // 30:00 again.
    SpendAllLives(p);
    ReadyDailyBonus(p);
    struct Case {
        const char* locale;
        const char* lives;
        const char* noLives;
        const char* dailyTitle;
        const char* dailyText;
        const char* take;
    };
    for (const Case& c : {Case{"de", "Leben", "Keine Leben mehr\nNächstes Leben in 30:00", "Täglicher Bonus",
                               "Tag 1: dein Tagesgeschenk", "Abholen"},
                          Case{"en", "Lives", "No lives left\nNext life in 30:00", "Daily bonus",
                               "Day 1: your gift for today", "Collect"}}) {
        SCOPED_TRACE(c.locale);
        auto texts = TestSupport::LoadShippedLocale(c.locale);
        ASSERT_NE(texts, nullptr);

        windows->OpenLivesBuyWindow({}, false);
        Frames(20);
        PlaceholderWindow* lives = windows->CachedWindow(GameWindowManager::LIVES_BUY_WINDOW);
        ASSERT_NE(lives, nullptr);
        EXPECT_EQ(lives->TitleText(), c.lives);
        EXPECT_EQ(lives->BodyText(), c.noLives);
        Click(lives->OkButton());
        Frames(20);

        windows->OpenDailyBonusWindow(false, {});
        Frames(20);
        PlaceholderWindow* daily = windows->CachedWindow("DailyRewardWindow");
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(daily->TitleText(), c.dailyTitle);
        EXPECT_EQ(daily->BodyText(), c.dailyText);
        EXPECT_EQ(Label(daily->OkButton()), c.take);
        // Closed instead of collected, so the calendar stays on its first day and the next
        // language reads "Day 1" as well.
        daily->Close();
        Frames(20);

        // The letter used below is the second one, so the locale needs at least two.
        ASSERT_GE(texts->reward.size(), 2u);
        windows->OpenRewardWindow(texts->reward[1], false, {});
        Frames(20);
        PlaceholderWindow* letter = windows->CachedWindow("RewardLetterWindow");
        ASSERT_NE(letter, nullptr);
        // The title is compared with the loaded document, not with a fixed word, because it is the
        // letter's own text.
        EXPECT_EQ(letter->TitleText(), texts->reward[1].text1);
        EXPECT_EQ(Label(letter->OkButton()), c.take);
        letter->Close();
        Frames(20);
    }
}

// The pass, the tournaments' start windows and the parcel's wait greet every player in the location's chain.
TEST_F(PlaceholderWindowTest, TheChainsStartWindowsSpeakThePlayersLanguage)
{
    Start();
    struct Case {
        const char* locale;
        // In pairs: the hive's title and text, then the race's title and text.
        std::array<const char*, 4> tournaments;
        const char* parcel;
        const char* arrives;
        std::array<const char*, 2> pass;
    };
    for (const Case& c :
         {Case{"de", {"Bienenturnier", "Ein neues Turnier beginnt", "Honigrennen", "Ein neues Rennen beginnt"},
               "Ein Paket für dich", "Ankunft in\n", {"Saisonpass", "Hol dir die Belohnungen deines Passes"}},
          Case{"en", {"Hive tournament", "A new tournament begins", "Honey race", "A new race begins"},
               "A parcel for you", "Arrives in\n", {"Battle pass", "Collect the rewards of your pass"}}}) {
        SCOPED_TRACE(c.locale);
        auto texts = TestSupport::LoadShippedLocale(c.locale);
        ASSERT_NE(texts, nullptr);
        // The four windows are opened one after another without closing any, so each has to keep
        // its own words beside the others.
        windows->OpenHiverStartWindow(false, {});
        windows->OpenHoneyRacingStartWindow(false, {});
        windows->OpenPackagePrizeWindow(false, {});
        windows->OpenBattlePassRegularWindow("test", false, {}, "test");
        Frames(20);
        PlaceholderWindow* hive = windows->CachedWindow("HiverStartWindow");
        PlaceholderWindow* race = windows->CachedWindow("HoneyRacingStartWindow");
        PlaceholderWindow* parcel = windows->CachedWindow("PackagePrizeWindow");
        PlaceholderWindow* pass = windows->CachedWindow("BattlePassWindow");
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(pass->TitleText(), c.pass[0]);
        EXPECT_EQ(pass->BodyText(), c.pass[1]);
        ASSERT_NE(hive, nullptr);
        ASSERT_NE(race, nullptr);
        ASSERT_NE(parcel, nullptr);
        EXPECT_EQ(hive->TitleText(), c.tournaments[0]);
        EXPECT_EQ(hive->BodyText(), c.tournaments[1]);
        EXPECT_EQ(race->TitleText(), c.tournaments[2]);
        EXPECT_EQ(race->BodyText(), c.tournaments[3]);
        EXPECT_EQ(parcel->TitleText(), c.parcel);
        // rfind from position 0 asks whether the text starts with these words. What follows is a
        // remaining time, which the test does not fix.
        EXPECT_EQ(parcel->BodyText().rfind(c.arrives, 0), 0u) << parcel->BodyText();
        // The pointers were checked above, so the loop may use them directly. It leaves no window
        // open for the next language.
        for (PlaceholderWindow* window : {hive, race, parcel, pass})
            window->Close();
        Frames(20);
    }
}

// A lost round's two windows, out of moves and then the restart, in each shipped language.
TEST_F(PlaceholderWindowTest, TheLevelEndWindowsSpeakThePlayersLanguage)
{
    Norvellan::Game::Player& p = Start();
    Norvellan::Game::StandInLevelWindows levelWindows;
    struct Case {
        const char* locale;
        std::array<const char*, 4> outOfMoves;
        std::array<const char*, 4> lost;
        const char* left;
    };
    for (const Case& c :
         {Case{"de",
               {"Keine Züge mehr", "Mit 5 Zügen mehr weiterspielen?", "+5 Züge", "Verlassen"},
               {"Level nicht geschafft", "Keine Züge mehr", "Neu starten", "Verlassen"},
               "Du hast das Level verlassen"},
          Case{"en",
               {"Out of moves", "Play on with 5 more moves?", "+5 moves", "Quit"},
               {"Level failed", "Out of moves", "Restart", "Leave"},
               "You left the level"}}) {
        SCOPED_TRACE(c.locale);
        auto texts = TestSupport::LoadShippedLocale(c.locale);
        ASSERT_NE(texts, nullptr);
        // The four expected strings are the title, the text, the main button and the cancel
        // button, in that order.
        const auto expectTexts = [](PlaceholderWindow& window, const std::array<const char*, 4>& expected) {
            EXPECT_EQ(window.TitleText(), expected[0]);
            EXPECT_EQ(window.BodyText(), expected[1]);
            EXPECT_EQ(Label(window.OkButton()), expected[2]);
            EXPECT_EQ(Label(window.CancelButton()), expected[3]);
        };

        windows->OpenOutOfTurnsWindow(1, nullptr, false, nullptr);
        Frames(20);
        PlaceholderWindow* outOfMoves = windows->CachedWindow(Norvellan::Game::OutOfTurnsWindow::WINDOW);
        ASSERT_NE(outOfMoves, nullptr);
        expectTexts(*outOfMoves, c.outOfMoves);
        // Turning down the extra moves closes this window, and the restart window is then opened
        // by the test itself.
        Click(outOfMoves->CancelButton());
        Frames(20);

        for (const bool quit : {false, true}) {
            // The reason is set before the window opens, because its text depends on whether the
            // player left the round or ran out of moves.
            p.RoundFinishReason = Norvellan::Game::Player::RoundFinish{false, quit};
            // The level windows were not given a manager, yet the window turns up in this
            // fixture's one below.
            levelWindows.OpenRestartLevelWindow(nullptr, std::nullopt);
            Frames(20);
            PlaceholderWindow* restart = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
            ASSERT_NE(restart, nullptr);
            std::array<const char*, 4> expected = c.lost;
            // Leaving changes the text alone. The title and both buttons stay as for a lost round.
            if (quit)
                expected[1] = c.left;
            expectTexts(*restart, expected);
            Click(restart->CancelButton());
            Frames(20);
        }
    }
}

// A quit round had turns left: its restart window does not say they ran out.
TEST_F(PlaceholderWindowTest, TheLevelsRestartWindowSaysWhetherThePlayerLeftOrRanOutOfTurns)
{
    Norvellan::Game::Player& p = Start();
    Norvellan::Game::StandInLevelWindows levelWindows;
    struct Case {
        bool manual;
        const char* text;
    };
    for (const Case c : {Case{false, "Out of moves"}, Case{true, "You left the level"}}) {
        p.RoundFinishReason = Norvellan::Game::Player::RoundFinish{false, c.manual};
        int leaves = 0;
        // Counts the calls that answer "no restart", so the cancel button must lead to exactly one
        // of them.
        levelWindows.OpenRestartLevelWindow([&leaves](bool restart, auto) { leaves += restart ? 0 : 1; }, std::nullopt);
        PlaceholderWindow* window = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->TitleText(), "Level failed");
        // Read before any frame has run, so the text has to be set while the window is being
        // opened.
        EXPECT_EQ(window->BodyText(), c.text);
        Frames(20);
        Click(window->CancelButton());
        Frames(20);
        EXPECT_EQ(leaves, 1) << c.text;
    }
}

TEST_F(PlaceholderWindowTest, TheLocationsWindowsEachShowTheirOwnIconAndTitle)
{
    // Both are opened before either is closed, so the second must get its title and icon while the
    // first is still there.
    windows->OpenJackpotEventWindow(true, nullptr);
    windows->OpenPaintsWindow(true, nullptr);
    Frames(20);
    PlaceholderWindow* jackpot = windows->CachedWindow("JackpotEventWindow");
    PlaceholderWindow* paints = windows->CachedWindow("PaintsWindow");
    ASSERT_NE(jackpot, nullptr);
    ASSERT_NE(paints, nullptr);
    EXPECT_EQ(jackpot->TitleText(), "Jackpot");
    EXPECT_EQ(paints->TitleText(), "Paints");
    for (PlaceholderWindow* window : {jackpot, paints}) {
        ASSERT_NE(window->Icon(), nullptr);
        EXPECT_TRUE(window->Icon()->GetGameObject().ActiveSelf());
        EXPECT_NE(window->Icon()->GetSprite(), nullptr);
    }
    EXPECT_NE(jackpot->Icon()->GetSprite(), paints->Icon()->GetSprite());
}

TEST_F(PlaceholderWindowTest, EventAndOfferWindowsEachShowTheirOwnTitleAndIcon)
{
    // Over a canvas, so the shot draws them.
    Engine::RectTransform* canvas = CreateCanvas();
    Engine::RectTransform* windowsLayer = Layer("WindowsLayer", *canvas);
    // The old manager is gone before the new one is made, so the two do not exist side by side.
    windows.reset();
    windows = std::make_unique<GameWindowManager>(windowsLayer, ui.get());
    struct Case {
        const char* window;
        std::function<void()> open;
    };
    // The openers below keep a reference to this manager, so it must not be replaced before the
    // last case has run.
    GameWindowManager& w = *windows;
    const std::vector<Case> cases = {
        {"BattlePassWindow", [&w] { w.OpenBattlePassRegularWindow("auto", false, nullptr, "event_start"); }},
        {"HiverStartWindow", [&w] { w.OpenHiverStartWindow(false, nullptr); }},
        {"HiverLeaderboardWindow", [&w] { w.OpenHiverLeaderboardWindow(false, nullptr); }},
        {"HoneyRacingStartWindow", [&w] { w.OpenHoneyRacingStartWindow(false, nullptr); }},
        {"HoneyRacingWinWindow", [&w] { w.OpenHoneyRacingWinWindow(false, nullptr); }},
        {"SnowboardEventWindow", [&w] { w.OpenSnowboardEventWindow(false, nullptr); }},
        {"SnowboardCompleteWindow", [&w] { w.OpenSnowboardCompleteWindow(false, nullptr); }},
        {"SubscriptionOfferWindow", [&w] { w.OpenSubscriptionOfferWindow(false, nullptr); }},
        {"DoggyBankIntervalWindow", [&w] { w.OpenDoggyBankIntervalWindow(false, nullptr); }},
        {"CascadeOfferWindow", [&w] { w.OpenCascadeOfferWindow(false, nullptr); }},
    };
    // A set drops repeats, so two windows that share a title leave it smaller than the list of
    // cases. The icons are compared by sprite name in the same way.
    std::set<std::string> titles;
    std::set<std::string> icons;
    for (const Case& c : cases) {
        c.open();
        Frames(20);
        PlaceholderWindow* window = windows->CachedWindow(c.window);
        ASSERT_NE(window, nullptr) << c.window;
        ASSERT_NE(window->Icon(), nullptr) << c.window;
        ASSERT_NE(window->Icon()->GetSprite(), nullptr) << c.window;
        EXPECT_TRUE(window->Icon()->GetGameObject().ActiveSelf()) << c.window;
        titles.insert(window->TitleText());
        icons.insert(window->Icon()->GetSprite()->Name());
        EXPECT_NE(Shot((std::string(c.window) + ".png").c_str()), nullptr) << c.window;
        // Closes the window, so the next shot does not show two of them.
        Click(window->OkButton());
        Frames(20);
    }
    EXPECT_EQ(titles.size(), cases.size()) << "each has its own title";
    EXPECT_EQ(icons.size(), cases.size()) << "each has its own icon";
}

// The doggy bank's words lie between its bar and its buttons in each
// language, the longer German ones too.
TEST_F(PlaceholderWindowTest, TheDoggyBanksWordsLieBetweenItsBarAndItsButtons)
{
    Norvellan::Game::Player& p = Start();
    Engine::RectTransform* canvas = CreateCanvas();
    windows.reset();
    windows = std::make_unique<GameWindowManager>(Layer("WindowsLayer", *canvas), ui.get());
    Engine::CanvasOverlay overlay; // its rasteriser sets the words as a frame does
    // Takes the screen's height to turn world positions, which grow upwards, into rows counted
    // from the top.
    const Engine::UiDrawContext context{static_cast<float>(HEIGHT), &overlay.Text()};
    // Screen rows, downwards, of a rectangle's top and bottom edges.
    const auto rows = [&context](const Engine::Transform& transform) {
        Engine::Vector3 corners[4];
        static_cast<const Engine::RectTransform&>(transform).GetWorldCorners(corners);
        // Corner 1 is at the top and corner 0 at the bottom, so the first number is the smaller
        // one: rows grow downwards on the screen.
        return std::array<float, 2>{context.ToScreen(corners[1]).y, context.ToScreen(corners[0]).y};
    };
    for (const char* locale : {"de", "en"}) {
        SCOPED_TRACE(locale);
        auto texts = TestSupport::LoadShippedLocale(locale);
        // Lives for one pass, so the offer made from it is taken back at the end of the pass,
        // before it goes out of scope.
        Norvellan::Game::BankLibItem item;
        // Shown from now on for a day.
        TestSupport::RunDoggyBank(p, item, 0).SetCurrentDuration(24 * 3600);
        // The clock counts milliseconds and the offer whole seconds, so 5000 on the clock would be
        // stored as 5.
        p.GetData()->specialOfferData.GetOffer(Norvellan::Game::BankType::DoggyBank).beginShowTime
            = static_cast<std::int32_t>(clock.nowMs / 1000);
        windows->OpenDoggyBankIntervalWindow(false, nullptr);
        Frames(20);
        PlaceholderWindow* window = windows->CachedWindow("DoggyBankIntervalWindow");
        ASSERT_NE(window, nullptr);
        Engine::Transform& root = window->GetTransform();
        ASSERT_NE(root.Find("text"), nullptr);
        auto* words = root.Find("text")->GetGameObject().GetComponent<Engine::Text>();
        ASSERT_NE(words, nullptr);
        ASSERT_FALSE(words->GetText().empty());
        Engine::DrawCommandList drawn;
        // Collects the drawn lines directly, so the words are measured where they are drawn and
        // not by the box they were given.
        words->Collect(context, drawn);
        ASSERT_NE(drawn.begin(), drawn.end());
        // Both start at the far end of the range, so the first corner replaces them. The check
        // above makes sure that there is at least one line.
        float top = std::numeric_limits<float>::max();
        float bottom = std::numeric_limits<float>::lowest();
        for (const Engine::DrawCommand& line : drawn)
            for (const Engine::Vector2& corner : line.corners) {
                top = std::min(top, corner.y);
                bottom = std::max(bottom, corner.y);
            }
        const Engine::Transform* bar = root.Find(std::string(Norvellan::Game::OfferWindowsStandIn::PARTS) + "/bar");
        ASSERT_NE(bar, nullptr);
        // Rows grow downwards, so the highest word must begin at or below the bar's last row. If
        // the bar ended at row 300, the words could start at 300 but not at 299.
        EXPECT_GE(top, rows(*bar)[1]) << words->GetText() << " runs over the bar";
        EXPECT_LE(bottom, rows(window->OkButton()->GetTransform())[0]) << words->GetText() << " runs onto the buttons";
        window->Close();
        Frames(20);
        p.SpecialOffers->SetOffer(Norvellan::Game::BankType::DoggyBank, nullptr, false);
        // Takes out this language's texts so that they do not carry over into the next pass.
        Norvellan::Game::LocaleLibrary::Instance()->Clear();
    }
}

TEST_F(PlaceholderWindowTest, AStandInIsTitledWithItsClassAndItsButtonsRunItsCallbacks)
{
    Engine::RectTransform* canvas = CreateCanvas();
    Engine::RectTransform* windowsLayer = Layer("WindowsLayer", *canvas);
    windows.reset();
    windows = std::make_unique<GameWindowManager>(windowsLayer, ui.get());
    int closed = 0;
    windows->OpenThreeBoxesWindow(false, nullptr, [&closed] { ++closed; });
    Frames(20);
    PlaceholderWindow* boxes = windows->CachedWindow("ThreeBoxesWIndow");
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->TitleText(), "ThreePreciousBoxesWindow");
    EXPECT_NE(Shot("ThreeBoxesWIndow.png"), nullptr);
    Click(boxes->OkButton());
    Frames(20);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(windows->HasOpenedWindows());

    // Offline (this world has no network): the bank shows the internet alert,
    // whose close answers the bank's caller once.
    int notOpened = 0;
    // The two callbacks mean different things: one hears that the bank did not open, the other
    // that it closed. Without a network just the first may run.
    windows->OpenBankWindow(false, nullptr, "bank", "meta", [&notOpened] { ++notOpened; }, false,
                            [&closed] { ++closed; });
    Frames(20);
    // The alert is a component of another type, so the object is looked up by its template's name
    // and the component taken from it.
    Engine::GameObject* alertObject = GameWindowManager::CachedWindowAsset(InternetAlertWindow::PREFAB);
    InternetAlertWindow* alert = alertObject ? alertObject->GetComponent<InternetAlertWindow>() : nullptr;
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(windows->CachedWindow("BankWindow"), nullptr);
    EXPECT_NE(Shot("InternetAlertWindow-for-bank.png"), nullptr);
    Click(alert->OkButton());
    Frames(20);
    EXPECT_EQ(notOpened, 1);
    // Still the 1 from the boxes window above: the bank's own close callback must not have run.
    EXPECT_EQ(closed, 1);
}

// A two-button window whose cancel counts.
void OpenConfirm(GameWindowManager& windows, int& cancels)
{
    // The counter is captured by reference, so it has to outlive the window.
    windows.OpenRestartLevelWindow("Leave?", [] {}, [&cancels] { ++cancels; }, false);
}

TEST_F(PlaceholderWindowTest, AReopenedWindowIsTheSameObjectReloadedWithItsButtonsBoundOnce)
{
    int cancels = 0;
    OpenConfirm(*windows, cancels);
    // Both the object and its component are kept for comparison, since either could be replaced on
    // its own at the second opening.
    Engine::GameObject* first = GameWindowManager::CachedWindowAsset(GameWindowManager::RESTART_LEVEL_WINDOW);
    ASSERT_NE(first, nullptr);
    PlaceholderWindow* window = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
    ASSERT_NE(window, nullptr);
    Frames(20);
    ASSERT_EQ(window->State(), WindowState::Open);
    Click(window->CancelButton());
    Frames(20);
    ASSERT_EQ(window->State(), WindowState::Closed);

    OpenConfirm(*windows, cancels);
    EXPECT_EQ(GameWindowManager::CachedWindowAsset(GameWindowManager::RESTART_LEVEL_WINDOW), first);
    EXPECT_EQ(windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW), window);
    Frames(20);
    ASSERT_EQ(window->State(), WindowState::Open) << "the kept object is shown again";
    Click(window->GetTransform().Find(PlaceholderWindow::CLOSE_BUTTON)->GetGameObject().GetComponent<Engine::Button>());
    // One from the cancel button in the first opening and one from the close button now. Buttons
    // bound again on reopening would answer twice here and give 3.
    EXPECT_EQ(cancels, 2) << "one answer a click: the close button is bound once";
    Frames(20);
    int instances = 0;
    for (int i = 0; i < layer->ChildCount(); ++i)
        instances += layer->GetChild(i)->GetGameObject().Name() == GameWindowManager::RESTART_LEVEL_WINDOW;
    EXPECT_EQ(instances, 1);
}

TEST_F(PlaceholderWindowTest, TheCacheIsKeyedByTemplateNameWhateverThePackage)
{
    // This load fills the cache. The next one passes no package and must get the same object,
    // because the cache is asked by name first.
    Engine::GameObject* made = GameWindowManager::LoadWindowAsset(GameWindowManager::QUIT_WINDOW, ui.get(), nullptr, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), GameWindowManager::QUIT_WINDOW);
    // Another package, or none at all: the cached entry answers.
    EXPECT_EQ(GameWindowManager::LoadWindowAsset(GameWindowManager::QUIT_WINDOW, nullptr, nullptr, false), made);
    // This name is not in the cache, so there is nothing to answer with when the package is
    // missing too.
    EXPECT_THROW(GameWindowManager::LoadWindowAsset("LevelQuitWindow", nullptr, nullptr, false), std::logic_error);

    // Bad content: nothing is cached, so a later load asks the package again.
    EXPECT_EQ(GameWindowManager::LoadWindowAsset("NoSuchWindow", ui.get(), nullptr, true), nullptr);
    EXPECT_EQ(GameWindowManager::CachedWindowAsset("NoSuchWindow"), nullptr);
    EXPECT_ANY_THROW(GameWindowManager::LoadWindowAsset("NoSuchWindow", ui.get(), nullptr, false));

    // Takes the entry out of the cache and leaves the object alone, so the load below has to make
    // a second one.
    GameWindowManager::TryRemoveWindowAsset(GameWindowManager::QUIT_WINDOW);
    EXPECT_EQ(GameWindowManager::CachedWindowAsset(GameWindowManager::QUIT_WINDOW), nullptr);
    EXPECT_FALSE(made->IsDestroyed()) << "forgotten, not touched";
    // The first object is still alive, so its address cannot have been given to the new one and
    // the comparison means something.
    EXPECT_NE(GameWindowManager::LoadWindowAsset(GameWindowManager::QUIT_WINDOW, ui.get(), nullptr, false), made);
}

TEST_F(PlaceholderWindowTest, TheTemplateTitlesItsRibbonAndItsButtonsShowTheirStates)
{
    int cancels = 0;
    OpenConfirm(*windows, cancels);
    Frames(20);
    PlaceholderWindow* window = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
    ASSERT_NE(window, nullptr);
    Engine::Transform& root = window->GetTransform();
    for (const char* part : {"frame", "ribbon"}) {
        Engine::Transform* found = root.Find(part);
        ASSERT_NE(found, nullptr) << part;
        const auto* image = found->GetGameObject().GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr) << part;
        EXPECT_NE(image->GetSprite(), nullptr) << part;
    }
    // The title sits on the ribbon, drawn after it.
    EXPECT_GT(root.Find("title")->GetSiblingIndex(), root.Find("ribbon")->GetSiblingIndex());
    ASSERT_NE(root.Find(PlaceholderWindow::CLOSE_BUTTON), nullptr);

    Engine::Button* ok = window->OkButton();
    // Each face is a part of its own that is switched on and off over the button, so the test
    // reads the switches instead of the picture.
    Engine::GameObject& pressed = ok->GetTransform().Find("pressed")->GetGameObject();
    Engine::GameObject& disabled = ok->GetTransform().Find("disabled")->GetGameObject();
    EXPECT_FALSE(pressed.ActiveSelf());
    Engine::PointerEventData data;
    ok->OnPointerDown(data);
    // The face follows the button's state when frames run, so each change is given two frames
    // before it is read.
    Frames(2);
    EXPECT_TRUE(pressed.ActiveSelf()) << "held down, the button shows its pressed face";
    ok->OnPointerUp(data);
    Frames(2);
    EXPECT_FALSE(pressed.ActiveSelf());
    ok->SetInteractable(false);
    Frames(2);
    EXPECT_TRUE(disabled.ActiveSelf());
    ok->SetInteractable(true);
    Frames(2);
    // Once it can be used again, the button must show neither face. Looking at the disabled one
    // alone would miss a pressed face left on.
    EXPECT_FALSE(disabled.ActiveSelf());
    EXPECT_FALSE(pressed.ActiveSelf());
}

TEST_F(PlaceholderWindowTest, AnOverlayOfTheTemplateHasOneDimmerFirstAndAFramedCard)
{
    using Norvellan::Game::BoostDropOverlay;
    using Norvellan::Game::PlaceholderOverlay;
    using Norvellan::Game::WindowsHider;
    // The overlay is made both ways and must end up with the same dimmer in both, whether the
    // template brought it along or the code made it.
    for (const bool withPackage : {true, false}) {
        SCOPED_TRACE(withPackage ? "from the package's template" : "made without a package");
        auto* overlay = PlaceholderOverlay::Create<BoostDropOverlay>(*layer, withPackage ? ui.get() : nullptr);
        Engine::Transform& root = overlay->GetTransform();
        EXPECT_EQ(root.GetGameObject().Name(), BoostDropOverlay::NAME);
        ASSERT_GT(root.ChildCount(), 0);
        Engine::GameObject& first = root.GetChild(0)->GetGameObject();
        // First among the children means drawn first, so the card stands over the dim and not
        // under it.
        EXPECT_EQ(first.Name(), "WindowsHider");
        EXPECT_EQ(first.GetComponent<WindowsHider>(), &overlay->Hider());
        EXPECT_FALSE(first.ActiveSelf());
        int hiders = 0;
        for (int i = 0; i < root.ChildCount(); ++i)
            hiders += root.GetChild(i)->GetGameObject().Name() == "WindowsHider";
        // Counts all the children, so a dimmer added beside the template's own one would be
        // noticed.
        EXPECT_EQ(hiders, 1);
        EXPECT_EQ(first.GetComponents<Engine::Image>().size(), 1u) << "the dimmer's own image, not a second";
        EXPECT_EQ(overlay->TitleText(), "New boost");
        // The ribbon and the placing of the content on the card are checked just for the
        // template's overlay.
        if (withPackage) {
            Engine::Transform* ribbon = overlay->Card().Find("ribbon");
            ASSERT_NE(ribbon, nullptr);
            EXPECT_NE(ribbon->GetGameObject().GetComponent<Engine::Image>()->GetSprite(), nullptr);
            EXPECT_EQ(overlay->Content().Parent(), static_cast<Engine::Transform*>(&overlay->Card()));
        }
        // Each pass makes an overlay on the same layer, so it is removed before the next one is
        // made.
        overlay->Dispose();
    }
}

// A package whose every instance, while being made, first opens the window
// of the same name once: the creation opens it.
class ReenteringFactory final : public TestSupport::EmptyAssetFactory {
public:
    ReenteringFactory() { _name = "reentering"; }

    Engine::GameObject* InstantiateObject(const std::string& name, Engine::Transform* parent, bool allowed) override
    {
        // The null goes in before the nested load, so the nested call finds the list no longer
        // empty and goes straight on to make its object. Without that entry the calls would nest
        // without end.
        if (made.empty()) {
            made.push_back(nullptr);
            inner = GameWindowManager::LoadWindowAsset(name, this, parent, allowed);
        }
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        // The nested call gets here first. The list therefore ends as the null, the inner object
        // and the outer one.
        made.push_back(object);
        return object;
    }

    std::vector<Engine::GameObject*> made;
    // What the nested load returned, kept so that the test can tell it from the object made
    // afterwards.
    Engine::GameObject* inner = nullptr;
};

TEST_F(PlaceholderWindowTest, AWindowOpenedWhileItsObjectIsMadeKeepsItsEntry)
{
    ReenteringFactory factory;
    Engine::GameObject* loaded = GameWindowManager::LoadWindowAsset("LevelQuitWindow", &factory, nullptr, false);
    // Three entries: the marker, the inner object at index 1 and the outer one at index 2.
    ASSERT_EQ(factory.made.size(), 3u) << "the outer creation and the one it opened";
    Engine::GameObject* outer = factory.made[2];
    ASSERT_NE(factory.inner, nullptr);
    EXPECT_EQ(factory.inner, factory.made[1]);
    // The outer load made an object too, but by then the name was taken. Returning its own object
    // would leave the window already handed out without an entry.
    EXPECT_EQ(loaded, factory.inner) << "the entry already present wins";
    EXPECT_NE(loaded, outer) << "the object made last is not returned";
    EXPECT_EQ(GameWindowManager::CachedWindowAsset("LevelQuitWindow"), factory.inner);
    // The outer object is neither cached nor returned, so the test has to destroy it.
    Engine::Object::Destroy(outer);
}

TEST_F(PlaceholderWindowTest, OnlyACachedWindowOffScreenIsDisposed)
{
    // An unknown name is answered with false, not with an error.
    EXPECT_FALSE(GameWindowManager::TryDisposeWindowAsset("NoSuchWindow"));
    int cancels = 0;
    OpenConfirm(*windows, cancels);
    Frames(20);
    PlaceholderWindow* window = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    // Refused while the window is open. The next two checks make sure that the refusal changed
    // nothing.
    EXPECT_FALSE(GameWindowManager::TryDisposeWindowAsset(GameWindowManager::RESTART_LEVEL_WINDOW));
    EXPECT_EQ(windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW), window) << "an active window stays";
    EXPECT_EQ(window->State(), WindowState::Open);

    Click(window->CancelButton());
    Frames(20);
    // Taken before the disposal, because the plain pointer must not be followed afterwards, while
    // this reference can still be asked whether the object lives.
    Engine::Ref<Engine::GameObject> object = &window->GetGameObject();
    EXPECT_TRUE(GameWindowManager::TryDisposeWindowAsset(GameWindowManager::RESTART_LEVEL_WINDOW));
    // Gives the destruction time to take effect before the object is asked about.
    Frames(2);
    EXPECT_FALSE(object.IsAlive());
    EXPECT_EQ(GameWindowManager::CachedWindowAsset(GameWindowManager::RESTART_LEVEL_WINDOW), nullptr);
}

// A window waiting in the queue is off screen but still the manager's: it
// shows when the one before it closes.
TEST_F(PlaceholderWindowTest, AQueuedWindowIsNotDisposed)
{
    int cancels = 0;
    // Opened first, so it is shown while the restart window waits behind it.
    windows->OpenLevelQuitWindow(true);
    windows->OpenRestartLevelWindow(
        "Leave?", [] {}, [&cancels] { ++cancels; }, true);
    Frames(20);
    PlaceholderWindow* active = windows->CachedWindow(GameWindowManager::LEVEL_QUIT_WINDOW);
    PlaceholderWindow* queued = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
    ASSERT_NE(active, nullptr);
    ASSERT_NE(queued, nullptr);
    // The count covers the waiting window and leaves out the one on screen.
    ASSERT_EQ(windows->GetQueuedWindowsCount(), 1);
    ASSERT_FALSE(queued->GetGameObject().ActiveSelf());

    // The window is switched off, just like a closed one that may be disposed of. Being hidden is
    // therefore not enough, and the queue has to be asked as well.
    EXPECT_FALSE(GameWindowManager::TryDisposeWindowAsset(GameWindowManager::RESTART_LEVEL_WINDOW));
    Frames(2);
    EXPECT_EQ(windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW), queued);
    Click(active->CancelButton());
    Frames(20);
    ASSERT_EQ(queued->State(), WindowState::Open) << "the queued window shows in its turn";
    Click(queued->CancelButton());
    Frames(20);
    // The window that waited still has its callback, so the refused disposal left it fully usable.
    EXPECT_EQ(cancels, 1);
}

// The round asked about has ended: its quit question goes unanswered, shown
// or still waiting its turn, and the window before it stays.
TEST_F(PlaceholderWindowTest, TheLevelQuitWindowGoesWhenItsRoundEnds)
{
    int leaves = 0;
    windows->OpenLevelQuitWindow(true);
    Frames(20);
    PlaceholderWindow* quit = windows->CachedWindow(GameWindowManager::LEVEL_QUIT_WINDOW);
    ASSERT_NE(quit, nullptr);
    ASSERT_EQ(quit->State(), WindowState::Open);
    // The first half covers a question already on screen, which closes without being answered.
    windows->CloseLevelQuitWindow();
    Frames(20);
    EXPECT_EQ(quit->State(), WindowState::Closed);
    EXPECT_FALSE(windows->HasOpenedWindows());

    windows->OpenRestartLevelWindow(
        "Leave?", [] {}, [&leaves] { ++leaves; }, true);
    // Now the question waits behind the restart window, so it has to be taken out of the queue and
    // not closed.
    windows->OpenLevelQuitWindow(true);
    Frames(20);
    ASSERT_EQ(windows->GetQueuedWindowsCount(), 1);
    windows->CloseLevelQuitWindow();
    // No frame has run since the call, so the queue must shrink at once.
    EXPECT_EQ(windows->GetQueuedWindowsCount(), 0);
    PlaceholderWindow* restart = windows->CachedWindow(GameWindowManager::RESTART_LEVEL_WINDOW);
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->State(), WindowState::Open);
    // The window in front was not touched and still answers its own caller, once.
    Click(restart->CancelButton());
    Frames(20);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(quit->State(), WindowState::Closed) << "it does not show after the window before it";
    EXPECT_FALSE(windows->HasOpenedWindows());
}

TEST_F(PlaceholderWindowTest, DisposingForgetsEveryWindowAndDestroysThoseNeverPlaced)
{
    int cancels = 0;
    OpenConfirm(*windows, cancels);
    Frames(20);
    // This object sits on the windows layer because it was opened. The next one is just loaded
    // without a parent, so nothing but the cache knows of it.
    Engine::Ref<Engine::GameObject> placed = GameWindowManager::CachedWindowAsset(GameWindowManager::RESTART_LEVEL_WINDOW);
    Engine::Ref<Engine::GameObject> stray
        = GameWindowManager::LoadWindowAsset(GameWindowManager::QUIT_WINDOW, ui.get(), nullptr, false);
    ASSERT_TRUE(placed.IsAlive());
    ASSERT_TRUE(stray.IsAlive());

    // Both entries are forgotten, but the fate of the objects differs: the one on the layer stays
    // alive and the one without a parent is destroyed.
    GameWindowManager::DisposeAssets();
    Frames(2);
    EXPECT_EQ(GameWindowManager::CachedWindowAsset(GameWindowManager::RESTART_LEVEL_WINDOW), nullptr);
    EXPECT_EQ(GameWindowManager::CachedWindowAsset(GameWindowManager::QUIT_WINDOW), nullptr);
    EXPECT_TRUE(placed.IsAlive()) << "the windows layer keeps its own";
    EXPECT_FALSE(stray.IsAlive()) << "nothing else would destroy it";
}

TEST_F(PlaceholderWindowTest, AMissingTemplateLogsTheFactorysErrorAndOpensNothing)
{
    TestSupport::LogCapture log;
    // The capture is already running, so it also covers what is logged while the manager changes
    // over.
    auto empty = OverPackageWithoutTemplates();
    ASSERT_NE(empty, nullptr);
    // A failed load leaves no entry behind, so the second attempt goes to the package again. That
    // is why both error counts below are 2 and not 1.
    for (int attempt = 0; attempt < 2; ++attempt) {
        windows->OpenLastLevelWindow({}, false, "Every level is played");
        EXPECT_EQ(GameWindowManager::CachedWindowAsset(GameWindowManager::LAST_LEVEL_WINDOW), nullptr);
        EXPECT_FALSE(windows->HasOpenedWindows());
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error, "asset 'LastLevelWindow' not found"), 2)
        << "the factory's error, each opening trying the package again";
    // A second message beside the factory's, from the manager, so each failed opening leaves two
    // errors in the log.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "GameWindowManager: no LastLevelWindow to show"), 2);
    // An opener that checks its template says which is missing and closes at once.
    int closed = 0;
    windows->ShowStainedGlassFinishWindow(true, [&closed] { ++closed; });
    windows->OpenSeasonEventInfoWindow(true, [&closed] { ++closed; });
    // Each of the two openers runs its callback once, although neither showed a window.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(windows->HasOpenedWindows());
    // The spelling of the window's name is the one in the log line and has to match it exactly.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "StainedGlassEvenWinWindow is null"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "SeasonEventInfoWindow is null"), 1);
    // The manager was built on a plain pointer to this package, so it has to go first.
    windows.reset();
    empty.reset();
}

// A stand-in whose template the package lacks shows nothing and will never
// close: its opener (a chain's step) hears at once, as a window closed
// unanswered (a no where it asks).
TEST_F(PlaceholderWindowTest, AStandInMissingFromThePackageAnswersItsOpenerAtOnce)
{
    TestSupport::LogCapture log;
    auto empty = OverPackageWithoutTemplates();
    ASSERT_NE(empty, nullptr);
    Norvellan::Game::BoostLibItem boost;
    boost.id = 1;
    // Each opener turns its callback into a word: "closed" where the window just closes, and "yes"
    // or "no" where it asks.
    struct Case {
        const char* window;
        std::function<void(GameWindowManager&, std::vector<std::string>&)> open;
        const char* answer;
    };
    const Case cases[] = {
        {"BattlePassGoldTicketWindow",
         [](GameWindowManager& w, std::vector<std::string>& heard) {
             w.OpenBattlePassGoldTicketWindow(
                 true, nullptr, [&heard] { heard.push_back("closed"); }, "test");
         },
         "closed"},
        {"QuestWindow",
         [](GameWindowManager& w, std::vector<std::string>& heard) {
             w.OpenQuestWindow([&heard] { heard.push_back("closed"); }, true, nullptr);
         },
         "closed"},
        {"BoostUseWindow",
         [&boost](GameWindowManager& w, std::vector<std::string>& heard) {
             w.OpenBoostUseWindow(
                 boost, [&heard](bool use) { heard.push_back(use ? "yes" : "no"); }, true, nullptr);
         },
         "no"},
        {"SnowboardLivesWindow",
         [](GameWindowManager& w, std::vector<std::string>& heard) {
             w.OpenSnowboardLivesWindow(true, nullptr, [&heard](bool ok) { heard.push_back(ok ? "yes" : "no"); });
         },
         "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::vector<std::string> heard;
        c.open(*windows, heard);
        // No frame runs between the opening and this check, so the answer must come during the
        // call. Comparing the whole list also rules out a second answer.
        EXPECT_EQ(heard, (std::vector<std::string>{c.answer}));
        EXPECT_FALSE(windows->HasOpenedWindows());
        // One capture serves all the cases. The window's name is part of the line searched for, so
        // each case counts its own error.
        EXPECT_EQ(log.Count(Engine::LogType::Error, std::string("GameWindowManager: no ") + c.window + " to show"), 1);
    }
    windows.reset();
    empty.reset();
}

} // namespace

} // namespace PlaceholderWindowTests

namespace PlaceholderWindowTests {

namespace {

// The started player's bee tournament of the shipped bots, the player at 5
// points and the first bot at 9.
Norvellan::Game::HiverTournament* StartBees(Norvellan::Game::Player& p)
{
    // The time source is shared by all tournaments, not held by this player, so whoever calls this
    // has to set it back to null. The fixed time lies 172800 after the start stamp below, which
    // keeps the result free of the machine's clock.
    Norvellan::Game::Tournament::SetServerTimeSource([] { return 1799582400; });
    auto record = std::make_shared<Norvellan::Game::TournamentData>();
    record->state = static_cast<int>(Norvellan::Game::TournamentState::Active);
    record->id = 1;
    record->type = static_cast<int>(Norvellan::Game::TournamentKind::Hiver);
    record->startStamp = 1799409600;
    // The record must be in the player's data before the reload, since the controller takes the
    // tournament from there. Clear comes first, so nothing of an earlier run is left.
    p.GetData()->tournaments.tournament = record;
    Norvellan::Game::TournamentsController& tournaments = *p.TournamentsController;
    tournaments.Clear();
    tournaments.ReloadData(p.GetData());
    tournaments.Init();
    Norvellan::Game::HiverTournament* bees = tournaments.GetHiverTournament(false);
    if (!bees)
        return nullptr;
    // The points come before the bot's score because the first points bring the bots. Before that
    // the list could be empty, which the check below allows for.
    bees->TryUpdateUserPoints(5);
    if (!bees->Data()->Bots.empty())
        bees->Data()->Bots[0]->ShownPointsValue = 9;
    return bees;
}

// The player's bee tournament with its bots: its leaderboard lists the player
// (named "User" without a nickname) and the bots by shown points.
TEST_F(PlaceholderWindowTest, TheLeaderboardsListThePlayerAndTheBots)
{
    Engine::RectTransform* canvas = CreateCanvas();
    windows.reset();
    windows = std::make_unique<GameWindowManager>(Layer("WindowsLayer", *canvas), ui.get());
    Norvellan::Game::Player& p = Start();
    Norvellan::Game::HiverTournament* bees = StartBees(p);
    ASSERT_NE(bees, nullptr);
    Norvellan::Game::TournamentsController& tournaments = *p.TournamentsController;
    // 2, 3 and 4 make 9, and with the player the board has ten places.
    ASSERT_EQ(bees->Data()->Bots.size(), 9u) << "the shipped 2 top, 3 mid and 4 weak bots";

    windows->OpenHiverLeaderboardWindow(false, nullptr);
    Frames(20);
    PlaceholderWindow* board = windows->CachedWindow("HiverLeaderboardWindow");
    ASSERT_NE(board, nullptr);
    const std::string text = board->BodyText();
    // The bot's 9 points put it above the player's 5. Two places share a line, so the third starts
    // after the line break.
    EXPECT_EQ(text.rfind("1. " + bees->Data()->Bots[0]->Name() + "  9    2. User  5\n3. ", 0), 0u) << text;
    for (const auto& bot : bees->Data()->Bots)
        EXPECT_NE(text.find(bot->Name()), std::string::npos) << bot->Name();
    // Five lines shrink to fit the text's box; a one-line text of the same
    // window takes the template's size again.
    const auto* box = dynamic_cast<Engine::RectTransform*>(board->GetTransform().Find("text"));
    ASSERT_NE(box, nullptr);
    const auto* body = box->GetGameObject().GetComponent<Engine::Text>();
    ASSERT_NE(body, nullptr);
    // One more than the number of line breaks: ten places, two to a line, give five lines.
    const int lines = static_cast<int>(1 + std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(lines, 5);
    // The screen is the canvas's size: pixels are canvas units.
    EXPECT_NE(Shot("HiverLeaderboardWindow-listed.png"), nullptr);
    // The drawn text has as many lines as the string, so none was wrapped. This is read after the
    // shot, when the text has been laid out.
    EXPECT_EQ(body->LineCount(), 5u);
    EXPECT_LE(lines * body->PixelHeight(), static_cast<int>(box->SizeDelta().y));
    // The text may shrink to fit, but not below 16 pixels.
    EXPECT_GE(body->PixelHeight(), 16);
    Click(board->OkButton());
    Frames(20);
    // With the tournament gone there are no places to list, so the next opening must fall back to
    // its one general line.
    tournaments.Dispose();
    windows->OpenHiverLeaderboardWindow(false, nullptr);
    Frames(20);
    EXPECT_EQ(board->BodyText(), "The tournament's places");
    EXPECT_NE(Shot("HiverLeaderboardWindow-empty.png"), nullptr);
    // The same Text shrank for five lines before, so it has to return to its full size and not
    // keep the small one.
    EXPECT_EQ(body->PixelHeight(), 34);
    Click(board->OkButton());
    Frames(20);
    Norvellan::Game::Tournament::SetServerTimeSource(nullptr);
}

// The bee tournament's board on a canvas, drawn with the player's nickname
// and the fourth bot's name.
class LeaderboardTest : public PlaceholderWindowTest {
protected:
    void SetUp() override
    {
        PlaceholderWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        Engine::RectTransform* canvas = CreateCanvas();
        windows.reset();
        windows = std::make_unique<GameWindowManager>(Layer("WindowsLayer", *canvas), ui.get());
        p = &Start();
        bees = StartBees(*p);
        ASSERT_NE(bees, nullptr);
        ASSERT_GE(bees->Data()->Bots.size(), 4u);
        // The library's name is kept because Shoot overwrites it in the tournament's data.
        bot = bees->Data()->Bots[3]->NameValue;
    }
    void TearDown() override
    {
        // The player is missing when SetUp stopped early, and TearDown runs even then.
        if (p)
            p->TournamentsController->Dispose();
        // Reset outside the check, because the source is global and would otherwise reach the next
        // tests.
        Norvellan::Game::Tournament::SetServerTimeSource(nullptr);
        PlaceholderWindowTest::TearDown();
    }
    // The board drawn; box becomes where its text's box lies.
    std::shared_ptr<Engine::Texture2D> Shoot(const std::string& nickname, const std::string& botName)
    {
        // Both names are written on every call, so no shot inherits a name from the one before.
        // They have to be in place before the window opens and builds its text.
        p->GetData()->avatarData.nickname = nickname;
        bees->Data()->Bots[3]->NameValue = botName;
        windows->OpenHiverLeaderboardWindow(false, nullptr);
        Frames(20);
        PlaceholderWindow* board = windows->CachedWindow("HiverLeaderboardWindow");
        if (!board)
            return nullptr;
        // The name is the sum of both lengths, so cases of equal length would overwrite each
        // other's picture.
        auto shot
            = Shot(("HiverLeaderboardWindow-" + std::to_string(nickname.size() + botName.size()) + ".png").c_str());
        // Read once drawn: the first drawing lays the window out.
        static_cast<Engine::RectTransform&>(*board->GetTransform().Find("text")).GetWorldCorners(box);
        // Closes the board so that the next call opens it again with the new names.
        Click(board->OkButton());
        Frames(20);
        return shot;
    }

    // The player and the tournament belong to the world, and the fixture merely points at them.
    Norvellan::Game::Player* p = nullptr;
    Norvellan::Game::HiverTournament* bees = nullptr;
    std::string bot; // the fourth bot's name from the library
    Engine::Vector3 box[4];
};

// The names on the board are the players' own (typed, or saved on another
// device) and the library's bots': a name spelt as a colour tag shows its
// letters and leaves the names after it drawn.
TEST_F(LeaderboardTest, ATagInANameShowsAsItsLetters)
{
    // The same names with and without the "<"s: the tags' letters and all
    // that follows them are drawn, the "<"s adding their own.
    const auto tagged = Shoot("<color=#FFFFFF00>Ann", "<color=#FF0000>" + bot + "</color>");
    ASSERT_NE(tagged, nullptr);
    const int taggedInk = TestSupport::InkWithin(*tagged, box);
    const auto spelt = Shoot("color=#FFFFFF00>Ann", "color=#FF0000>" + bot + "/color>");
    ASSERT_NE(spelt, nullptr);
    // The tagged names have three more characters to draw, so they need more ink and not just as
    // much. A tag that was obeyed would lose its own letters and end up below.
    EXPECT_GT(taggedInk, TestSupport::InkWithin(*spelt, box));
}

// A name far too long for the text's box (a long nickname, a library's bot
// of thousands of letters) keeps the board to its box, off the icon and the
// buttons.
TEST_F(LeaderboardTest, LongNamesStayInsideTheTextsBox)
{
    // The board with short names, against which the long ones are compared pixel by pixel.
    const auto bare = Shoot("Ann", bot);
    ASSERT_NE(bare, nullptr);
    std::string words; // a name of many words, each short
    // Four letters and a space, repeated up to 600 characters. Unlike the unbroken name of 3000
    // letters this one can wrap, so it could grow downwards instead of sideways.
    for (int i = 0; i < 600; ++i)
        words += i % 5 == 4 ? " " : "M";
    const struct {
        std::string nickname;
        std::string bot;
    } cases[] = {
        {std::string(16, 'W'), bot},
        {"Ann", std::string(3000, 'W')},
        {"Ann", words},
        {std::string(40, 'W'), std::string(3000, 'W')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickname.size() + c.bot.size());
        const auto shot = Shoot(c.nickname, c.bot);
        ASSERT_NE(shot, nullptr);
        const TestSupport::ShotChange change = TestSupport::ChangeWithin(
            *bare, *shot, [&](int x, int y) { return TestSupport::WithinCorners(*shot, box, x, y); });
        // Some pixels must differ, or a board that ignored the new names would pass as staying
        // inside its box.
        EXPECT_GT(change.changed, 0) << "the names show";
        EXPECT_EQ(change.outside, 0) << "of " << change.changed << " pixels the names changed";
    }
}

// The tournaments' windows are named by the library's record and worded in
// the player's language.
TEST_F(PlaceholderWindowTest, TheTournamentsWindowsSpeakThePlayersLanguage)
{
    using Norvellan::Game::TournamentKind;
    Norvellan::Game::Player& p = Start();
    Norvellan::Game::Tournament::SetServerTimeSource([] { return 1799582400; });
    Norvellan::Game::TournamentsController& tournaments = *p.TournamentsController;
    // Puts a new record into the player's data and reloads, so one player can go from the bee
    // tournament to the race and back for the next language.
    const auto run = [&p, &tournaments](TournamentKind kind, int id) {
        auto record = std::make_shared<Norvellan::Game::TournamentData>();
        record->state = static_cast<int>(Norvellan::Game::TournamentState::Active);
        record->id = id;
        record->type = static_cast<int>(kind);
        record->startStamp = 1799409600;
        p.GetData()->tournaments.tournament = record;
        tournaments.Clear();
        tournaments.ReloadData(p.GetData());
        tournaments.Init();
    };
    struct Case {
        const char* locale;
        const char* hive;
        std::array<const char*, 3> race; // won, over, its button
    };
    for (const Case& c :
         {Case{"de", "Bienen-Rangliste", {"Du hast das Rennen gewonnen!", "Das Rennen ist vorbei", "Weiter"}},
          Case{"en", "Hive leaderboard", {"You won the race!", "The race has ended", "Continue"}}}) {
        SCOPED_TRACE(c.locale);
        auto texts = TestSupport::LoadShippedLocale(c.locale);
        // The race from the previous language is still loaded on the second pass, so the bee
        // tournament has to be started anew here.
        run(TournamentKind::Hiver, 1);
        windows->OpenHiverLeaderboardWindow(false, nullptr);
        Frames(20);
        PlaceholderWindow* hive = windows->CachedWindow("HiverLeaderboardWindow");
        ASSERT_NE(hive, nullptr);
        EXPECT_EQ(hive->TitleText(), c.hive);
        Click(hive->OkButton());
        Frames(20);

        run(TournamentKind::HoneyRacing, 2);
        // Checked first, because the titles below come from the running race's record.
        ASSERT_NE(tournaments.GetTournamentByType(TournamentKind::HoneyRacing, false), nullptr);
        // The game's library is the English one here; a player's own names it in their language.
        const char* name = "Honey race";
        windows->OpenHoneyRacingLeaderboardWindow(false, nullptr);
        windows->OpenHoneyRacingWinWindow(false, nullptr);
        windows->OpenHoneyRacingFinishWindow(false, nullptr);
        Frames(20);
        PlaceholderWindow* board = windows->CachedWindow("HoneyRacingLeaderboardWindow");
        PlaceholderWindow* won = windows->CachedWindow("HoneyRacingWinWindow");
        PlaceholderWindow* over = windows->CachedWindow("HoneyRacingFinishWindow");
        ASSERT_NE(board, nullptr);
        ASSERT_NE(won, nullptr);
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(board->TitleText(), name);
        // The text must begin with the first place, which tells the list apart from a general
        // sentence.
        EXPECT_EQ(board->BodyText().rfind("1. ", 0), 0u) << "the places, not the description";
        EXPECT_EQ(won->TitleText(), name);
        EXPECT_EQ(won->BodyText(), c.race[0]);
        EXPECT_EQ(over->TitleText(), name);
        EXPECT_EQ(over->BodyText(), c.race[1]);
        EXPECT_EQ(Label(over->OkButton()), c.race[2]);
        for (PlaceholderWindow* window : {board, won, over})
            window->Close();
        Frames(20);

        // A bot that finished first keeps its place though the player, finishing second, ties its points.
        Norvellan::Game::Tournament& running = *tournaments.GetTournamentByType(TournamentKind::HoneyRacing, false);
        running.TryUpdateUserPoints(1); // the first points bring the field
        Norvellan::Game::TournamentLocalPlayerData& race = *running.Data();
        ASSERT_FALSE(race.Bots.empty());
        // The last bot in the list, so it would not stand first merely by its position there.
        Norvellan::Game::TournamentBotContestant& first = *race.Bots.back();
        // Both stand at 10 points, so the points cannot decide. The bot's finishing place 1
        // against the player's 2 has to put it first.
        race.UserPoints = 10;
        first.ShownPointsValue = 10;
        first.FinishPlaceValue = 1;
        race.FinishPlace = 2;
        windows->OpenHoneyRacingLeaderboardWindow(false, nullptr);
        Frames(20);
        // The check ends right after "2. ", since what matters is who holds the first place.
        EXPECT_EQ(board->BodyText().rfind("1. " + first.Name() + "  10    2. ", 0), 0u) << board->BodyText();
        board->Close();
        Frames(20);
    }
    // The tournament is shut down while the fixed time still holds, and the shared time source is
    // given back after it.
    tournaments.Dispose();
    Norvellan::Game::Tournament::SetServerTimeSource(nullptr);
}

} // namespace

} // namespace PlaceholderWindowTests
