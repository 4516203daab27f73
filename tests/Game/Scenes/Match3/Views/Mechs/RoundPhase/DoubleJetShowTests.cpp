#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/UI/Panels/LevelInfoBeePanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Support/TutorialSteps.h"
#include "Tween/Ease.h"
#include "Tween/Path.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace DoubleJetShowTests {

namespace {

using namespace Norvellan;
using Engine::Vector3;
using Game::StartAndFailBoostsView;

constexpr Engine::Vector2 DOUBLE_JET_SCREEN{1280.0f, 720.0f};
constexpr int DOUBLE_JET_BOOST_ID = 2;
constexpr const char* JET_PREFAB = "StartBonus_DoubleJetFx_New";

float DoubleJetDistance(Vector3 a, Vector3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The reference level started with the double-jet boost, the level's
// interface up on a 1280 x 720 canvas (the boost panel's buttons, the
// double-jet plate, the upper layer), the frames stepping the round, the
// scene and the tweens.
class DoubleJetShowTest : public TestSupport::AppFramesFixture {
protected:
    std::vector<Game::StartLevelBoostInfo> StartBoosts() const override
    {
        Game::BoostLibItem jet;
        jet.id = DOUBLE_JET_BOOST_ID;
        return {Game::StartLevelBoostInfo(jet, false)};
    }
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = TestSupport::MakeBoardCamera(5.04f, -5.04f);
    }
    void SetUp() override
    {
        TestSupport::AppFramesFixture::SetUp();
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
        canvas = root->AddComponent<Engine::Canvas>();
        auto* rootRect = static_cast<Engine::RectTransform*>(&root->GetTransform());
        upper = Game::LevelConditionItem::MakeRect("UIUpperLayer", *rootRect, {}, {});
        upper->SetAnchorMin({0.0f, 0.0f});
        upper->SetAnchorMax({1.0f, 1.0f});
        ui = std::make_unique<Game::GameUIController>(nullptr, rootRect, rootRect, upper);
        ui->Init(std::make_unique<Game::PanelManager>(), std::make_unique<Game::OverlayManager>());
        ui->SwitchToLevel(false);
        canvas->ApplyLayout(DOUBLE_JET_SCREEN);
        starts = view->StartAndFailBoosts();
        ASSERT_NE(starts, nullptr);
        // The start the game gives once the round's views have loaded.
        answers = std::make_unique<Match3::M3ViewAnswers>(scene->LevelRound());
    }
    void TearDown() override
    {
        answers.reset();
        if (view) {
            view->Clear(true);
            view.reset();
        }
        ui->Dispose();
        ui.reset();
        TestSupport::AppFramesFixture::TearDown();
    }
    // Until the show has begun (the round's opening, then the start bonus).
    void RunToShow()
    {
        for (int i = 0; i < 200 && !starts->ShowFlyBeesSequence(); ++i)
            Frames(0.05f);
        ASSERT_NE(starts->ShowFlyBeesSequence(), nullptr);
    }
    // Until the show has run that long.
    void RunShowTo(float seconds)
    {
        while (starts->ShowFlyBeesSequence()->IsActive() && starts->ShowFlyBeesSequence()->Elapsed() < seconds - 1e-4f)
            Frames(0.05f);
    }
    float ShowTime() const { return starts->ShowFlyBeesSequence()->Elapsed(); }
    // The objects of that prefab switched on under the upper layer.
    std::vector<Engine::Transform*> Shown(const std::string& name) const
    {
        std::vector<Engine::Transform*> found;
        for (int i = 0; i < upper->ChildCount(); ++i)
            if (upper->GetChild(i)->GetGameObject().ActiveSelf() && upper->GetChild(i)->GetGameObject().Name() == name)
                found.push_back(upper->GetChild(i));
        return found;
    }
    std::size_t ShownShowPieces() const
    {
        std::size_t count = 0;
        for (const char* name :
             {JET_PREFAB, "StartBonus_DoubleJetFx_Explosion_Center", "StartBonus_DoubleJetFx_Explosion_Finish",
              "StartBonus_DoubleJetFx_Explosion_Star_Finish"})
            count += Shown(name).size();
        return count;
    }
    Game::LevelInfoBeePanel& Bee() const { return *ui->PanelManager().levelInfoBeePanel; }
    Vector3 HammerButton() const
    {
        return upper->InverseTransformPoint(ui->PanelManager().levelBoosts->GetBoostButtonTransform(4)->Position());
    }
    // Where a jet flying path in duration from the show's start time is at
    // the show time t: its eased share of the curve's length.
    static Vector3 OnPath(const std::vector<Vector3>& path, float start, float duration, float t)
    {
        Engine::Path curve(Engine::EPathType::CatmullRom, path, StartAndFailBoostsView::PATH_RESOLUTION);
        curve.Prepare(path.front());
        return curve.GetPoint(Engine::Ease::Evaluate(Engine::EEase::InSine, (t - start) / duration));
    }
    static float Heading(const Engine::Transform& jet)
    {
        return jet.LocalEulerAngles().z + StartAndFailBoostsView::JET_ART_HEADING;
    }

    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* upper = nullptr;
    std::unique_ptr<Game::GameUIController> ui;
    StartAndFailBoostsView* starts = nullptr;
    std::unique_ptr<Match3::M3ViewAnswers> answers;
};

// The first jet leaves the hammer's button and the plate shows, locked;
// the paths run from the button through the layer's middle to the plate.
TEST_F(DoubleJetShowTest, TheFirstJetLeavesTheHammerButtonForThePlate)
{
    ASSERT_NO_FATAL_FAILURE(RunToShow());
    EXPECT_TRUE(Bee().IsShown());
    EXPECT_TRUE(Bee().ClickLocked());
    const Vector3 plate = upper->InverseTransformPoint(Bee().GetPosition());
    EXPECT_LT(DoubleJetDistance(starts->MarkerPosition(), plate), 0.01f);
    const std::vector<Vector3>& all = starts->PositionsAll();
    ASSERT_EQ(all.size(), 11u);
    EXPECT_LT(DoubleJetDistance(all.front(), HammerButton()), 0.01f);
    EXPECT_LT(DoubleJetDistance(all[5], {}), 0.01f) << "the first leg ends in the middle";
    EXPECT_LT(DoubleJetDistance(all.back(), plate), 0.01f);
    ASSERT_EQ(starts->PositionsLeft().size(), 6u);
    EXPECT_LT(DoubleJetDistance(starts->PositionsLeft().front(), {}), 0.01f);

    ASSERT_EQ(Shown(JET_PREFAB).size(), 1u) << "the second jet waits switched off";
    EXPECT_EQ(Shown(JET_PREFAB).front(), starts->Jet1()->Display());
    ASSERT_NE(starts->Jet2(), nullptr);
    EXPECT_FALSE(starts->Jet2()->Display()->GetGameObject().ActiveSelf());
    EXPECT_EQ(starts->Jet2()->Display()->Parent(), upper);
}

// The two flights at their times: the first jet along the whole path in 2 s,
// turned along it; the second on from 1.3 s with the middle's burst, along
// the second leg until 2.5 s; each lands with its bursts at the plate, which
// pulses, and the plate's click is free once the show is over; then every
// piece is back in its pool.
TEST_F(DoubleJetShowTest, TheJetsFlyTheirPathsAndLandWithTheirBursts)
{
    ASSERT_NO_FATAL_FAILURE(RunToShow());
    const std::vector<Vector3> all = starts->PositionsAll();
    const std::vector<Vector3> left = starts->PositionsLeft();
    const float span = DoubleJetDistance(all.front(), all[5]);

    RunShowTo(0.9f);
    Engine::Transform* jet1 = starts->Jet1()->Display();
    const Vector3 before = jet1->LocalPosition();
    EXPECT_LT(DoubleJetDistance(before, OnPath(all, 0.0f, 2.0f, ShowTime())), span * 0.01f);
    Frames(0.05f);
    const Vector3 after = jet1->LocalPosition();
    const float travel = std::atan2(after.y - before.y, after.x - before.x) * 180.0f / std::numbers::pi_v<float>;
    EXPECT_NEAR(std::remainder(Heading(*jet1) - travel, 360.0f), 0.0f, 15.0f) << "the jet faces where it flies";
    EXPECT_TRUE(Shown("StartBonus_DoubleJetFx_Explosion_Center").empty());
    EXPECT_FALSE(starts->Jet2()->Display()->GetGameObject().ActiveSelf());

    RunShowTo(1.4f);
    Engine::Transform* jet2 = starts->Jet2()->Display();
    EXPECT_TRUE(jet2->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown("StartBonus_DoubleJetFx_Explosion_Center").size(), 1u);
    EXPECT_LT(DoubleJetDistance(jet2->LocalPosition(), OnPath(left, 1.0f, 1.5f, ShowTime())), span * 0.01f);
    EXPECT_LT(DoubleJetDistance(jet1->LocalPosition(), OnPath(all, 0.0f, 2.0f, ShowTime())), span * 0.01f);
    EXPECT_TRUE(Shown("StartBonus_DoubleJetFx_Explosion_Finish").empty());

    RunShowTo(2.05f);
    EXPECT_EQ(starts->Jet1(), nullptr);
    EXPECT_FALSE(jet1->GetGameObject().ActiveInHierarchy()) << "the first jet is back in its pool";
    EXPECT_EQ(Shown(JET_PREFAB).size(), 1u);
    const std::vector<Engine::Transform*> finishes = Shown("StartBonus_DoubleJetFx_Explosion_Finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_LT(DoubleJetDistance(finishes.front()->LocalPosition(), starts->MarkerPosition()), 0.01f);
    EXPECT_FLOAT_EQ(finishes.front()->LocalScale().x, StartAndFailBoostsView::BURST_SCALE);
    EXPECT_EQ(Shown("StartBonus_DoubleJetFx_Explosion_Star_Finish").size(), 1u);
    EXPECT_TRUE(Bee().ClickLocked());

    RunShowTo(2.5f);
    Frames(0.05f);
    EXPECT_EQ(starts->Jet2(), nullptr);
    EXPECT_TRUE(Shown(JET_PREFAB).empty());
    // The second pair has begun; the first burst is about done.
    EXPECT_GE(Shown("StartBonus_DoubleJetFx_Explosion_Finish").size(), 1u);
    EXPECT_GE(Shown("StartBonus_DoubleJetFx_Explosion_Star_Finish").size(), 1u);
    for (const Engine::Transform* star : Shown("StartBonus_DoubleJetFx_Explosion_Star_Finish"))
        EXPECT_LT(DoubleJetDistance(star->LocalPosition(), starts->MarkerPosition()), 0.01f);
    EXPECT_FALSE(Bee().ClickLocked());

    Frames(0.7f);
    EXPECT_EQ(ShownShowPieces(), 0u);
}

// Clearing the round mid-show kills the show without completing it (the
// plate stays locked, no landing comes) and returns every jet and burst.
TEST_F(DoubleJetShowTest, ClearingDuringTheShowReturnsEveryPiece)
{
    ASSERT_NO_FATAL_FAILURE(RunToShow());
    RunShowTo(1.4f);
    ASSERT_EQ(Shown("StartBonus_DoubleJetFx_Explosion_Center").size(), 1u);
    const Engine::SequencePtr show = starts->ShowFlyBeesSequence();
    Engine::Transform* jet1 = starts->Jet1()->Display();
    starts->Clear();
    EXPECT_FALSE(show->IsActive());
    EXPECT_EQ(starts->Jet1(), nullptr);
    EXPECT_EQ(starts->Jet2(), nullptr);
    EXPECT_EQ(ShownShowPieces(), 0u);
    EXPECT_FALSE(jet1->GetGameObject().ActiveInHierarchy());
    Frames(1.5f);
    EXPECT_EQ(ShownShowPieces(), 0u);
    EXPECT_TRUE(Bee().ClickLocked());
}

// A second show of the same view keeps the paths of the first, though the
// boost buttons have moved since.
TEST_F(DoubleJetShowTest, ALaterShowReusesTheFirstPaths)
{
    ASSERT_NO_FATAL_FAILURE(RunToShow());
    const std::vector<Vector3> first = starts->PositionsAll();
    RunShowTo(3.0f);
    Engine::Transform& slot = *ui->PanelManager().levelBoosts->GetBoostButtonTransform(4)->Parent();
    slot.SetLocalPosition(slot.LocalPosition() + Vector3{-200.0f, 100.0f, 0.0f});
    starts->OnDoubleJetFlightActivate();
    ASSERT_NE(starts->Jet1(), nullptr);
    EXPECT_EQ(starts->PositionsAll().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_LT(DoubleJetDistance(starts->PositionsAll()[i], first[i]), 1e-3f) << i;
    EXPECT_GT(DoubleJetDistance(starts->Jet1()->Display()->LocalPosition(), first.front()), 100.0f)
        << "the jet itself starts at the button's new place";
}

// A tutorial on screen when the boost comes holds the show until it ends;
// clearing first drops the wait.
class DoubleJetTutorialTest : public DoubleJetShowTest {
protected:
    void SetUp() override
    {
        tutorial.controller.Activate();
        tutorial.controller.ShowStep(tutorial.controller.FindStep(1), false);
        ASSERT_TRUE(tutorial.controller.IsTutorialPlaying());
        DoubleJetShowTest::SetUp();
    }
    // Past the opening, when the show would long have begun.
    void RunPastOpening()
    {
        for (int i = 0; i < 80 && !starts->WaitsForTutorialEnd(); ++i)
            Frames(0.05f);
    }

    TestSupport::TutorialWorld tutorial{
        {TestSupport::TutorialItem(1, Game::StepType::NotMatch3, Game::TriggerType::LevelStart)}};
};

TEST_F(DoubleJetTutorialTest, TheShowWaitsForTheTutorialToEnd)
{
    RunPastOpening();
    ASSERT_TRUE(starts->WaitsForTutorialEnd());
    Frames(1.0f);
    EXPECT_EQ(starts->ShowFlyBeesSequence(), nullptr);
    EXPECT_EQ(ShownShowPieces(), 0u);
    tutorial.controller.EndCurrentStep();
    ASSERT_FALSE(tutorial.controller.IsTutorialPlaying());
    EXPECT_FALSE(starts->WaitsForTutorialEnd());
    ASSERT_NE(starts->ShowFlyBeesSequence(), nullptr);
    EXPECT_EQ(Shown(JET_PREFAB).size(), 1u);
}

TEST_F(DoubleJetTutorialTest, ClearingWhileWaitingDropsTheShow)
{
    RunPastOpening();
    ASSERT_TRUE(starts->WaitsForTutorialEnd());
    starts->Clear();
    EXPECT_FALSE(starts->WaitsForTutorialEnd());
    tutorial.controller.EndCurrentStep();
    Frames(0.5f);
    EXPECT_EQ(starts->ShowFlyBeesSequence(), nullptr);
    EXPECT_EQ(ShownShowPieces(), 0u);
}

// The path's points: the two ends, and between them four points of the
// curve bent 0.4 of the length off the line, 0.4 of the way along; down
// mirrors the bend's control point in y. From (400, 100) to the origin the
// bend's control point is (200, 220), or (200, -220) down, so the point at
// t = 0.4 is 0.36 start + 0.48 control.
TEST(DoubleJetPathTest, SixPointsFromStartToFinishOnTheBentCurve)
{
    const Vector3 start{400.0f, 100.0f, 3.0f};
    const Vector3 finish{0.0f, 0.0f, 0.0f};
    struct Case {
        bool down;
        Vector3 atTwoFifths;
    };
    for (const Case& c : {Case{false, {240.0f, 141.6f, 3.0f}}, Case{true, {240.0f, -69.6f, 3.0f}}}) {
        const std::vector<Vector3> path = StartAndFailBoostsView::GetPath(start, finish, c.down, 0.4f);
        ASSERT_EQ(path.size(), 6u);
        EXPECT_LT(DoubleJetDistance(path.front(), start), 1e-3f);
        EXPECT_LT(DoubleJetDistance(path.back(), finish), 1e-3f);
        EXPECT_LT(DoubleJetDistance(path[2], c.atTwoFifths), 0.1f) << c.down << ": " << path[2].x << " " << path[2].y;
        for (std::size_t i = 1; i < 5; ++i)
            EXPECT_EQ(path[i].z, start.z) << i;
    }
}

} // namespace

} // namespace DoubleJetShowTests
