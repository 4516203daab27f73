/*
 * Drives quests through payment, completion and the switch to the next chapter on a test player,
 * with the cutscenes controller reacting as frames are stepped. Each test constructs that
 * controller after the player has started and then talks to it only indirectly, by paying quests,
 * issuing a tester command or clicking an overlay. Results are read back from the player's quest
 * and money data, so a check is valid only after enough frames have run. A second fixture adds the
 * game's interface, which makes a finished chapter show its reward and hold back the next chapter
 * until the overlay is closed.
 */
#include "Game/Scenes/Location/QuestsCutscenesController.h"

#include "Game/Debugging/StateSetters.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/WindowsHider.h"
#include "Input/Input.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Support/BlankScene.h"
#include "Support/PlayerWorld.h"
#include "Tween/TweenDriver.h"
#include "Ui/EventSystem.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace QuestsCutscenesControllerTests {

namespace {

using namespace Norvellan::Game;
using State = QuestData::QuestState;

// Fixture without any interface: here a finished chapter has no overlay to wait for, so the next
// chapter is already current after the frames that Pay runs.
class QuestsCutscenesControllerTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        // Tops up currency 1 so that the payments made by Pay can go through. Only an existing
        // entry is changed; a slice without currency 1 would be left as it is. The counts are
        // edited in place, so the sync has to come after the loop.
        for (MoneyData::CurrencyCounts& entry : player->Money->Slice()->currencyCounts)
            if (entry.currencyId == 1)
                entry.count = 1000;
        player->Money->SyncDatas();
    }
    QuestController& Quests() { return *player->Quests; }
    // The quest must be one that FindQuest knows, with its data item present, because nothing is
    // checked before the state is read. Completed quests are looked up with FindCompletedQuest
    // instead.
    State StateOf(int id) { return Quests().FindQuest(id).questDataItem->state; }
    // Keeps the order of CurrentQuests, so comparing with a vector checks which quests are
    // current, how many there are and their order.
    std::vector<int> CurrentIds()
    {
        std::vector<int> ids;
        for (const QuestController::QuestItemPair& pair : Quests().CurrentQuests())
            ids.push_back(pair.questId);
        return ids;
    }
    // Steps the app by 16 ms a frame, so the default of 3 frames is 0.048 s of game time and a
    // call with 40 is 0.64 s.
    void Frames(int count = 3)
    {
        for (int i = 0; i < count; ++i)
            app->StepFrame(0.016f);
    }
    // Pays the current quest as the quest popup does, then lets the stand-in move it on.
    void Pay(int id)
    {
        // A negative answer means the payment failed; zero passes. A failed ASSERT leaves only
        // this helper, so the quest process and the frames are skipped while the calling test
        // carries on to its own checks.
        ASSERT_GE(player->PayAndProcessQuest(*QuestLibrary::Instance()->GetItem(id)), 0) << id;
        player->ExecuteLastQuestProcess();
        // Eight frames, 0.128 s, cover both the end of the paid quest and the start of the next
        // one: callers check straight after Pay that the following quest is already During.
        Frames(8);
    }
};

// The shipped chapters: [10, 1, 2] and [4] after it; then [3].
TEST_F(QuestsCutscenesControllerTest, PaidQuestsRunToTheirEndAndAFinishedChapterGivesWayToTheNext)
{
    // Constructing the controller is not enough to move a quest: quest 10 stays Before until
    // frames are stepped, which is why the state is checked on both sides of Frames.
    QuestsCutscenesController cutscenes;
    EXPECT_EQ(StateOf(10), State::Before) << "not inside the frame it starts in";
    Frames();
    EXPECT_EQ(StateOf(10), State::During);
    EXPECT_TRUE(player->NeedPayForQuest(*QuestLibrary::Instance()->GetItem(10)));

    // Declared before the subscription whose callback writes to it, so it is destroyed after it.
    // The subscription is kept in a local to stay alive for the whole test.
    std::vector<int> chapters;
    auto subscription
        = Quests().OnChapterComplete().Subscribe([&chapters](const QuestChapterLibItem& c) { chapters.push_back(c.id); });
    Pay(10);
    EXPECT_EQ(CurrentIds(), std::vector<int>{1});
    EXPECT_EQ(StateOf(1), State::During);
    ASSERT_NE(Quests().FindCompletedQuest(10), nullptr);
    // Its decor took the decor's default variant.
    EXPECT_EQ(Quests().FindCompletedQuest(10)->selectedVariantName, "State_1");
    EXPECT_EQ(Quests().FindCompletedQuest(10)->state, State::After);

    Pay(1);
    Pay(2);
    EXPECT_EQ(CurrentIds(), std::vector<int>{4});
    EXPECT_EQ(StateOf(4), State::During);
    // Three paid quests do not complete the chapter, because quest 4 belongs to it too and becomes
    // current only after quest 2. The completion is reported with the fourth payment.
    EXPECT_TRUE(chapters.empty());
    Pay(4);
    EXPECT_EQ(chapters, std::vector<int>{1});
    // The order counts from zero: the chapter with id 1 has order 0, so order 1 is the chapter
    // that holds quest 3.
    EXPECT_EQ(Quests().CurrentChapterOrder(), 1);
    EXPECT_EQ(CurrentIds(), std::vector<int>{3});
    EXPECT_EQ(StateOf(3), State::During);
}

// The tester's finished chapter leaves each decor on the variant paying gives
// it, not on the fallback variant it would load after a restart.
TEST_F(QuestsCutscenesControllerTest, AChapterTheTesterFinishesGivesEachDecorItsDefaultVariantAsPaying)
{
    QuestsCutscenesController cutscenes;
    Frames();
    ASSERT_EQ(StateSetters::Set(*player, "quests.completeChapter", "1"), "");
    // None of these quests went through Pay. The one command has to complete all four, including
    // quest 4, which was not yet current when it was given.
    for (const int id : {10, 1, 2, 4}) {
        const QuestData::QuestItem* completed = Quests().FindCompletedQuest(id);
        ASSERT_NE(completed, nullptr) << id;
        EXPECT_EQ(completed->selectedVariantName, "State_1") << id;
    }
}

// With the game's interface: its overlays on the upper layer.
class QuestsCutscenesWithOverlaysTest : public QuestsCutscenesControllerTest {
protected:
    // Builds the interface on top of the started player. The drivers and the canvas with its
    // layers come first, since the window manager and the interface controller are constructed
    // with those layers; the scene is activated last, once the interface is running.
    void SetUp() override
    {
        QuestsCutscenesControllerTest::SetUp();
        tweens = std::make_unique<Engine::TweenDriver>(*app);
        scenes = std::make_unique<Engine::SceneDriver>(*app);
        auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
        auto* canvas = static_cast<Engine::RectTransform*>(&canvasObject->GetTransform());
        // Anchors from (0, 0) to (1, 1) stretch each layer over the whole canvas, whatever its
        // size.
        const auto layer = [canvas](const char* name) {
            Engine::RectTransform* rect = LevelConditionItem::MakeRect(name, *canvas, {}, {});
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            return rect;
        };
        Engine::RectTransform* lower = layer("UILowerLayer");
        Engine::RectTransform* windowsLayer = layer("WindowsLayer");
        Engine::RectTransform* upper = layer("UIUpperLayer");
        Engine::GameObject::Create(GameUIController::EVENT_SYSTEM_NAME, canvas)->AddComponent<Engine::EventSystem>(input);
        windows = std::make_unique<GameWindowManager>(windowsLayer, nullptr);
        ui = std::make_unique<GameUIController>(nullptr, canvas, lower, upper);
        ui->Init(std::make_unique<PanelManager>(), std::make_unique<OverlayManager>());
        ui->Activate();
        SceneController::ActivateScene(&scene);
    }
    // Undoes SetUp from the end: the scene is deactivated while the interface still exists, and
    // the interface and windows are disposed before they are released. The drivers were made from
    // the app, so they go before the base fixture's TearDown.
    void TearDown() override
    {
        SceneController::DeactivateScene(&scene);
        ui->Dispose();
        ui.reset();
        windows->Dispose();
        windows.reset();
        Engine::SceneManager::Reset();
        scenes.reset();
        tweens.reset();
        QuestsCutscenesControllerTest::TearDown();
    }
    // Reads currency 2, not the currency 1 that SetUp fills. A missing entry counts as zero, so
    // tests compare with a balance taken before the first payment instead of a fixed number.
    std::int32_t RealCoins() const
    {
        for (const MoneyData::CurrencyCounts& entry : player->Money->Slice()->currencyCounts)
            if (entry.currencyId == 2)
                return entry.count;
        return 0;
    }

    Engine::Input input;
    std::unique_ptr<Engine::TweenDriver> tweens;
    std::unique_ptr<Engine::SceneDriver> scenes;
    std::unique_ptr<GameWindowManager> windows;
    std::unique_ptr<GameUIController> ui;
    // The scene a location switch finds current: it calls back at once.
    TestSupport::BlankScene scene{"Match3"};
};

// The shipped first chapter rewards 50 coins.
TEST_F(QuestsCutscenesWithOverlaysTest, AFinishedChapterShowsItsRewardAndTheNextChapterWaitsForTheOverlay)
{
    QuestsCutscenesController cutscenes;
    Frames();
    const std::int32_t coins = RealCoins();
    for (int quest : {10, 1, 2, 4})
        Pay(quest);
    DropOverlay* overlay = ui->OverlayManager().CachedDropOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(ui->OverlayManager().CurrentOpenedOverlay(), overlay);
    EXPECT_EQ(overlay->PlaceTag(), "chapter_complete");
    EXPECT_EQ(RealCoins(), coins + 50);
    // Another 0.48 s with the overlay open. The order staying 0 shows that the switch waits for
    // the overlay to be closed and not merely for a short delay.
    Frames(30);
    EXPECT_EQ(Quests().CurrentChapterOrder(), 0) << "the next chapter waits for the overlay";

    // Clicking the hider is what closes the overlay; the 40 frames after it leave time for the
    // closing and for the next chapter's first quest to start.
    overlay->Hider().OnPointerClick();
    Frames(40);
    EXPECT_EQ(Quests().CurrentChapterOrder(), 1);
    EXPECT_EQ(CurrentIds(), std::vector<int>{3});
    EXPECT_EQ(StateOf(3), State::During);
}

// The reward is credited as the chapter completes, not once its overlay
// shows after the switch to its location: a game closed in between starts on
// the next chapter, which never gives the last one's reward. It is credited
// once: the overlay shows it without crediting it again.
TEST_F(QuestsCutscenesWithOverlaysTest, AFinishedChaptersRewardIsCreditedAsItCompletesAndOnce)
{
    QuestsCutscenesController cutscenes;
    Frames();
    const std::int32_t coins = RealCoins();
    // Holds the gain since the start at each completion event. A single entry of 50 proves two
    // things: the event fired once, and the coins were already there when it did. A reward
    // credited after the event would give 0 here.
    std::vector<std::int32_t> atCompletion;
    auto subscription = Quests().OnChapterComplete().Subscribe(
        [&](const QuestChapterLibItem&) { atCompletion.push_back(RealCoins() - coins); });
    for (int quest : {10, 1, 2, 4})
        Pay(quest);
    EXPECT_EQ(atCompletion, std::vector<std::int32_t>{50});
    DropOverlay* overlay = ui->OverlayManager().CachedDropOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(ui->OverlayManager().CurrentOpenedOverlay(), overlay);
    overlay->Hider().OnPointerClick();
    // 240 frames are 3.84 s, well past the 40 that the chapter switch is given elsewhere, so a
    // second credit made late would still show up as a gain of 100.
    Frames(240);
    EXPECT_EQ(Quests().CurrentChapterOrder(), 1);
    EXPECT_EQ(RealCoins(), coins + 50);
}

} // namespace

} // namespace QuestsCutscenesControllerTests
