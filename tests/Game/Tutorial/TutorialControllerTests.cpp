/*
 * Takes the tutorial controller through the life of its steps on a simulated frame clock: a
 * trigger finds a step, the step waits for interface elements, is shown, and ends by tap, use,
 * skip, timeout or disposal. The controller sees the game through service callbacks that read the
 * fixture's fields, so a test sets a field to change the game's state. Results are read from the
 * saved record, the logged events and the presenter's state. Make has to run before anything that
 * touches the controller, and time advances through Frames and Tap.
 */
#include "CommonCore/Analytics/EventData.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Tutorial/QuestWindowMarks.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/TutorialEventData.h"
#include "Game/UI/GameUIController.h"
#include "Input/Input.h"
#include "Scene/GameObject.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"
#include "Support/TutorialSteps.h"
#include "Support/WindowTestKit.h"
#include "Tween/TweenDriver.h"
#include "Tween/Tweens.h"
#include "Ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace TutorialControllerTests {

namespace {

using namespace Norvellan;
using Game::InterfaceElementId;
using Game::Step;
using Game::StepType;
using Game::TriggerType;
using Game::TutorialController;
using Game::TutorialLibItem;
using TestSupport::TutorialItem;

// An interface element whose state the test sets by hand. Changing active tells the controller
// nothing; the test has to raise OnShown or OnUsing itself. The locks counter shows how often the
// controller asked for the button to be locked.
class FakeElement final : public Game::ITutorialElement {
public:
    FakeElement(int id, bool active) : id(std::to_string(id)), active(active) {}
    std::string Id() const override { return id; }
    bool IsActive() const override { return active; }
    std::optional<Game::TutorialForm> CutOut() const override
    {
        // The texture name carries the element's id, so a test can tell which element a shown form
        // came from and in what order.
        return Game::TutorialForm{1.0f, 2.0f, 3.0f, 4.0f, "cut-" + id, Game::TutorialPointerType::FingerTap};
    }
    Engine::Event<>* ButtonClicked() override { return &clicked; }
    void LockButton() override { ++locks; }

    std::string id;
    bool active;
    Engine::Event<> clicked;
    int locks = 0;
};

// A controller on a headless frame driver and tween clock, its services
// recorded.
class TutorialControllerTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        Engine::Tweens::Reset();
        tweens = std::make_unique<Engine::TweenDriver>(*app);
    }
    void TearDown() override
    {
        // Teardown runs in reverse of the set-up: the controller goes first, while the scene, the
        // tween driver and the fixture's fields it was given still exist, and the base fixture
        // goes last.
        controller.reset();
        Engine::SceneManager::Reset();
        // These marks and the switch below are static, so they would carry over into the next
        // test. Restoring them here rather than in the test bodies also covers a test that stops
        // early on a failed assertion.
        Game::QuestWindowMarks::ShowedQuestIds.clear();
        Game::QuestWindowMarks::ShowNewChapter = true;
        TutorialController::TUTORIAL_ENABLED = true;
        tweens.reset();
        Engine::Tweens::Reset();
        JugglerFixture::TearDown();
    }
    // Builds and activates a controller for the given steps. It can be called again within a test:
    // the new controller is constructed first, the assignment then destroys the previous one, and
    // Activate comes after that. Fields, counters and the record are not reset, so a test that
    // loops has to clear what it compares.
    void Make(const std::vector<TutorialLibItem>& items)
    {
        Game::TutorialControllerServices services;
        services.logEvent = [this](Core::EventData& data) {
            // The cast is to a reference, so an event of another type throws instead of being
            // recorded wrongly. The number logged is the step's order; items that are given no
            // order of their own log their id.
            const auto& event = dynamic_cast<const Game::TutorialEventData&>(data);
            events.push_back(event.Name() + " " + std::to_string(event.step));
        };
        services.logFtue = [this](Game::FtuePlace place) { ftue.push_back(place); };
        // Like most callbacks here, this one reads the field at each call, so a test may change
        // the value after Make.
        services.match3SceneActive = [this] { return inMatch3; };
        services.currentLevelId = [] { return 7; };
        services.m3Timeout = [this] { return timeout; };
        services.pointerPressed = [this] { return pressed; };
        services.setLocationCameraActive = [this](bool on) { camera.push_back(on); };
        services.markSaveDirty = [this] { ++saves; };
        // Unlike the callbacks that capture the fixture, this function is copied as it is now. A
        // test that wants its own record source has to assign playerData before it calls Make.
        services.playerData = playerData;
        services.isConnectionAvailable = [this] { return online; };
        services.currentLevelOrder = [this] { return levelOrder; };
        services.playerLevelId = [this] { return playerLevelId; };
        services.match3SceneExists = [this] { return match3Exists; };
        services.match3DebugMode = [this] { return debugMode; };
        services.currentLevelIsUsual = [this] { return usualLevel; };
        services.isBoostUsedOnce = [this](int boostId) { return usedBoosts.contains(boostId); };
        services.lastLevel = [this] { return lastLevel; };
        services.locationSceneActive = [this] { return locationActive; };
        services.eventId = [](Game::GameEventsManager::EventType type) { return Game::GameEventsManager::GetEventId(type); };
        services.shortBattlePassUntouched = [this] { return passUntouched; };
        services.shortQuestBattlePassUntouched = [this] { return questPassUntouched; };
        services.currentQuestChapter = [this] { return chapter; };
        services.windowOpenedEvent = [this] { return &windowOpened; };
        services.windowsChainEndEvent = [this] { return &windowsChainEnd; };
        // The controller gets the address of the record. Resetting it with record = {} writes into
        // the same object, so the pointer stays good.
        controller = std::make_unique<TutorialController>(TestSupport::TutorialSteps(items), &record, services);
        controller->Activate();
        controller->OnTutorialSkipped.Add([this] { ++skipped; });
        controller->OnTutorialEnd.Add([this] { ++ended; });
    }
    const Game::TutorialPresentationState& Shown() const
    {
        // The reference cast throws if the presenter is of another type, so a test cannot go on
        // with the wrong state.
        return dynamic_cast<const Game::TutorialPresentationState&>(controller->Presenter());
    }
    // Shows the step directly, without the trigger lookup and its rules on order and on steps
    // already done. Those rules are tested through the TryShow methods.
    void Show(int id) { controller->ShowStep(controller->FindStep(id), false); }
    void Frames(int n, float dt = 0.1f) { app->StepFrames(n, dt); }
    void Tap()
    {
        // The press lasts exactly one frame, and no frame is stepped after the release. Two taps
        // in a row therefore fall on neighbouring frames, which the test of the ignored press
        // depends on.
        pressed = true;
        Frames(1);
        pressed = false;
    }
    // 0 stands for no step, which works because the steps in these tests have ids from 1 up.
    int CurrentId() const { return controller->CurrentStep() ? controller->CurrentStep()->id : 0; }
    int WaitingId() const { return controller->WaitingStep() ? controller->WaitingStep()->id : 0; }

    std::unique_ptr<Engine::TweenDriver> tweens;
    Game::PlayerController::TutorialData record;
    std::unique_ptr<TutorialController> controller;
    std::vector<std::string> events;
    std::vector<Game::FtuePlace> ftue;
    std::vector<bool> camera;
    bool inMatch3 = false;
    float timeout = 0.0f;
    bool pressed = false;
    int saves = 0;
    int skipped = 0;
    int ended = 0;
    bool online = true;
    int levelOrder = 1;
    int playerLevelId = 1;
    bool match3Exists = false;
    bool debugMode = false;
    bool usualLevel = true;
    std::set<int> usedBoosts;
    int lastLevel = 0;
    bool locationActive = true;
    bool passUntouched = true;
    bool questPassUntouched = true;
    const Game::QuestChapterLibItem* chapter = nullptr;
    Engine::Event<Game::BaseWindow*> windowOpened;
    Engine::Event<int> windowsChainEnd;
    // Unset: the controller keeps the record it was made with.
    std::function<Game::PlayerController::TutorialData*()> playerData;
    // The UI's input; it outlives the scene's event system.
    Engine::Input uiInput;
};

TutorialLibItem WithElements(TutorialLibItem item, std::vector<std::int32_t> elements)
{
    item.interfaces = std::move(elements);
    return item;
}

TEST(TutorialStepTest, LibraryItemConversion)
{
    struct Case {
        std::string video;
        int cutscene;
    };
    // The video text is a number counted from 1 and the index counts from 0, so "3" gives 2. Empty
    // text, text that is no number, a number with a letter after it and "0" all give -1.
    for (const Case& c : std::vector<Case>{{"1", 0}, {"3", 2}, {"", -1}, {"x", -1}, {"2b", -1}, {"0", -1}}) {
        TutorialLibItem item = TutorialItem(5, StepType::NotMatch3, TriggerType::LevelWin, "4");
        item.video = c.video;
        EXPECT_EQ(Step(item).cutsceneIndex, c.cutscene) << '"' << c.video << '"';
    }
    EXPECT_TRUE(Step(TutorialItem(1, StepType::Match3, TriggerType::LevelStart)).isM3Type);
    EXPECT_FALSE(Step(TutorialItem(1, StepType::NotMatch3, TriggerType::LevelStart)).isM3Type);
    // The value 3 is neither of the two types tested above, and it must not count as a match-3
    // step.
    EXPECT_FALSE(Step(TutorialItem(1, static_cast<StepType>(3), TriggerType::LevelStart)).isM3Type);

    TutorialLibItem item = TutorialItem(9, StepType::NotMatch3, TriggerType::LevelStartWithHasNoUsedOnceBoost, "12", 10);
    item.triggerValue2 = "3";
    item.order = 40;
    item.nextStepArray = {11, 12};
    item.endOnClick = true;
    item.needHider = true;
    item.text = "Tap";
    const Step step(item);
    EXPECT_EQ(step.trigger.type, TriggerType::LevelStartWithHasNoUsedOnceBoost);
    EXPECT_EQ(step.trigger.id, "12");
    EXPECT_EQ(step.trigger.id2, "3");
    EXPECT_EQ(step.order, 40);
    EXPECT_EQ(step.nextStepId, 10);
    EXPECT_EQ(step.nextStepIdArray, (std::vector<std::int32_t>{11, 12}));
    EXPECT_TRUE(step.endByClick && step.hiderIsOn);
    EXPECT_EQ(step.bubbleText, "Tap");
}

TEST_F(TutorialControllerTest, NextStepZeroAndNoArrayEndTheChain)
{
    // Being shown and then ended with no successor raises the tutorial's end once and leaves no
    // current step.
    Make({TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin, "1")});
    Show(1);
    EXPECT_TRUE(controller->IsTutorialPlaying());
    controller->EndCurrentStep();
    EXPECT_EQ(controller->CurrentStep(), nullptr);
    EXPECT_FALSE(controller->IsTutorialPlaying());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"START_TUTORIAL 1", "COMPLETE_TUTORIAL 1"}));
}

TEST_F(TutorialControllerTest, WhatEndingAStepRecordsByTriggerAndScene)
{
    // Where ending a step leaves its trace: in the list of completed ids, as the last start window
    // step, as the last step, or nowhere. The cases show that the event triggers and
    // LastCompletedLevel go to the list and the window triggers to their own field in whichever
    // scene they are tried. In match-3, win, lose and pass still set the last step, while
    // LevelStart does so only off the match-3 scene.
    enum Field { Completed, WindowStep, LastStep, Nothing };
    struct Case {
        TriggerType trigger;
        bool inMatch3;
        Field field;
    };
    const std::vector<Case> cases = {
        {TriggerType::FirstLevelWinEvent, false, Completed},
        {TriggerType::FirstEventRewardGiven, true, Completed},
        {TriggerType::FirstLevelLoseEvent, false, Completed},
        {TriggerType::FirstEnterEvent, true, Completed},
        {TriggerType::LastCompletedLevel, false, Completed},
        {TriggerType::LevelStartWindowOpened, false, WindowStep},
        {TriggerType::LevelStartWindowOpenedWithHasNoUsedOnceBoost, true, WindowStep},
        {TriggerType::LevelWin, true, LastStep},
        {TriggerType::LevelLose, true, LastStep},
        {TriggerType::LevelPass, true, LastStep},
        {TriggerType::LevelWin, false, LastStep},
        {TriggerType::LevelStart, true, Nothing},
        {TriggerType::LevelStart, false, LastStep},
        {TriggerType::PreviousStepEnd, true, Nothing},
        {TriggerType::SelectVariant, false, LastStep},
        {TriggerType::During, true, Nothing},
        {TriggerType::MysteryCaseMainWindowOpened, false, LastStep},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.trigger)) + (c.inMatch3 ? " in match-3" : "");
        // The record and the save counter are cleared for each case, since the checks below
        // compare exact contents and Make leaves both alone.
        record = {};
        saves = 0;
        Make({TutorialItem(30, StepType::NotMatch3, c.trigger, "1")});
        inMatch3 = c.inMatch3;
        Show(30);
        controller->EndCurrentStep();
        EXPECT_EQ(record.completedTutorialStepsId, (c.field == Completed ? std::vector<std::int32_t>{30} : std::vector<std::int32_t>{}))
            << name;
        EXPECT_EQ(record.lastStartLevelWindowStepId, c.field == WindowStep ? 30 : 0) << name;
        EXPECT_EQ(record.lastTutorialStepId, c.field == LastStep ? 30 : 0) << name;
        // This holds for the Nothing cases too: the save is marked changed although no field was
        // written. It is checked before the step is ended a second time, which may mark it again.
        EXPECT_EQ(saves, 1) << name << ": the save is marked changed";
        // Ending it again records no second copy.
        Show(30);
        controller->EndCurrentStep();
        // For the Completed cases the list already holds 30, and ending the step again must not
        // append a second 30. For the others it stays empty.
        EXPECT_LE(record.completedTutorialStepsId.size(), 1u) << name;
    }
}

TEST_F(TutorialControllerTest, AReplacedPlayerRecordIsTheOneReadAndWritten)
{
    // Taking a server copy during play puts a new record in the old one's place.
    auto replaced = std::make_unique<Game::PlayerController::TutorialData>();
    // The callback returns whatever current points to at the moment of the call, so moving the
    // pointer swaps the player's record under a running controller.
    Game::PlayerController::TutorialData* current = &record;
    playerData = [&current] { return current; };
    Make({TutorialItem(3, StepType::NotMatch3, TriggerType::LevelWin, "3"),
          TutorialItem(5, StepType::NotMatch3, TriggerType::LevelWin, "5"),
          TutorialItem(8, StepType::NotMatch3, TriggerType::LastCompletedLevel, "8"),
          TutorialItem(9, StepType::NotMatch3, TriggerType::LevelLose, "9")});
    replaced->lastTutorialStepId = 5;
    current = replaced.get();

    // With 5 as the last step, step 3 is behind it and is refused. The old record has no last
    // step, so a controller still reading that one would offer step 3 here and refuse the lose
    // step below.
    EXPECT_FALSE(controller->TryShowLevelWinStep(3)) << "ordered by the new record's last step";
    EXPECT_TRUE(controller->TryShowLevelLoseStep(9)) << "the new record has a last step";
    controller->EndCurrentStep();
    Show(8);
    controller->EndCurrentStep();
    EXPECT_EQ(replaced->lastTutorialStepId, 9);
    EXPECT_EQ(replaced->completedTutorialStepsId, (std::vector<std::int32_t>{8}));
    EXPECT_EQ(record.lastTutorialStepId, 0) << "the replaced record is left alone";
    EXPECT_TRUE(record.completedTutorialStepsId.empty());
    controller->TryShowLastCompletedLevelStep(8);
    EXPECT_EQ(WaitingId(), 0) << "done in the new record";

    // Disposing here matters for lifetime as well: current and replaced are locals, gone by the
    // time TearDown destroys the controller.
    controller->Dispose();
    EXPECT_FALSE(controller->TryShowLevelLoseStep(9)) << "a disposed controller reads no record";
}

TEST_F(TutorialControllerTest, SkippingTheMysteryCaseStepsRecordsTheirChainOnce)
{
    for (const int skippedId : {148, 149}) {
        record = {};
        // Step 149 is recorded beforehand, so a chain that runs into it must skip it rather than
        // add it twice.
        record.completedTutorialStepsId = {149};
        Make({TutorialItem(147, StepType::NotMatch3, TriggerType::MysteryCaseMainWindowOpened, "", 148),
              TutorialItem(148, StepType::NotMatch3, TriggerType::PreviousStepEnd, "", 149),
              TutorialItem(149, StepType::NotMatch3, TriggerType::PreviousStepEnd, "", 0)});
        Show(skippedId);
        controller->AbortCurrentStep();
        // Skipping 148 records 148 and its successor 149. As 149 is already there, just 148 is
        // appended and the list reads 149, 148. Skipping 149 adds nothing. Step 147 comes before
        // the skipped step and is not recorded.
        const std::vector<std::int32_t> expected = skippedId == 148 ? std::vector<std::int32_t>{149, 148}
                                                                    : std::vector<std::int32_t>{149};
        EXPECT_EQ(record.completedTutorialStepsId, expected) << skippedId;
        EXPECT_EQ(controller->CurrentStep(), nullptr);
    }
    // An ordinary step's skip records no chain.
    record = {};
    Make({TutorialItem(5, StepType::NotMatch3, TriggerType::LevelWin, "1", 6),
          TutorialItem(6, StepType::NotMatch3, TriggerType::PreviousStepEnd)});
    Show(5);
    controller->AbortCurrentStep();
    EXPECT_TRUE(record.completedTutorialStepsId.empty());
}

TEST_F(TutorialControllerTest, FtuePlacesOfTheFirstStepAndTheTutorialsEnd)
{
    struct Case {
        int id;
        Game::FtuePlace place;
    };
    for (const Case& c : std::vector<Case>{{1, Game::FtuePlace::StartTutorial_1_1},
                                           {2, Game::FtuePlace::StartTutorial_2_1},
                                           {3, Game::FtuePlace::StartTutorial_2_2},
                                           {21, Game::FtuePlace::StartTutorial_3_1},
                                           {5, Game::FtuePlace::None}}) {
        ftue.clear();
        Make({TutorialItem(c.id, StepType::NotMatch3, TriggerType::LevelWin)});
        Show(c.id);
        // A first step without a place of its own still reports one, None, as step 5 shows. The
        // check after EndCurrentStep then proves that an ordinary chain's end reports nothing
        // more.
        EXPECT_EQ(ftue, (std::vector<Game::FtuePlace>{c.place})) << c.id;
        controller->EndCurrentStep();
        EXPECT_EQ(ftue.size(), 1u) << c.id;
    }
    ftue.clear();
    Make({TutorialItem(22, StepType::NotMatch3, TriggerType::LevelWin, "", 23),
          TutorialItem(23, StepType::NotMatch3, TriggerType::PreviousStepEnd)});
    Show(22);
    controller->EndCurrentStep();
    EXPECT_EQ(CurrentId(), 23);
    controller->EndCurrentStep();
    // Two entries for a chain of two steps: None for starting at 22 and TutorialDone for
    // finishing. The successor's start adds no entry of its own.
    EXPECT_EQ(ftue, (std::vector<Game::FtuePlace>{Game::FtuePlace::None, Game::FtuePlace::TutorialDone}));
}

TEST_F(TutorialControllerTest, AnalyticsCarryTheStepsOrderAlongAChain)
{
    TutorialLibItem first = TutorialItem(4, StepType::NotMatch3, TriggerType::LevelWin, "1", 9);
    // The orders differ from the ids, so the events below prove that analytics carry the order, 40
    // and 41, and not 4 and 9.
    first.order = 40;
    TutorialLibItem second = TutorialItem(9, StepType::NotMatch3, TriggerType::PreviousStepEnd);
    second.order = 41;
    Make({first, second});
    int stepEnds = 0;
    controller->OnCurrentStepEnd.Add([&] { ++stepEnds; });
    Show(4);
    controller->EndCurrentStep();
    EXPECT_EQ(CurrentId(), 9);
    EXPECT_EQ(ended, 0);
    controller->EndCurrentStep();
    EXPECT_EQ(events, (std::vector<std::string>{"START_TUTORIAL 40", "COMPLETE_TUTORIAL 40", "START_TUTORIAL 41",
                                                "COMPLETE_TUTORIAL 41"}));
    // The step's end is raised for both steps, the tutorial's end once, after the last of the
    // chain. That is why ended is still 0 when step 9 takes over.
    EXPECT_EQ(stepEnds, 2);
    EXPECT_EQ(ended, 1);
}

TEST_F(TutorialControllerTest, AWaitingStepShowsWhenEachListedElementHasAnActiveCopy)
{
    Make({WithElements(TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin), {1, 2}),
          TutorialItem(2, StepType::NotMatch3, TriggerType::LevelWin)});
    // Without elements: at once.
    controller->SetShowOrWaitForStep(controller->FindStep(2));
    EXPECT_EQ(CurrentId(), 2);
    controller->EndCurrentStep();

    // Element 1 has two copies, both inactive, and element 2 is active. The step needs one active
    // copy of each listed id, so it has to wait for either copy of element 1.
    FakeElement questA(1, false), questB(1, false), start(2, true);
    controller->RegisterElement(questA);
    // Registering the same copy a second time must do no harm: the step later shows one form per
    // listed element, not one per registration.
    controller->RegisterElement(questA);
    controller->RegisterElement(questB);
    controller->RegisterElement(start);
    controller->WaitForStep(controller->FindStep(1));
    // A waiting step already counts as a playing tutorial, although there is no current step yet.
    EXPECT_TRUE(controller->IsTutorialPlaying());
    EXPECT_EQ(controller->CurrentStep(), nullptr);
    EXPECT_EQ(controller->WaitingStep(), controller->FindStep(1));
    // Another element's notice does not re-check it; the listed one's does.
    questB.active = true;
    FakeElement other(5, true);
    controller->RegisterElement(other);
    other.OnShown.Raise();
    EXPECT_EQ(controller->CurrentStep(), nullptr);
    questB.OnShown.Raise();
    EXPECT_EQ(CurrentId(), 1);
    // One form for each listed id, in the order of the step's list. The inactive copy questA
    // contributes none. The size is asserted because the next lines index the list.
    ASSERT_EQ(Shown().forms.size(), 2u);
    EXPECT_EQ(Shown().forms[0].texture, "cut-1");
    EXPECT_EQ(Shown().forms[1].texture, "cut-2");

    // Using a listed element ends it.
    start.OnUsing.Raise();
    EXPECT_EQ(controller->CurrentStep(), nullptr);
}

TEST_F(TutorialControllerTest, AMatch3StepOnALevelWithoutTheMechEndsSkipped)
{
    TestSupport::LogCapture log;
    Make({TutorialItem(3, StepType::Match3, TriggerType::LevelStart, "7", 4),
          TutorialItem(4, StepType::Match3, TriggerType::PreviousStepEnd)});
    // The result says that a step was found for level 7, not that it is still showing: the step
    // has already been aborted by the time the call returns.
    EXPECT_TRUE(controller->TryShowLevelStartStep(7));
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Туториал экстренно прерван на М3 шаге id3, т.к. механика 'туториал' отсутствует на уровне id7!"),
              1);
    EXPECT_EQ(controller->CurrentStep(), nullptr);
    EXPECT_TRUE(controller->LastActiveStepWasAborted());
    EXPECT_EQ(skipped, 1);
    // An abort logs the failure and then the completion. Step 4 never logs a start, so the abort
    // does not lead on to the successor.
    EXPECT_EQ(events, (std::vector<std::string>{"START_TUTORIAL 3", "FAIL_TUTORIAL 3", "COMPLETE_TUTORIAL 3"}));
    EXPECT_FALSE(controller->IsTutorialPlaying());

    // The board's step change then is unexpected.
    try {
        // With no step left to end, the handler throws. The details name the last step and whether
        // it was aborted, and the level comes from the currentLevelId service, which returns 7
        // here.
        controller->EndM3EngineStepHandler();
        ADD_FAILURE() << "no throw";
    } catch (const Match3Core::M3Exception& e) {
        EXPECT_EQ(e.Message(), "unexpected call!");
        EXPECT_EQ(e.Details(), "lastStepId=3, wasAborted=True, currentLevelId=7");
    }
}

TEST_F(TutorialControllerTest, TheBedDecorStepShowsAfterItsDelayWithTheCameraOff)
{
    // The step lists BedDecor, but no such element is ever registered. This one is shown by
    // elapsed time instead of by an element's notice.
    Make({WithElements(TutorialItem(8, StepType::NotMatch3, TriggerType::During, "1"),
                       {static_cast<std::int32_t>(InterfaceElementId::BedDecor)})});
    controller->WaitForStep(controller->FindStep(8));
    // Ten frames of 0.1 s are 1.0 s, too early; two more make 1.2 s, by which time the step has to
    // be up. The location camera goes off when it shows and on again when it ends.
    Frames(10);
    EXPECT_EQ(controller->CurrentStep(), nullptr) << "1.0 s";
    Frames(2);
    EXPECT_EQ(CurrentId(), 8) << "without any element registered";
    EXPECT_EQ(camera, (std::vector<bool>{false}));
    controller->EndCurrentStep();
    EXPECT_EQ(camera, (std::vector<bool>{false, true}));
}

TEST_F(TutorialControllerTest, TheTimeoutShowsTheSkipTextAndTheNextTapSkips)
{
    TutorialLibItem hider = TutorialItem(11, StepType::NotMatch3, TriggerType::LevelWin, "1", 12);
    hider.needHider = true;
    const std::vector<TutorialLibItem> items = {hider, TutorialItem(12, StepType::NotMatch3, TriggerType::PreviousStepEnd)};
    // 0, as when the control library has none: no timeout.
    Make(items);
    Show(11);
    // That is 10 s of frames, twice the timeout used further down, so a timeout of 0 has to mean
    // none at all.
    Frames(100);
    EXPECT_FALSE(Shown().skipTextShown);
    EXPECT_FALSE(controller->CurrentStepTimeIsOut());
    timeout = 5.0f;
    // The first controller still has step 11 on screen when the next Make destroys it. The exact
    // list checked at the end proves that destroying it logs nothing.
    events.clear();
    Make(items);
    Show(11);
    // 49 frames are 4.9 s of the 5 s. The 30 hidden frames below must not count, or the text would
    // appear there; the last two bring the visible time to 5.1 s.
    Frames(49);
    EXPECT_FALSE(Shown().skipTextShown);
    // A covering window pauses it.
    TutorialController::HideTutorial();
    Frames(30);
    EXPECT_FALSE(Shown().skipTextShown);
    TutorialController::ShowTutorial();
    // Hiding has to remember what was on screen, since the dim comes back when the window closes.
    EXPECT_TRUE(Shown().hiderObjectActive);
    Frames(2);
    EXPECT_TRUE(Shown().skipTextShown);
    EXPECT_TRUE(controller->CurrentStepTimeIsOut());
    // Neither step ends on a click by itself, so this tap works solely because the time has run
    // out. It skips the tutorial as a whole: step 12 does not follow, although step 11 names it.
    Tap();
    EXPECT_EQ(controller->CurrentStep(), nullptr) << "no successor";
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"START_TUTORIAL 11", "FAIL_TUTORIAL 11", "COMPLETE_TUTORIAL 11"}));
}

TEST_F(TutorialControllerTest, TheFrameAfterAHandledTapIgnoresAPress)
{
    TutorialLibItem first = TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin, "1", 2);
    first.endOnClick = true;
    TutorialLibItem second = TutorialItem(2, StepType::NotMatch3, TriggerType::PreviousStepEnd);
    second.endOnClick = true;
    Make({first, second});
    Show(1);
    // Three frames without a press leave the step alone, so the tap that follows is what ends it.
    Frames(3);
    EXPECT_EQ(CurrentId(), 1);
    Tap();
    EXPECT_EQ(CurrentId(), 2);
    // This press comes on the frame right after the one that ended step 1. If it counted, a single
    // quick double press would carry the player past step 2 unseen. The third tap is a frame later
    // and works.
    Tap();
    EXPECT_EQ(CurrentId(), 2) << "the frame after the tap";
    Tap();
    EXPECT_EQ(controller->CurrentStep(), nullptr);
}

TEST_F(TutorialControllerTest, TheNextStepArrayChoice)
{
    struct Case {
        TriggerType first;
        TriggerType second;
        int chosen;
    };
    // A PreviousStepEnd candidate is chosen whether it stands before or after the other one. With
    // After and Before, neither of that kind, the later candidate is taken.
    for (const Case& c : std::vector<Case>{{TriggerType::PreviousStepEnd, TriggerType::After, 2},
                                           {TriggerType::After, TriggerType::Before, 3},
                                           {TriggerType::After, TriggerType::PreviousStepEnd, 3}}) {
        TutorialLibItem start = TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin);
        // No step has the id 99, so an unknown id in the array has to be passed over without
        // ending the search.
        start.nextStepArray = {99, 2, 3};
        Make({start, TutorialItem(2, StepType::NotMatch3, c.first), TutorialItem(3, StepType::NotMatch3, c.second)});
        Show(1);
        controller->EndCurrentStep();
        EXPECT_EQ(CurrentId(), c.chosen);
    }
    // A candidate keyed by an element is passed over.
    TutorialLibItem start = TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin);
    // The array holds nothing but the keyed step, so once that is passed over the chain ends with
    // no current step.
    start.nextStepArray = {2};
    TutorialLibItem keyed = TutorialItem(2, StepType::NotMatch3, TriggerType::PreviousStepEndAndEnableElement);
    keyed.triggerValue2 = "4";
    Make({start, keyed});
    Show(1);
    controller->EndCurrentStep();
    EXPECT_EQ(controller->CurrentStep(), nullptr);
}

TEST_F(TutorialControllerTest, StartBoostLockListenerOncePerButtonAndOnlyDuringItsStep)
{
    const auto boost = static_cast<std::int32_t>(InterfaceElementId::M3StartBoost1Button);
    Make({WithElements(TutorialItem(1, StepType::NotMatch3, TriggerType::LevelStartWindowOpened, "1"), {boost})});
    FakeElement button(boost, true);
    controller->RegisterElement(button);
    // Showing the step twice must not subscribe to the button twice, or one click would lock it
    // twice. The click after the step's end proves that the listener was taken off again.
    Show(1);
    Show(1);
    button.clicked.Raise();
    EXPECT_EQ(button.locks, 1);
    controller->EndCurrentStep();
    button.clicked.Raise();
    EXPECT_EQ(button.locks, 1);
}

TEST_F(TutorialControllerTest, DisposeEndsTheStepWithoutAFailure)
{
    Make({TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin, "1", 2),
          TutorialItem(2, StepType::NotMatch3, TriggerType::PreviousStepEnd)});
    Show(1);
    controller->Dispose();
    EXPECT_EQ(controller->CurrentStep(), nullptr);
    // Disposal completes the step and logs no failure. Step 2 is not started, and step 1 still
    // gets into the record as the last step.
    EXPECT_EQ(events, (std::vector<std::string>{"START_TUTORIAL 1", "COMPLETE_TUTORIAL 1"}));
    EXPECT_EQ(record.lastTutorialStepId, 1);
    EXPECT_FALSE(controller->IsActive());
}

TEST_F(TutorialControllerTest, DisposeAfterTheQuitDisposedThePlayerEndsTheControllerUnrecorded)
{
    // The game's quit disposes the player; the start-up's controllers go afterwards.
    Game::PlayerController::TutorialData* current = &record;
    playerData = [&current] { return current; };
    Make({TutorialItem(5, StepType::NotMatch3, TriggerType::LevelStartWindowOpened, "5")});
    Show(5);
    // From here on the callback returns null, as it does when the player is already gone. Disposal
    // has to end the step anyway, without throwing and without falling back on the record it was
    // made with.
    current = nullptr;
    EXPECT_NO_THROW(controller->Dispose());
    EXPECT_EQ(controller->CurrentStep(), nullptr);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ(record.lastStartLevelWindowStepId, 0);
}

TEST_F(TutorialControllerTest, SkipAndHideDoNothingWithoutACurrentStep)
{
    // Element 3 is never registered, so the step waits and is not current. Skipping or hiding must
    // not touch it: it goes on waiting, no skip is counted and no dim appears.
    Make({WithElements(TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin), {3})});
    controller->WaitForStep(controller->FindStep(1));
    controller->SkipTutorial();
    TutorialController::HideTutorial();
    TutorialController::ShowTutorial();
    EXPECT_EQ(controller->WaitingStep(), controller->FindStep(1));
    EXPECT_EQ(skipped, 0);
    EXPECT_FALSE(Shown().hiderObjectActive);
}

// A step that keeps waiting: the element it lists is never registered.
TutorialLibItem Waits(TutorialLibItem item, int order = 0)
{
    item.interfaces = {static_cast<std::int32_t>(InterfaceElementId::StartLevelButton)};
    // An order of 0 means the caller gave none, and the item keeps the one it came with.
    if (order)
        item.order = order;
    return item;
}

// A board step that waits for its round's tutorial mech never shows once the
// round is gone; a step that waits for the location's elements still does.
TEST_F(TutorialControllerTest, TheRoundsEndDropsTheBoardStepThatWaitsForIt)
{
    // No such element is registered, so step 2 has to wait in each case. What differs is the type
    // of the waiting step and whether a step before it is still current.
    const auto goalPanel = static_cast<std::int32_t>(InterfaceElementId::M3GoalPanel);
    struct Case {
        const char* name;
        StepType firstType;
        bool chained;
        StepType waitingType;
        bool dropped;
    };
    for (const Case& c :
         std::vector<Case>{{"after a board step", StepType::Match3, true, StepType::Match3, true},
                           {"after a tap step", StepType::NotMatch3, true, StepType::Match3, true},
                           {"on its own", StepType::Match3, false, StepType::Match3, true},
                           {"a location step", StepType::NotMatch3, false, StepType::NotMatch3, false}}) {
        ended = 0;
        Make({TutorialItem(1, c.firstType, TriggerType::LevelStart, "7", 2),
              WithElements(TutorialItem(2, c.waitingType, TriggerType::PreviousStepEnd), {goalPanel}),
              Waits(TutorialItem(3, StepType::NotMatch3, TriggerType::LevelWin, "1"))});
        if (c.chained) {
            Show(1);
            controller->EndCurrentStep();
            // A step that has ended stays current for as long as its successor waits. The round's
            // end therefore has two things to clear in the chained cases, the waiting step and the
            // ended one.
            ASSERT_EQ(CurrentId(), 1) << c.name;
        } else {
            controller->WaitForStep(controller->FindStep(2));
        }
        ASSERT_EQ(WaitingId(), 2) << c.name;

        controller->OnM3RoundCleared();
        // A location step does not depend on the round, so it keeps waiting and none of the
        // clean-up checks below apply to it.
        if (!c.dropped) {
            EXPECT_EQ(WaitingId(), 2) << c.name;
            EXPECT_TRUE(controller->IsTutorialPlaying()) << c.name;
            continue;
        }
        EXPECT_EQ(WaitingId(), 0) << c.name;
        EXPECT_EQ(controller->CurrentStep(), nullptr) << c.name;
        EXPECT_FALSE(controller->IsTutorialPlaying()) << c.name;
        EXPECT_EQ(ended, 1) << c.name;
        // A waiting step blocks the win step from taking its place. That step 3 can wait now
        // proves that nothing of the dropped step is left in the way.
        EXPECT_TRUE(controller->TryShowLevelWinStep(1)) << c.name;
        EXPECT_EQ(WaitingId(), 3) << c.name << ": the location's next step waits";
    }
}

// The location before any level has no board input: the press is the UI's.
TEST_F(TutorialControllerTest, TheGamesPressIsReadWhereNoLevelWasPlayedYet)
{
    // The real service finds the event system in the scene, so it is created under the name the
    // game uses and given the fixture's input.
    Engine::GameObject::Create(Game::GameUIController::EVENT_SYSTEM_NAME)->AddComponent<Engine::EventSystem>(uiInput);
    const Game::TutorialControllerServices services = Game::TutorialControllerServices::Game();
    uiInput.BeginFrame();
    EXPECT_FALSE(services.pointerPressed());
    uiInput.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerDown, {40.0f, 40.0f}));
    EXPECT_TRUE(services.pointerPressed());
    // A new frame without a new event: the pointer is still down, but the service reports the
    // moment of the press and not the holding.
    uiInput.BeginFrame();
    EXPECT_FALSE(services.pointerPressed()) << "held from the frame before";
}

TEST_F(TutorialControllerTest, ACoveringWindowClosedWhileTheSuccessorWaitsLeavesTheEndedStepOffScreen)
{
    TutorialLibItem first = TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin, "1", 2);
    first.endOnClick = true;
    first.needHider = true;
    first.text = "Tap";
    Make({first, Waits(TutorialItem(2, StepType::NotMatch3, TriggerType::PreviousStepEnd))});
    Show(1);
    // Step 1 ends on this tap, but its successor lists an element that never comes. Step 1 stays
    // current with its dim already taken down.
    Tap();
    ASSERT_EQ(CurrentId(), 1) << "kept current while its successor waits";
    ASSERT_EQ(WaitingId(), 2);
    ASSERT_FALSE(Shown().hiderObjectActive);

    // Closing a window normally brings the step's dim back. Here the current step has already
    // ended, so bringing it back would cover the screen for a step that a tap can no longer end.
    TutorialController::HideTutorial();
    TutorialController::ShowTutorial();
    EXPECT_FALSE(Shown().hiderObjectActive) << "no dim over the screen for a step that ended";
    EXPECT_FALSE(Shown().bubbleObjectActive);
    EXPECT_FALSE(Shown().cutsceneObjectActive);
    Tap();
    EXPECT_EQ(WaitingId(), 2) << "a tap ends nothing more";
}

TutorialLibItem WithBoost(TutorialLibItem item, std::string boostId)
{
    // The second trigger value holds the boost's id as text; the first still holds the level.
    item.triggerValue2 = std::move(boostId);
    return item;
}

TEST_F(TutorialControllerTest, EntryPointsFindTheFirstStepByTheOrderedAndOnceRules)
{
    using EventType = Game::GameEventsManager::EventType;
    // Wrapping each step in Waits keeps it from being shown, so a found step can be read from
    // WaitingId and no step is ever current in these cases.
    const auto step = [](int id, TriggerType trigger, std::string key = "", int order = 0) {
        return Waits(TutorialItem(id, StepType::NotMatch3, trigger, std::move(key)), order);
    };
    // One row: the steps offered, a state to set, the entry point to call, whether it should find
    // a step, and which step should then be waiting, 0 for none.
    struct Case {
        const char* name;
        std::vector<TutorialLibItem> steps;
        std::function<void()> given;
        std::function<bool()> call;
        bool found;
        int waiting;
    };
    const auto win = [this](int order) { return [this, order] { return controller->TryShowLevelWinStep(order); }; };
    const auto lose = [this](int order) { return [this, order] { return controller->TryShowLevelLoseStep(order); }; };
    const auto start = [this](int id) { return [this, id] { return controller->TryShowLevelStartStep(id); }; };
    // Some entry points return nothing. For these the result is whether a step is waiting after
    // the call, so they fit the same table as the ones that return bool.
    const auto waited = [this](auto call) {
        return [this, call] {
            call();
            return controller->WaitingStep() != nullptr;
        };
    };
    // Ordered entry points compare a step's order with that of the last step: with 10 reached,
    // another step of order 10 is behind and 11 is offered. Once-only ones pass over ids in the
    // completed list and take the next match. A pass key has to be a number below the given level,
    // so for 6 the key "3" fits while "6" and "x" do not. The last-level step needs a level order
    // above lastLevel: 21 against 20 finds it, 21 against 21 does not.
    const std::vector<Case> cases = {
        {"win: a step of the last step's order is behind",
         {step(1, TriggerType::LevelWin, "1", 10), step(2, TriggerType::LevelWin, "2", 10), step(3, TriggerType::LevelWin, "3", 11)},
         [this] { record.lastTutorialStepId = 1; }, win(2), false, 0},
        {"win: a later order is offered",
         {step(1, TriggerType::LevelWin, "1", 10), step(2, TriggerType::LevelWin, "2", 10), step(3, TriggerType::LevelWin, "3", 11)},
         [this] { record.lastTutorialStepId = 1; }, win(3), true, 3},
        {"win: a last step naming no step counts as order 0",
         {step(3, TriggerType::LevelWin, "3", 1)}, [this] { record.lastTutorialStepId = 77; }, win(3), true, 3},
        {"win: past the map's last level the last-level step",
         {step(4, TriggerType::LastLevelWin, "", 20)}, [this] { lastLevel = 20; levelOrder = 21; }, win(21), true, 4},
        {"win: on the map no last-level step",
         {step(4, TriggerType::LastLevelWin, "", 20)}, [this] { lastLevel = 21; levelOrder = 21; }, win(21), false, 0},
        {"win: none in a debug level",
         {step(5, TriggerType::LevelWin, "5")}, [this] { match3Exists = debugMode = true; }, win(5), false, 0},
        {"lose: none before an ordinary step ended",
         {step(7, TriggerType::LevelLose, "5")}, [] {}, lose(5), false, 0},
        {"lose: after one",
         {step(1, TriggerType::During, "9", 1), step(7, TriggerType::LevelLose, "5", 7)},
         [this] { record.lastTutorialStepId = 1; }, lose(5), true, 7},
        {"lose: no last-level fallback",
         {step(1, TriggerType::During, "9", 1), step(4, TriggerType::LastLevelWin, "", 20)},
         [this] { record.lastTutorialStepId = 1; levelOrder = 5; }, lose(5), false, 0},
        {"level pass: a pass key below the order",
         {step(8, TriggerType::LevelPass, "6"), step(9, TriggerType::LevelPass, "3"), step(10, TriggerType::LevelPass, "x")},
         [] {}, waited([this] { controller->TryShowLevelPassStep(6); }), true, 9},
        {"level pass: ordered",
         {step(1, TriggerType::During, "9", 50), step(9, TriggerType::LevelPass, "3", 9)},
         [this] { record.lastTutorialStepId = 1; }, waited([this] { controller->TryShowLevelPassStep(6); }), false, 0},
        {"last completed level: once",
         {step(10, TriggerType::LastCompletedLevel, "4"), step(11, TriggerType::LastCompletedLevel, "4")},
         [this] { record.completedTutorialStepsId = {10}; },
         waited([this] { controller->TryShowLastCompletedLevelStep(4); }), true, 11},
        {"event: an event type without a library item looks for key 0",
         {step(12, TriggerType::FirstEnterEvent, "3"), step(13, TriggerType::FirstEnterEvent, "0")}, [] {},
         [this] { return controller->TryShowFirstEnterEventStep(EventType::Showroom); }, true, 13},
        {"event: once",
         {step(14, TriggerType::FirstLevelWinEvent, "0"), step(15, TriggerType::FirstLevelWinEvent, "0")},
         [this] { record.completedTutorialStepsId = {14}; },
         [this] { return controller->TryShowFirstLevelWinEventStep(EventType::Showroom); }, true, 15},
        {"event: each kind its own trigger",
         {step(14, TriggerType::FirstLevelWinEvent, "0"), step(16, TriggerType::FirstEventRewardGiven, "0")}, [] {},
         [this] { return controller->TryShowFirstLevelLoseEventStep(EventType::Hardcore); }, false, 0},
        {"event: the reward step",
         {step(14, TriggerType::FirstLevelWinEvent, "0"), step(16, TriggerType::FirstEventRewardGiven, "0")}, [] {},
         [this] { return controller->TryShowFirstEventRewardGivenStep(EventType::Hardcore); }, true, 16},
        {"short pass: not once its window showed or an item was collected",
         {step(17, TriggerType::BattlePassShortFirstEventEnter)}, [this] { passUntouched = false; },
         [this] { return controller->TryShowFirstEnterShortBattlePassEventStep(); }, false, 0},
        {"short pass: once",
         {step(17, TriggerType::BattlePassShortFirstEventEnter), step(18, TriggerType::BattlePassShortFirstEventEnter)},
         [this] { record.completedTutorialStepsId = {17}; },
         [this] { return controller->TryShowFirstEnterShortBattlePassEventStep(); }, true, 18},
        {"short quest pass: its own pass",
         {step(19, TriggerType::BattlePassShortQuestFirstEventEnter)}, [this] { passUntouched = false; },
         [this] { return controller->TryShowFirstEnterShortQuestBattlePassEventStep(); }, true, 19},
        {"first pass entry: reads the short pass",
         {step(20, TriggerType::BattlePassFirstEventEnter)}, [this] { passUntouched = false; },
         [this] { return controller->TryShowFirstEnterBattlePassEventStep(); }, false, 0},
        {"level start: the boost step while its boost is unused",
         {WithBoost(step(21, TriggerType::LevelStartWithHasNoUsedOnceBoost, "7"), "3"), step(22, TriggerType::LevelStart, "7")},
         [] {}, start(7), true, 21},
        {"level start: the plain step once the boost was used",
         {WithBoost(step(21, TriggerType::LevelStartWithHasNoUsedOnceBoost, "7"), "3"), step(22, TriggerType::LevelStart, "7")},
         [this] { usedBoosts = {3}; }, start(7), true, 22},
        {"level start: a boost id that is no number never matches",
         {WithBoost(step(21, TriggerType::LevelStartWithHasNoUsedOnceBoost, "7"), "")}, [] {}, start(7), false, 0},
        {"level start: neither ordered nor once",
         {step(1, TriggerType::During, "9", 100), step(22, TriggerType::LevelStart, "7", 2)},
         [this] { record.lastTutorialStepId = 1; record.completedTutorialStepsId = {22}; }, start(7), true, 22},
        {"level start: none for an event level in the match-3 scene",
         {step(22, TriggerType::LevelStart, "7")}, [this] { match3Exists = true; usualLevel = false; }, start(7), false, 0},
        {"level start: an event level off the match-3 scene",
         {step(22, TriggerType::LevelStart, "7")}, [this] { usualLevel = false; }, start(7), true, 22},
    };
    for (const Case& c : cases) {
        // Each row starts from the same state, since a row changes the fields it needs and does
        // not put them back.
        record = {};
        levelOrder = 1;
        lastLevel = 0;
        match3Exists = debugMode = false;
        usualLevel = passUntouched = questPassUntouched = true;
        usedBoosts.clear();
        Make(c.steps);
        // Setting the state after Make works because the services read the fixture's fields when
        // called, and the controller points at the record itself.
        c.given();
        EXPECT_EQ(c.call(), c.found) << c.name;
        EXPECT_EQ(WaitingId(), c.waiting) << c.name;
        EXPECT_EQ(CurrentId(), 0) << c.name;
    }
}

TEST_F(TutorialControllerTest, TheLevelStartStepDropsTheWaitingStepOthersNeverReplaceIt)
{
    Make({Waits(TutorialItem(1, StepType::NotMatch3, TriggerType::During, "9")),
          Waits(TutorialItem(2, StepType::NotMatch3, TriggerType::LevelWin, "4")),
          Waits(TutorialItem(3, StepType::NotMatch3, TriggerType::LevelStart, "7")),
          Waits(TutorialItem(4, StepType::NotMatch3, TriggerType::LastCompletedLevel, "4")),
          Waits(TutorialItem(5, StepType::NotMatch3, TriggerType::FirstEnterEvent, "0"))});
    // The number raised is a quest id. 9 matches the key of step 1, which then waits and takes the
    // place the other calls try for.
    windowsChainEnd.Raise(9);
    EXPECT_EQ(WaitingId(), 1) << "the window chain's end asks for its quests' steps";
    // The return value tells whether a matching step exists, not whether it was taken up. A caller
    // cannot conclude from true that the step is showing or waiting.
    EXPECT_TRUE(controller->TryShowLevelWinStep(4)) << "found, though ignored";
    controller->TryShowLastCompletedLevelStep(4);
    EXPECT_TRUE(controller->TryShowFirstEnterEventStep(Game::GameEventsManager::EventType::Showroom));
    EXPECT_EQ(WaitingId(), 1);
    // The start of a level is the exception: it drops the waiting step 1 and puts its own step 3
    // there.
    EXPECT_TRUE(controller->TryShowLevelStartStep(7));
    EXPECT_EQ(WaitingId(), 3);
}

TEST_F(TutorialControllerTest, TheQuestStepYieldsToTheLevelStepsAndMarksTheFirstChapter)
{
    Make({Waits(TutorialItem(1, StepType::NotMatch3, TriggerType::During, "9")),
          Waits(TutorialItem(2, StepType::NotMatch3, TriggerType::LevelWin, "4"))});
    // With 5 as the current level's order, the level just won has 4, which is the key of step 2.
    // Quest 9 has a step of its own, but the win step is tried first.
    levelOrder = 5;
    controller->TryShowQuestStateStep(9);
    EXPECT_EQ(WaitingId(), 2) << "the won level's order is one below the current";

    Make({TutorialItem(1, StepType::NotMatch3, TriggerType::During, "9"),
          Waits(TutorialItem(3, StepType::NotMatch3, TriggerType::During, "8"))});
    // Step 1 is current and not waiting here. The quest entry point must stay back, even though
    // step 3 matches quest 8.
    Show(1);
    controller->TryShowQuestStateStep(8);
    EXPECT_EQ(WaitingId(), 0) << "not while a step is current";

    Game::QuestChapterLibItem first;
    Game::QuestChapterLibItem second;
    for (Game::QuestChapterLibItem* item : {&first, &second}) {
        item->id = item == &first ? 1 : 2;
        item->quests.resize(2);
        // Both chapters hold the same quests, so the chapter's id is what decides whether
        // something is marked. The ids 102 and 201 are there to show that just the first quest,
        // 101, is taken.
        item->quests[0].list = {Game::ChainInfo{101, false}, Game::ChainInfo{102, false}};
        item->quests[1].list = {Game::ChainInfo{201, false}};
    }
    Make({Waits(TutorialItem(3, StepType::NotMatch3, TriggerType::During, "8"))});
    chapter = &second;
    // Quest 5 has no step, but the chapter is the second one, so no mark is made.
    controller->TryShowQuestStateStep(5);
    EXPECT_TRUE(Game::QuestWindowMarks::ShowedQuestIds.empty());
    EXPECT_TRUE(Game::QuestWindowMarks::ShowNewChapter);
    chapter = &first;
    controller->TryShowQuestStateStep(8);
    EXPECT_TRUE(Game::QuestWindowMarks::ShowedQuestIds.empty()) << "a quest with its step marks nothing";
    EXPECT_EQ(WaitingId(), 3);
    Make({});
    // With no steps at all and the first chapter, the call marks 101 as shown and clears the new
    // chapter flag. The second call must not add 101 again.
    controller->TryShowQuestStateStep(5);
    controller->TryShowQuestStateStep(6);
    EXPECT_EQ(Game::QuestWindowMarks::ShowedQuestIds, (std::vector<std::int32_t>{101}));
    EXPECT_FALSE(Game::QuestWindowMarks::ShowNewChapter);
}

TEST_F(TutorialControllerTest, WindowOpeningsShowTheirStepsAndTheStartWindowsStepRepeats)
{
    Make({TutorialItem(5, StepType::NotMatch3, TriggerType::LevelStartWindowOpened, "7"),
          WithBoost(TutorialItem(6, StepType::NotMatch3, TriggerType::LevelStartWindowOpenedWithHasNoUsedOnceBoost, "8"), "2"),
          TutorialItem(30, StepType::NotMatch3, TriggerType::MysteryCaseMainWindowOpened)});
    // The three windows are of the same class and differ in their object's name, so the name is
    // what the controller can tell them apart by.
    const auto object = [](const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        go->AddComponent<Engine::CanvasGroup>();
        return go->AddComponent<TestSupport::TestWindow>();
    };
    TestSupport::TestWindow* startWindow = object("StartLevelWindow");
    TestSupport::TestWindow* mystery = object("MysteryCaseMainWindow");
    TestSupport::TestWindow* other = object("QuitWindow");
    playerLevelId = 7;
    // The start window's step comes back at the second opening although the first one was
    // recorded. The recorded id does not keep it from showing again.
    for (int opening = 0; opening < 2; ++opening) {
        windowOpened.Raise(startWindow);
        EXPECT_EQ(CurrentId(), 5) << "opening " << opening;
        controller->EndCurrentStep();
    }
    EXPECT_EQ(record.lastStartLevelWindowStepId, 5);
    EXPECT_EQ(controller->StartWindow(), startWindow);

    // Level 8 matches the boost step 6. The next openings each take away one condition: the unused
    // boost, the active location, then the permission given through SetShowTutor. The last opening
    // has them all and shows the step, so each refusal was due to its own condition.
    playerLevelId = 8;
    usedBoosts = {2};
    windowOpened.Raise(startWindow);
    EXPECT_EQ(CurrentId(), 0) << "the boost variant only while the boost is unused";
    usedBoosts.clear();
    locationActive = false;
    windowOpened.Raise(startWindow);
    EXPECT_EQ(CurrentId(), 0) << "only on the location";
    locationActive = true;
    controller->SetShowTutor(false);
    windowOpened.Raise(startWindow);
    EXPECT_EQ(CurrentId(), 0) << "held back by SetShowTutor";
    controller->SetShowTutor(true);
    windowOpened.Raise(other);
    EXPECT_EQ(CurrentId(), 0);
    windowOpened.Raise(startWindow);
    EXPECT_EQ(CurrentId(), 6);
    controller->EndCurrentStep();

    windowOpened.Raise(mystery);
    EXPECT_EQ(CurrentId(), 30);
    controller->EndCurrentStep();
    // Recording the tutorial's last step is enough to block its first one, although step 30 itself
    // is not in the list.
    record.completedTutorialStepsId = {TutorialController::MysteryCaseTutorialLastStepId};
    windowOpened.Raise(mystery);
    EXPECT_EQ(CurrentId(), 0) << "the mystery case tutorial never starts again once its last step is recorded";

    // The list is cleared first, so the opening below can be refused solely because the controller
    // is inactive.
    record.completedTutorialStepsId.clear();
    controller->Deactivate();
    windowOpened.Raise(mystery);
    EXPECT_EQ(CurrentId(), 0) << "an inactive controller follows no window";
    // The test made these windows and disposes of them before TearDown resets the scene.
    for (TestSupport::TestWindow* window : {startWindow, mystery, other})
        window->Dispose(true);
}

TEST_F(TutorialControllerTest, Step84IsOfferedOnlyOnline)
{
    struct Case {
        const char* name;
        TutorialLibItem step;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"last completed level", Waits(TutorialItem(84, StepType::NotMatch3, TriggerType::LastCompletedLevel, "4")),
         [this] { controller->TryShowLastCompletedLevelStep(4); }},
        {"level pass", Waits(TutorialItem(84, StepType::NotMatch3, TriggerType::LevelPass, "2")),
         [this] { controller->TryShowLevelPassStep(3); }},
    };
    for (const Case& c : cases) {
        // Step 85 has the same trigger and key as 84. Offline, the search must stop at 84 and not
        // fall through to 85; online, 84 is taken as the first match.
        Make({c.step, Waits(TutorialItem(85, StepType::NotMatch3, static_cast<TriggerType>(c.step.triggerId),
                                         c.step.triggerValue))});
        online = false;
        c.call();
        EXPECT_EQ(WaitingId(), 0) << c.name << ": offline, and no later step instead";
        online = true;
        c.call();
        EXPECT_EQ(WaitingId(), 84) << c.name;
    }
}

TEST_F(TutorialControllerTest, EveryEntryPointIsOffWithTheSwitch)
{
    using EventType = Game::GameEventsManager::EventType;
    std::vector<TutorialLibItem> steps;
    int id = 0;
    // One step for each trigger, with ids counting up from 1, so that every call below has
    // something to find once the switch is on. Level pass gets the key "0", which is below the 2
    // passed later.
    for (const TriggerType trigger : {TriggerType::During, TriggerType::LevelWin, TriggerType::LevelLose, TriggerType::LevelStart,
                                      TriggerType::LevelStartWindowOpened, TriggerType::MysteryCaseMainWindowOpened,
                                      TriggerType::LevelPass, TriggerType::LastCompletedLevel, TriggerType::FirstLevelWinEvent,
                                      TriggerType::FirstEventRewardGiven, TriggerType::FirstLevelLoseEvent,
                                      TriggerType::FirstEnterEvent, TriggerType::BattlePassFirstEventEnter,
                                      TriggerType::BattlePassShortFirstEventEnter,
                                      TriggerType::BattlePassShortQuestFirstEventEnter, TriggerType::LastLevelWin})
        steps.push_back(TutorialItem(++id, StepType::NotMatch3, trigger, trigger == TriggerType::LevelPass ? "0" : "1"));
    for (TutorialLibItem& item : steps) {
        const auto trigger = static_cast<TriggerType>(item.triggerId);
        // The comparison relies on the four event triggers lying next to each other in the enum.
        // Their key has to be 0, the one an event type without a library item looks for.
        if (trigger >= TriggerType::FirstLevelWinEvent && trigger <= TriggerType::FirstEnterEvent)
            item.triggerValue = "0";
    }
    Make(steps);
    // The lose step is offered only after an ordinary step has ended, so a last step has to be on
    // record. It is step 1, the lowest order, which leaves the other steps ahead of it.
    record.lastTutorialStepId = 1;
    lastLevel = 0;
    levelOrder = 2;
    playerLevelId = 1;
    TutorialController::TUTORIAL_ENABLED = false;
    // Entry points without a result return false here, so for them the checks on the current and
    // the waiting step are the ones that count.
    const std::vector<std::function<bool()>> calls = {
        [this] { controller->TryShowQuestStateStep(1); return false; },
        [this] { return controller->TryShowLevelWinStep(1); },
        [this] { return controller->TryShowLevelLoseStep(1); },
        [this] { return controller->TryShowLevelStartStep(1); },
        [this] { controller->TryShowLevelStartWindowOpenedState(1); return false; },
        [this] { controller->TryShowMysteryCaseMainWindowOpenedState(); return false; },
        [this] { controller->TryShowLevelPassStep(2); return false; },
        [this] { controller->TryShowLastCompletedLevelStep(1); return false; },
        [this] { return controller->TryShowFirstLevelWinEventStep(EventType::Showroom); },
        [this] { return controller->TryShowFirstEventRewardGivenStep(EventType::Showroom); },
        [this] { return controller->TryShowFirstLevelLoseEventStep(EventType::Showroom); },
        [this] { return controller->TryShowFirstEnterEventStep(EventType::Showroom); },
        [this] { return controller->TryShowFirstEnterBattlePassEventStep(); },
        [this] { return controller->TryShowFirstEnterShortBattlePassEventStep(); },
        [this] { return controller->TryShowFirstEnterShortQuestBattlePassEventStep(); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_FALSE(calls[i]()) << "call " << i;
        EXPECT_EQ(CurrentId(), 0) << "call " << i;
        EXPECT_EQ(WaitingId(), 0) << "call " << i;
    }
    // The same calls with the switch on each find their step.
    TutorialController::TUTORIAL_ENABLED = true;
    int found = 0;
    // Without this second pass the first would prove little, since wrong keys would also find
    // nothing. The return values are ignored, because some calls have none; a current or waiting
    // step counts as found.
    for (const auto& call : calls) {
        call();
        found += CurrentId() != 0 || WaitingId() != 0;
        // Each call has to start with no current step and the same last step. Ending a step can
        // move the last step forward, so it is put back to 1 before the next call.
        if (controller->CurrentStep())
            controller->EndCurrentStep(true);
        record.lastTutorialStepId = 1;
    }
    EXPECT_EQ(found, static_cast<int>(calls.size()));
}

} // namespace

} // namespace TutorialControllerTests
