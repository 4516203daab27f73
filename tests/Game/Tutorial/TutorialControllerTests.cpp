#include "CommonCore/Analytics/EventData.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/TutorialEventData.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"
#include "Support/TutorialSteps.h"
#include "Tween/TweenDriver.h"
#include "Tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

class FakeElement final : public Game::ITutorialElement {
public:
    FakeElement(int id, bool active) : id(std::to_string(id)), active(active) {}
    std::string Id() const override { return id; }
    bool IsActive() const override { return active; }
    std::optional<Game::TutorialForm> CutOut() const override
    {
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
        controller.reset();
        tweens.reset();
        Engine::Tweens::Reset();
        JugglerFixture::TearDown();
    }
    void Make(const std::vector<TutorialLibItem>& items)
    {
        Game::TutorialControllerServices services;
        services.logEvent = [this](Core::EventData& data) {
            const auto& event = dynamic_cast<const Game::TutorialEventData&>(data);
            events.push_back(event.Name() + " " + std::to_string(event.step));
        };
        services.logFtue = [this](Game::FtuePlace place) { ftue.push_back(place); };
        services.match3SceneActive = [this] { return inMatch3; };
        services.currentLevelId = [] { return 7; };
        services.m3Timeout = [this] { return timeout; };
        services.pointerPressed = [this] { return pressed; };
        services.setLocationCameraActive = [this](bool on) { camera.push_back(on); };
        services.markSaveDirty = [this] { ++saves; };
        controller = std::make_unique<TutorialController>(TestSupport::TutorialSteps(items), &record, services);
        controller->Activate();
        controller->OnTutorialSkipped.Add([this] { ++skipped; });
        controller->OnTutorialEnd.Add([this] { ++ended; });
    }
    const Game::TutorialPresentationState& Shown() const
    {
        return dynamic_cast<const Game::TutorialPresentationState&>(controller->Presenter());
    }
    void Show(int id) { controller->ShowStep(controller->FindStep(id), false); }
    void Frames(int n, float dt = 0.1f) { app->StepFrames(n, dt); }
    void Tap()
    {
        pressed = true;
        Frames(1);
        pressed = false;
    }
    int CurrentId() const { return controller->CurrentStep() ? controller->CurrentStep()->id : 0; }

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
    for (const Case& c : std::vector<Case>{{"1", 0}, {"3", 2}, {"", -1}, {"x", -1}, {"2b", -1}, {"0", -1}}) {
        TutorialLibItem item = TutorialItem(5, StepType::NotMatch3, TriggerType::LevelWin, "4");
        item.video = c.video;
        EXPECT_EQ(Step(item).cutsceneIndex, c.cutscene) << '"' << c.video << '"';
    }
    EXPECT_TRUE(Step(TutorialItem(1, StepType::Match3, TriggerType::LevelStart)).isM3Type);
    EXPECT_FALSE(Step(TutorialItem(1, StepType::NotMatch3, TriggerType::LevelStart)).isM3Type);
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
        EXPECT_EQ(saves, 1) << name << ": the save is marked changed";
        // Ending it again records no second copy.
        Show(30);
        controller->EndCurrentStep();
        EXPECT_LE(record.completedTutorialStepsId.size(), 1u) << name;
    }
}

TEST_F(TutorialControllerTest, SkippingTheMysteryCaseStepsRecordsTheirChainOnce)
{
    for (const int skippedId : {148, 149}) {
        record = {};
        record.completedTutorialStepsId = {149};
        Make({TutorialItem(147, StepType::NotMatch3, TriggerType::MysteryCaseMainWindowOpened, "", 148),
              TutorialItem(148, StepType::NotMatch3, TriggerType::PreviousStepEnd, "", 149),
              TutorialItem(149, StepType::NotMatch3, TriggerType::PreviousStepEnd, "", 0)});
        Show(skippedId);
        controller->AbortCurrentStep();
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
    EXPECT_EQ(ftue, (std::vector<Game::FtuePlace>{Game::FtuePlace::None, Game::FtuePlace::TutorialDone}));
}

TEST_F(TutorialControllerTest, AnalyticsCarryTheStepsOrderAlongAChain)
{
    TutorialLibItem first = TutorialItem(4, StepType::NotMatch3, TriggerType::LevelWin, "1", 9);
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

    FakeElement questA(1, false), questB(1, false), start(2, true);
    controller->RegisterElement(questA);
    controller->RegisterElement(questA);
    controller->RegisterElement(questB);
    controller->RegisterElement(start);
    controller->WaitForStep(controller->FindStep(1));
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
    EXPECT_TRUE(controller->TryShowLevelStartStep(7));
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Туториал экстренно прерван на М3 шаге id3, т.к. механика 'туториал' отсутствует на уровне id7!"),
              1);
    EXPECT_EQ(controller->CurrentStep(), nullptr);
    EXPECT_TRUE(controller->LastActiveStepWasAborted());
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"START_TUTORIAL 3", "FAIL_TUTORIAL 3", "COMPLETE_TUTORIAL 3"}));
    EXPECT_FALSE(controller->IsTutorialPlaying());

    // The board's step change then is unexpected.
    try {
        controller->EndM3EngineStepHandler();
        ADD_FAILURE() << "no throw";
    } catch (const Match3Core::M3Exception& e) {
        EXPECT_EQ(e.Message(), "unexpected call!");
        EXPECT_EQ(e.Details(), "lastStepId=3, wasAborted=True, currentLevelId=7");
    }
}

TEST_F(TutorialControllerTest, TheBedDecorStepShowsAfterItsDelayWithTheCameraOff)
{
    Make({WithElements(TutorialItem(8, StepType::NotMatch3, TriggerType::During, "1"),
                       {static_cast<std::int32_t>(InterfaceElementId::BedDecor)})});
    controller->WaitForStep(controller->FindStep(8));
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
    Frames(100);
    EXPECT_FALSE(Shown().skipTextShown);
    EXPECT_FALSE(controller->CurrentStepTimeIsOut());
    timeout = 5.0f;
    events.clear();
    Make(items);
    Show(11);
    Frames(49);
    EXPECT_FALSE(Shown().skipTextShown);
    // A covering window pauses it.
    TutorialController::HideTutorial();
    Frames(30);
    EXPECT_FALSE(Shown().skipTextShown);
    TutorialController::ShowTutorial();
    EXPECT_TRUE(Shown().hiderObjectActive);
    Frames(2);
    EXPECT_TRUE(Shown().skipTextShown);
    EXPECT_TRUE(controller->CurrentStepTimeIsOut());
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
    Frames(3);
    EXPECT_EQ(CurrentId(), 1);
    Tap();
    EXPECT_EQ(CurrentId(), 2);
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
    for (const Case& c : std::vector<Case>{{TriggerType::PreviousStepEnd, TriggerType::After, 2},
                                           {TriggerType::After, TriggerType::Before, 3},
                                           {TriggerType::After, TriggerType::PreviousStepEnd, 3}}) {
        TutorialLibItem start = TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin);
        start.nextStepArray = {99, 2, 3};
        Make({start, TutorialItem(2, StepType::NotMatch3, c.first), TutorialItem(3, StepType::NotMatch3, c.second)});
        Show(1);
        controller->EndCurrentStep();
        EXPECT_EQ(CurrentId(), c.chosen);
    }
    // A candidate keyed by an element is passed over.
    TutorialLibItem start = TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin);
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
    EXPECT_EQ(events, (std::vector<std::string>{"START_TUTORIAL 1", "COMPLETE_TUTORIAL 1"}));
    EXPECT_EQ(record.lastTutorialStepId, 1);
    EXPECT_FALSE(controller->IsActive());
}

TEST_F(TutorialControllerTest, SkipAndHideDoNothingWithoutACurrentStep)
{
    Make({WithElements(TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin), {3})});
    controller->WaitForStep(controller->FindStep(1));
    controller->SkipTutorial();
    TutorialController::HideTutorial();
    TutorialController::ShowTutorial();
    EXPECT_EQ(controller->WaitingStep(), controller->FindStep(1));
    EXPECT_EQ(skipped, 0);
    EXPECT_FALSE(Shown().hiderObjectActive);
}

} // namespace

} // namespace TutorialControllerTests
