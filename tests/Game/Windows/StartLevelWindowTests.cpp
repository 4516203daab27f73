#include "CommonCore/Analytics/EventData.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Processes/Process.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalPanelSprites.h"
#include "Game/UI/Buttons/ChooseBoostButton.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Panels/ChooseBoostPanel.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Game/Windows/StartLevelWindow.h"
#include "Render/Sprite.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Storage/File.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/FixedTimeSource.h"
#include "Support/OffscreenShot.h"
#include "Support/ShippedLocale.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace StartLevelWindowTests {

namespace {

using namespace Norvellan;
using Goal = Match3::GoalLevelMech::Goal;

// A sprite is made anew on every lookup: the pictures compare by name.
std::string GoalPictureName(int mechId, int subId)
{
    const auto sprite = Game::GoalPanelSprites::Find(mechId, subId);
    return sprite ? sprite->Name() : std::string();
}

const std::filesystem::path START_LEVEL_WINDOW_LEVELS = std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels";

// The goals a shipped level file lists, read as the start of a level reads them.
std::vector<Goal> GoalsOfLevelFile(const std::string& fileName)
{
    std::ifstream in(START_LEVEL_WINDOW_LEVELS / fileName);
    std::stringstream text;
    text << in.rdbuf();
    Match3::GoalLevelMech goals;
    bool imported = false;
    Game::LevelImporterFactory::CreateImporter(
        text.str(), fileName,
        [&](std::unique_ptr<Match3Core::IBaseLevelImporter> importer, const std::string& error) {
            ASSERT_NE(importer, nullptr) << fileName << ": " << error;
            goals.Import(*importer);
            imported = true;
        },
        1, "StartLevelWindowTests");
    EXPECT_TRUE(imported) << fileName;
    return goals.Goals;
}

// The shipped packages as start-up loads them (the interface and the
// match-3 art, no match-3 scene) and the game's window manager over them.
class StartLevelWindowTest : public TestSupport::ShippedAssetsWorld {
protected:
    void SetUp() override
    {
        SetUpWithAssets(false);
        if (HasFatalFailure())
            return;
        Engine::RectTransform* canvas = CreateCanvas();
        windows = std::make_unique<Game::GameWindowManager>(Layer("WindowsLayer", *canvas), assets->MainUi().get());
    }
    void TearDown() override
    {
        // A test's recorder goes with it.
        Game::GameAnalyticsController::Reset();
        windows.reset();
        ShippedAssetsWorld::TearDown();
    }

    Game::StartLevelWindow* Open(int order, const std::vector<Goal>& goals)
    {
        const auto& byOrder = Game::LevelLibrary::Instance()->LevelsByOrder();
        windows->OpenStartLevelWindow(byOrder.at(static_cast<std::size_t>(order)), nullptr, false, nullptr, goals);
        Frames(20);
        return windows->CurrentStartLevelWindow();
    }

    struct Slot {
        // The picture's sprite name, "" for none.
        std::string icon;
        std::string count;
    };
    static std::vector<Slot> Slots(const Game::StartLevelWindow& window)
    {
        std::vector<Slot> slots;
        Engine::Transform* goals = window.GoalsTransform();
        for (int i = 0; goals && i < goals->ChildCount(); ++i) {
            Engine::Transform& slot = *goals->GetChild(i);
            if (!slot.GetGameObject().ActiveSelf())
                continue;
            const auto* image = slot.Find("icon")->GetGameObject().GetComponent<Engine::Image>();
            const auto* count = slot.Find("count")->GetGameObject().GetComponent<Engine::Text>();
            slots.push_back({image->GetSprite() ? image->GetSprite()->Name() : std::string(), count->GetText()});
        }
        return slots;
    }

    // The player past every boost's unlock and tutorial level.
    void PastEveryBoostsUnlock()
    {
        player->GetData()->levels.currentLevelOrder = 60;
        player->Levels = std::make_unique<Game::LevelController>();
        player->Levels->ReloadData(player->GetData());
        player->Boosts = std::make_unique<Game::BoostsController>();
        player->Boosts->ReloadData(player->GetData());
    }

    // The level files import into the engine's mechs.
    Match3::M3 m3;
    std::unique_ptr<Game::GameWindowManager> windows;
};

TEST_F(StartLevelWindowTest, EveryGoalOfEveryShippedLevelHasAPictureBeforeAnyLevelIsLoaded)
{
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(START_LEVEL_WINDOW_LEVELS)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string file = entry.path().filename().string();
        for (const Goal& goal : GoalsOfLevelFile(file)) {
            if (goal.DestMechId != Match3::MechId::GOAL)
                continue;
            EXPECT_NE(Game::GoalPanelSprites::Find(goal.SrcMechId, goal.SubId), nullptr)
                << file << ": mech " << goal.SrcMechId << " sub id " << goal.SubId << " has no picture";
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
    // A colour or a direction outside the element's range names nothing.
    EXPECT_TRUE(Game::GoalPanelSprites::NamesOf(Match3::MechId::SIMPLE_TILE, 7).empty());
    EXPECT_TRUE(Game::GoalPanelSprites::NamesOf(Match3::MechId::WATER, 9).empty());
    EXPECT_EQ(Game::GoalPanelSprites::Find(Match3::MechId::GOAL, 0), nullptr);
}

TEST_F(StartLevelWindowTest, TheWindowShowsEachRoundGoalsPictureWithItsCount)
{
    // The level with three goals of three elements.
    const std::vector<Goal> mixed = GoalsOfLevelFile("mixed-9x9.json");
    ASSERT_EQ(mixed.size(), 3u);
    Game::StartLevelWindow* window = Open(3, mixed);
    ASSERT_NE(window, nullptr);
    std::vector<Slot> slots = Slots(*window);
    ASSERT_EQ(slots.size(), 3u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_FALSE(slots[i].icon.empty()) << i;
        EXPECT_EQ(slots[i].icon, GoalPictureName(mixed[i].SrcMechId, mixed[i].SubId)) << i;
        EXPECT_EQ(slots[i].count, std::to_string(mixed[i].Count)) << i;
    }
    EXPECT_NE(slots[0].icon, slots[1].icon);
    EXPECT_NE(slots[1].icon, slots[2].icon);
    ASSERT_NE(Shot("start-window-three-goals.png"), nullptr);

    // Opened again for another level: only its goals. A collect goal has no
    // number to reach; a goal of another element's own object is no round goal.
    std::vector<Goal> first = GoalsOfLevelFile("funnel-9x9.json");
    ASSERT_EQ(first.size(), 1u);
    window->Close();
    Frames(20);
    ASSERT_EQ(Open(1, first), window);
    slots = Slots(*window);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].icon, GoalPictureName(Match3::MechId::SIMPLE_TILE, first[0].SubId));
    EXPECT_EQ(slots[0].count, std::to_string(first[0].Count));
    ASSERT_NE(Shot("start-window-level-1.png"), nullptr);

    Goal collect{Match3::MechId::GOAL, 0, Match3::MechId::KITE, 0, 0, Match3::GoalMode::Collect};
    Goal special{Match3::MechId::ROBOT, 1, Match3::MechId::SIMPLE_TILE, 5, 1, Match3::GoalMode::Count};
    first.push_back(collect);
    first.push_back(special);
    window->Close();
    Frames(20);
    Open(1, first);
    slots = Slots(*window);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1].icon, GoalPictureName(Match3::MechId::KITE, 0));
    EXPECT_EQ(slots[1].count, "");
}

// The level's windows speak the player's language: the start window's
// title, caption and button, as the tutorial that points at them names
// them, and the level's quit question.
// Play takes one of each chosen start boost from the player's as the level
// starts: an unlimited one is only marked used, and a debug round spends none.
// Analytics hears of what was taken, in one record.
TEST_F(StartLevelWindowTest, PlaySpendsTheChosenStartBoosts)
{
    struct Spent {
        std::string place, type;
        int spinner, bees, fireworksAndBomb;
        bool operator==(const Spent&) const = default;
    };
    std::vector<Spent> spent;
    TestSupport::AnalyticsRecorder::Install([&spent](Core::EventData& event) {
        if (const auto* drop = dynamic_cast<const Game::DropChangedMetaData*>(&event))
            spent.push_back({drop->place, drop->type, drop->boost_spinner_update, drop->boost_bee_update,
                             drop->boost_rocket_bomb_update});
    });
    const std::vector<Goal> goals = GoalsOfLevelFile("funnel-9x9.json");
    PastEveryBoostsUnlock();
    Game::BoostsController& boosts = *player->Boosts;
    boosts.ChangeBoostData(1, 2, true);
    boosts.ChangeBoostData(3, 1, true);
    boosts.AddUnlimitedBoost(2, 90);
    const int jets = boosts.GetBoostCount(2);
    const auto choose = [](Game::StartLevelWindow& window, std::initializer_list<int> ids) {
        for (const int id : ids)
            window.ChosenBoosts().emplace_back(*Game::BoostLibrary::Instance()->GetItem(id), false);
    };
    const auto& byOrder = Game::LevelLibrary::Instance()->LevelsByOrder();
    windows->OpenStartLevelWindow(byOrder.at(1), nullptr, true, nullptr, goals);
    Frames(20);
    Game::StartLevelWindow* debug = windows->CurrentStartLevelWindow();
    ASSERT_NE(debug, nullptr);
    choose(*debug, {1});
    Engine::PointerEventData press;
    debug->PlayButton()->OnPointerClick(press);
    Frames(20);
    EXPECT_EQ(boosts.GetBoostCount(1), 2) << "a debug round spends nothing";
    EXPECT_TRUE(spent.empty()) << "nor reports a spend";

    Game::StartLevelWindow* window = Open(1, goals);
    ASSERT_NE(window, nullptr);
    // The row offers the spinner, the fireworks and bomb, then the bees.
    std::vector<int> row;
    for (const Game::ChooseBoostButton* button : window->BoostPanel()->Buttons())
        row.push_back(button->Boost() ? button->Boost()->id : 0);
    EXPECT_EQ(row, (std::vector<int>{1, 3, 2}));
    choose(*window, {1, 2, 3});
    std::vector<int> taken;
    const auto started = Game::StartLevelWindow::OnLevelStart().Subscribe(
        [&taken](const Game::StartLevelEventData& start) { taken = start.takenBoosts; });
    window->PlayButton()->OnPointerClick(press);
    EXPECT_EQ(taken, (std::vector<int>{1, 3})) << "the start tells what it took, to give it back if need be";
    EXPECT_EQ(boosts.GetBoostCount(1), 1);
    EXPECT_EQ(boosts.GetBoostCount(3), 0);
    EXPECT_EQ(boosts.GetBoostCount(2), jets) << "unlimited for a while";
    EXPECT_TRUE(boosts.IsBoostHasUsedOnce(2));
    EXPECT_EQ(spent, (std::vector<Spent>{{"start_level", "boost_use", -1, 0, -1}}));
}

// A start boost's count is read off the cream face of its panel: every
// pixel the number changes lies inside the panel's rim, the ink outline and
// the light line within it left clear, for one digit and for two, and set
// smaller on its one line for a long-time player's three and four.
TEST_F(StartLevelWindowTest, TheStartBoostsCountsStayInsideTheirPanelsRim)
{
    const std::vector<Goal> goals = GoalsOfLevelFile("funnel-9x9.json");
    PastEveryBoostsUnlock();
    const std::vector<std::vector<std::string>> cases{{"88", "5", "10"}, {"999", "1000", "9999"}};
    for (const std::vector<std::string>& shown : cases) {
        // The buttons stand for boosts 1, 3 and 2.
        player->Boosts->SetBoostCount(1, std::stoi(shown[0]));
        player->Boosts->SetBoostCount(3, std::stoi(shown[1]));
        player->Boosts->SetBoostCount(2, std::stoi(shown[2]));
        Game::StartLevelWindow* window = Open(1, goals);
        ASSERT_NE(window, nullptr);
        const std::shared_ptr<Engine::Texture2D> counted = Shot(("start-boost-counts-" + shown[0] + ".png").c_str());
        if (!counted)
            GTEST_SKIP() << "no offscreen renderer";
        std::vector<std::string> counts;
        for (Game::ChooseBoostButton* button : window->BoostPanel()->Buttons()) {
            Engine::Text* label = button->GetParts().countLabel;
            counts.push_back(label && label->GetGameObject().ActiveInHierarchy() ? label->GetText() : "");
            if (label)
                label->SetText("");
        }
        ASSERT_EQ(counts, shown);
        const std::shared_ptr<Engine::Texture2D> bare = Shot("start-boost-counts-bare.png");
        ASSERT_NE(bare, nullptr);
        // The face is cream; the rim's outline is ink and its inner line a darker cream.
        const TestSupport::ShotChange change
            = TestSupport::ChangeBetween(*bare, *counted, [](Engine::Color32 c) { return c.r + c.g + c.b >= 640; });
        EXPECT_GT(change.changed, 60) << shown[0];
        EXPECT_EQ(change.outside, 0) << shown[0];
        window->Close();
        Frames(40);
    }
}

// An unlimited boost's countdown reads whole on one line inside its button,
// the longest texts of either language too: "23h 59min 59s" no longer
// loses its seconds below the button.
TEST_F(StartLevelWindowTest, TheUnlimitedBoostsCountdownStaysOnOneLineInsideItsButton)
{
    const std::vector<Goal> goals = GoalsOfLevelFile("funnel-9x9.json");
    PastEveryBoostsUnlock();
    const TestSupport::FixedTimeSource clock(Core::TimeUtil::GetTimestampInMilliseconds());
    player->Boosts->AddUnlimitedBoost(1, 23 * 3600 + 59 * 60 + 59);
    player->Boosts->AddUnlimitedBoost(3, 99 * 86400 + 23 * 3600);
    player->Boosts->AddUnlimitedBoost(2, 59);
    for (const auto& [locale, longest] : {std::pair{"en", "23h 59m 59s"}, {"de", "23h 59min 59s"}}) {
        auto texts = TestSupport::LoadShippedLocale(locale);
        windows.reset();
        windows
            = std::make_unique<Game::GameWindowManager>(Layer("WindowsLayer", *CreateCanvas()), assets->MainUi().get());
        Game::StartLevelWindow* window = Open(1, goals);
        ASSERT_NE(window, nullptr) << locale;
        if (!Shot((std::string("start-boost-unlimited-") + locale + ".png").c_str()))
            GTEST_SKIP() << "no offscreen renderer";
        const std::vector<Game::ChooseBoostButton*> buttons = window->BoostPanel()->Buttons();
        ASSERT_EQ(buttons.size(), 3u) << locale;
        EXPECT_EQ(buttons[0]->GetParts().timer->GetText(), longest) << locale;
        for (Game::ChooseBoostButton* button : buttons) {
            const Engine::Text& timer = *button->GetParts().timer;
            EXPECT_EQ(timer.LineCount(), 1u) << locale << " " << timer.GetText();
            // The screen is the canvas's size: a pixel a unit. The rims and the rounded
            // corners take about 8 each side.
            EXPECT_LE(timer.PreferredWidth(), Game::ChooseBoostPanel::BUTTON_SIZE - 16.0f)
                << locale << " " << timer.GetText();
        }
    }
}

// Play announces the level's start before the window closes: the location
// takes the last window's closing as its return to the idle location and runs
// its window chain again, whose windows (a tournament's final places, say)
// would then open over the level being entered.
TEST_F(StartLevelWindowTest, PlayStartsTheLevelBeforeTheLastWindowCloses)
{
    const std::vector<Goal> goals = GoalsOfLevelFile("funnel-9x9.json");
    Game::StartLevelWindow* window = Open(1, goals);
    ASSERT_NE(window, nullptr);
    std::vector<std::string> heard;
    const auto started = Game::StartLevelWindow::OnLevelStart().Subscribe(
        [&heard](const Game::StartLevelEventData&) { heard.push_back("start"); });
    const auto closing = windows->OnAllWindowsClosingEvent.Subscribe([&heard] { heard.push_back("closing"); });
    const auto closed = windows->OnAllWindowsClosedEvent.Subscribe([&heard] { heard.push_back("closed"); });
    Engine::PointerEventData press;
    window->PlayButton()->OnPointerClick(press);
    Frames(40);
    EXPECT_EQ(window->State(), Game::WindowState::Closed);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "closing", "closed"}));
}

// A second opening while the start window is in use (a second tap while the
// level file loaded, or one as Play closes it) shows nothing more: the
// window shows once, and each opener hears its close once.
TEST_F(StartLevelWindowTest, AStartWindowOpenedAgainWhileInUseShowsOnceAndCallsBackEachOpener)
{
    const std::vector<Goal> goals = GoalsOfLevelFile("funnel-9x9.json");
    const Game::LevelLibItem* level = Game::LevelLibrary::Instance()->LevelsByOrder().at(1);
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "opened again as Play closes it" : "opened again while it shows");
        int first = 0, second = 0;
        windows->OpenStartLevelWindow(
            level, [&first] { ++first; }, false, nullptr, goals);
        Frames(20);
        Game::StartLevelWindow* window = windows->CurrentStartLevelWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->State(), Game::WindowState::Open);
        Engine::PointerEventData press;
        if (play)
            window->PlayButton()->OnPointerClick(press);
        windows->OpenStartLevelWindow(
            level, [&second] { ++second; }, false, nullptr, goals);
        Frames(20);
        EXPECT_EQ(windows->OpenedWindowsAmount(), play ? 0 : 1);
        if (!play) {
            EXPECT_EQ(window->State(), Game::WindowState::Open);
            window->Close();
        }
        Frames(40);
        EXPECT_EQ(window->State(), Game::WindowState::Closed);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
        EXPECT_FALSE(windows->HasOpenedWindows());
    }
}

// Offers held back since a quest was paid show again once the start window
// closes, whether Play or the close button closed it.
TEST_F(StartLevelWindowTest, ClosingLetsTheLocationsHeldBackOffersShowAgain)
{
    const std::unique_ptr<Game::GameUIController> game = CreateGameUi();
    const std::vector<Goal> goals = GoalsOfLevelFile("funnel-9x9.json");
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "play" : "close button");
        Game::StartLevelWindow* window = Open(1, goals);
        ASSERT_NE(window, nullptr);
        game->SpecialOfferShowIsForbidden = true;
        Engine::PointerEventData press;
        if (play)
            window->PlayButton()->OnPointerClick(press);
        else
            window->GetTransform()
                .Find(Game::StartLevelWindow::CLOSE_BUTTON)
                ->GetGameObject()
                .GetComponent<Engine::Button>()
                ->OnPointerClick(press);
        Frames(20);
        EXPECT_NE(window->State(), Game::WindowState::Open);
        EXPECT_FALSE(game->SpecialOfferShowIsForbidden);
    }
}

// A level start that ends in no level (every level played, no lives left)
// lets those offers show again as well.
TEST_F(StartLevelWindowTest, TheWindowsOfALevelStartWithoutALevelLetTheHeldBackOffersShowAgain)
{
    const std::unique_ptr<Game::GameUIController> game = CreateGameUi();
    const struct {
        const char* window;
        std::function<void()> open;
    } cases[] = {
        {Game::GameWindowManager::LAST_LEVEL_WINDOW, [this] { windows->OpenLastLevelWindow(nullptr, false, {}); }},
        {Game::GameWindowManager::LIVES_BUY_WINDOW, [this] { windows->OpenLivesBuyWindow(nullptr, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        game->SpecialOfferShowIsForbidden = true;
        c.open();
        Frames(20);
        Game::PlaceholderWindow* window = windows->CachedWindow(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->State(), Game::WindowState::Open);
        EXPECT_FALSE(game->SpecialOfferShowIsForbidden);
        window->Close();
        Frames(20);
    }
}

TEST_F(StartLevelWindowTest, TheLevelsWindowsSpeakThePlayersLanguage)
{
    const std::vector<Goal> first = GoalsOfLevelFile("funnel-9x9.json");
    const auto label = [](Engine::Button* button) {
        return button->GetTransform().Find("label")->GetGameObject().GetComponent<Engine::Text>()->GetText();
    };
    struct Case {
        const char* locale;
        const char* caption;
        const char* play;
        const char* quitTitle;
        const char* quitQuestion;
        const char* quit;
        const char* stay;
        const char* noKeys;
        const char* allPlayed;
    };
    for (const Case& c : {Case{"de", "Ziele", "Spielen", "Level verlassen", "Das Level verlassen?", "Verlassen",
                              "Weiter", "Nicht genug Schlüssel", "Alle Level gespielt"},
                         Case{"en", "Goals", "Play", "Quit level", "Quit the level?", "Quit", "Play on",
                              "Not enough keys", "All levels played"}}) {
        auto texts = TestSupport::LoadShippedLocale(c.locale);
        windows.reset();
        windows = std::make_unique<Game::GameWindowManager>(Layer("WindowsLayer", *CreateCanvas()), assets->MainUi().get());
        Game::StartLevelWindow* window = Open(1, first);
        ASSERT_NE(window, nullptr) << c.locale;
        EXPECT_EQ(window->TitleText(), "Level 1") << c.locale;
        EXPECT_EQ(window->GetTransform().Find("goalsCaption")->GetGameObject().GetComponent<Engine::Text>()->GetText(),
                  c.caption)
            << c.locale;
        EXPECT_EQ(label(window->PlayButton()), c.play) << c.locale;
        window->Close();
        Frames(20);

        windows->OpenLevelQuitWindow(false);
        Frames(20);
        Game::PlaceholderWindow* quit = windows->CachedWindow(Game::GameWindowManager::LEVEL_QUIT_WINDOW);
        ASSERT_NE(quit, nullptr) << c.locale;
        EXPECT_EQ(quit->TitleText(), c.quitTitle) << c.locale;
        EXPECT_EQ(quit->BodyText(), c.quitQuestion) << c.locale;
        EXPECT_EQ(label(quit->OkButton()), c.quit) << c.locale;
        EXPECT_EQ(label(quit->CancelButton()), c.stay) << c.locale;
        quit->Close();
        Frames(20);

        windows->OpenNotEnoughKeysWindow(nullptr);
        Frames(20);
        Game::PlaceholderWindow* keys = windows->CachedWindow("NotEnoughKeysWindow");
        ASSERT_NE(keys, nullptr) << c.locale;
        EXPECT_EQ(keys->TitleText(), c.noKeys) << c.locale;
        EXPECT_EQ(label(keys->OkButton()), c.play) << c.locale;
        keys->Close();
        Frames(20);

        windows->OpenLastLevelWindow(nullptr, false, {});
        Frames(20);
        Game::PlaceholderWindow* last = windows->CachedWindow(Game::GameWindowManager::LAST_LEVEL_WINDOW);
        ASSERT_NE(last, nullptr) << c.locale;
        EXPECT_EQ(last->TitleText(), c.allPlayed) << c.locale;
    }
}

} // namespace

} // namespace StartLevelWindowTests
