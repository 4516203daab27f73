/*
 * Drives the match-3 input view with synthetic pointer events and checks the actions its round
 * logs, the view's state name and the selection marker. The fixture fixes a camera so that cells
 * and pixels convert by plain arithmetic; a gesture is fed into the input between BeginFrame and
 * Step, and the moves it made are read from the input mech's action log. Time runs on two tracks:
 * Step advances the frames by 0.05, while the unscaled clock moves only when a test moves it. The
 * helpers share baseActions, which separates actions made while setting up a board from those of
 * the gesture.
 */
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/M3PointerInput.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Game/Tutorial/TutorialController.h"
#include "Support/TutorialSteps.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Scene/SceneCamera.h"
#include "Ui/EventSystem.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace InputMechViewTests {

namespace {

using namespace Norvellan;
using Engine::EInputEventType;
using Engine::Vector2;
using Match3Core::GridCell;

constexpr float SCREEN = 640.0f;
constexpr float CELL_PIXELS = 64.0f;
// A cell is 1.12 units wide, so this is about 57.14, and the 640-pixel screen spans 10 cells or
// 11.2 units.
constexpr float PIXELS_PER_UNIT = CELL_PIXELS / 1.12f;

// A view that takes taps at one order, answering as told; each tap it is
// offered goes into the log as its order.
class FakeTappedView final : public Game::ITappedMechView {
public:
    FakeTappedView(int order, bool answer, std::vector<int>& log) : _order(order), _answer(answer), _log(log) {}
    int TapEffectOrder() const override { return _order; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override
    {
        _log.push_back(_order);
        cells.push_back(tapCell.Pos());
        points.push_back(tapPoint);
        return _answer;
    }
    std::vector<GridCell> cells;
    std::vector<Match3Core::GridPoint> points;

private:
    int _order;
    bool _answer;
    // Shared by all fakes of one case, so it holds the order of calls across them; it must outlive
    // the fakes.
    std::vector<int>& _log;
};

// The reference board's views with the input view reading a pointer on a
// 640-pixel screen whose board camera shows a cell as 64 pixels, the
// board's top-left corner at the screen's.
class InputMechViewTest : public TestSupport::RoundViewsFixture {
protected:
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        camera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::SceneCamera>();
        // Half the screen's height in units: 320 / 57.14 = 5.6. Placing the camera at x 5.6 and y
        // -5.6 then puts the board's origin in the screen's top-left corner, with rows running
        // towards negative y.
        camera->SetOrthographicSize(SCREEN / 2.0f / PIXELS_PER_UNIT);
        camera->GetTransform().SetPosition({SCREEN / 2.0f / PIXELS_PER_UNIT, -SCREEN / 2.0f / PIXELS_PER_UNIT, -10.0f});
        refs.boardCamera = camera;
    }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        // Play without the opening, the board where the screen expects it.
        Game::ProgressionMechView::CurrentInstance()->AbortCurrentProcesses();
        // Repeats the position from ExtendReferences once the opening is aborted, because At
        // relies on it to the pixel.
        camera->GetTransform().SetPosition({SCREEN / 2.0f / PIXELS_PER_UNIT, -SCREEN / 2.0f / PIXELS_PER_UNIT, -10.0f});
        pointer.input = &input;
        pointer.eventSystem = Engine::GameObject::Create("Events")->AddComponent<Engine::EventSystem>(input);
        pointer.screenSize = {SCREEN, SCREEN};
        // The view's time limit is tested through this clock, which stands still unless a test
        // advances it; the lambda reads the member, so later changes to clock are seen.
        pointer.unscaledTime = [this] { return clock; };
        // Without this the view ignores presses, as the lock test below shows.
        scene->SetM3RoundPlayingInProgress(true);
        inputView = view->GetMechView<Game::InputMechView>();
        ASSERT_NE(inputView, nullptr);
        inputMech = scene->LevelRound().FindMech<Match3::InputMech>();
        // SetUp also runs again for each gesture row on the same fixture object, so a count left
        // by an earlier PlantBomb has to be cleared.
        baseActions = 0;
    }

    // The screen point of a cell's centre, moved by pixels (y downwards).
    static Vector2 At(GridCell cell, float dx = 0.0f, float dy = 0.0f)
    {
        // For example {4, 4} gives (288, 288), the middle of the pixels 256 to 320 on both axes.
        return {(cell.col + 0.5f) * CELL_PIXELS + dx, (cell.row + 0.5f) * CELL_PIXELS + dy};
    }
    // One frame with the event, if any.
    void Frame(std::optional<Engine::InputEvent> event = std::nullopt)
    {
        input.BeginFrame();
        if (event)
            input.Feed(*event);
        Step(0.05f);
    }
    void Down(Vector2 at) { Frame(Engine::InputEvent::Pointer(EInputEventType::PointerDown, at)); }
    void Move(Vector2 at) { Frame(Engine::InputEvent::Pointer(EInputEventType::PointerMove, at)); }
    void Up(Vector2 at) { Frame(Engine::InputEvent::Pointer(EInputEventType::PointerUp, at)); }
    void Tap(GridCell cell)
    {
        // Two frames, the press in one and the release in the next; the gesture table's S::Tap
        // puts both into one.
        Down(At(cell));
        Up(At(cell));
    }
    std::vector<std::string> Actions()
    {
        std::vector<std::string> texts;
        for (const auto& item : inputMech->GetActionLogItems())
            texts.push_back(item.action->ToString());
        return texts;
    }
    // A bomb on the cell, through the engine's debug action, the board at rest again.
    void PlantBomb(GridCell cell)
    {
        scene->LevelRound().debugActionsAllowed = true;
        ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(
            std::make_shared<Match3::DbgSpawnBoostTileAction>(cell, Match3::MechId::BOMB)));
        // Lets the spawn settle for at most 40 steps of 0.05, 2 s in all; the assertion after the
        // loop tells a settled board from an exhausted loop.
        for (int i = 0; i < 40 && !scene->LevelRound().AreAllMechIsStable(); ++i)
            Step(0.05f);
        ASSERT_TRUE(scene->LevelRound().AreAllMechIsStable());
        // The spawn itself is logged as an action, so NewActions has to skip everything logged up
        // to here.
        baseActions = inputMech->GetActionLogItems().size();
    }
    std::vector<std::string> NewActions()
    {
        std::vector<std::string> all = Actions();
        return {all.begin() + static_cast<std::ptrdiff_t>(baseActions), all.end()};
    }

    Engine::Input input;
    Game::M3PointerInput pointer;
    double clock = 10.0;
    Engine::SceneCamera* camera = nullptr;
    Game::InputMechView* inputView = nullptr;
    Match3::InputMech* inputMech = nullptr;
    // Log entries that were there before the gesture under test; 0 unless PlantBomb ran.
    std::size_t baseActions = 0;
};

// One gesture a row: pointer events a frame each (with the unscaled clock
// moved before the row's step), then the moves the round logged, the state
// the view ends in and where its marker stands.
struct GestureCase {
    const char* name;
    struct Step {
        // Tap: a press and its release in one frame.
        enum EKind { Down, Move, Up, Tap, Wait } kind;
        Vector2 at;
        double clockAdvance = 0.0;
        // The next step's event comes in this one's frame.
        bool sameFrameAsNext = false;
        // A further finger's event, when not 0.
        int pointer = 0;
    };
    std::vector<Step> steps;
    bool bombAt44 = false;
    std::vector<std::string> actions;
    const char* state;
    std::optional<GridCell> marker;
};

TEST_F(InputMechViewTest, GesturesSelectSwapAndTriggerAsTheStatesSay)
{
    using S = GestureCase::Step;
    // The drag rows turn on pixel positions. Cell (4,4) covers 256 to 320 both ways with its
    // centre at 288, so a move of -48 in y lands on 240, in row 3. The corner drags start at (260,
    // 316) and end in cell (5,3). At (230, 321), dx -30 is less than dy -5, with y counted
    // upwards, so the step goes along y, down to (5,4). At (230, 356), -30 is not less than -40,
    // so it goes along x, left to (4,3). The comparison is of signed values, not of lengths.
    const GridCell c44{4, 4};
    // clang-format off
    const std::vector<GestureCase> cases{
        {"tap then neighbour: the swap waits for the second release",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Down, At({4, 5})}},
         false, {}, "cellSelectedAndAdjacentCellDown", c44},
        {"tap then neighbour, released",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Down, At({4, 5})}, {S::Up, At({4, 5})}},
         false, {"swap (4,4) -> (4,5)"}, "idle", std::nullopt},
        {"a tap two cells away selects that tile instead",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Down, At({4, 6})}, {S::Up, At({4, 6})}},
         false, {}, "cellSelected", GridCell{4, 6}},
        {"a booster tapped twice goes off",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Down, At(c44), 1.9}, {S::Up, At(c44)}},
         true, {"boost trigger at (4,4)"}, "idle", std::nullopt},
        {"a booster's selection lapses after 2 s unscaled",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Wait, {}, 2.0}},
         true, {}, "idle", std::nullopt},
        {"after the lapse the second tap selects the booster again",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Wait, {}, 2.0}, {S::Down, At(c44)}, {S::Up, At(c44)}},
         true, {}, "cellSelected", c44},
        {"a plain tile tapped twice stays selected",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Down, At(c44), 5.0}, {S::Up, At(c44)}},
         false, {}, "cellSelected", c44},
        {"a drag under 10 pixels is a tap",
         {{S::Down, At(c44)}, {S::Move, At(c44, 9.0f, 0.0f)}, {S::Up, At(c44, 9.0f, 0.0f)}},
         false, {}, "cellSelected", c44},
        {"a drag into the neighbour swaps without a release",
         {{S::Down, At(c44)}, {S::Move, At(c44, 0.0f, -48.0f)}},
         false, {"swap (4,4) -> (3,4)"}, "idle", std::nullopt},
        // From 4 pixels inside the cell's bottom-left corner onto the cell
        // diagonally down and left: along x only when dx >= dy.
        {"dx -30, dy -5 onto the diagonal resolves down",
         {{S::Down, At(c44, -28.0f, 28.0f)}, {S::Move, At(c44, -58.0f, 33.0f)}},
         false, {"swap (4,4) -> (5,4)"}, "idle", std::nullopt},
        {"dx -30, dy -40 onto the diagonal resolves left",
         {{S::Down, At(c44, -28.0f, 28.0f)}, {S::Move, At(c44, -58.0f, 68.0f)}},
         false, {"swap (4,4) -> (4,3)"}, "idle", std::nullopt},
        {"two cells left in one frame resolves to no step, refused",
         {{S::Down, At(c44)}, {S::Move, At(c44, -128.0f, 0.0f)}},
         false, {}, "idle", std::nullopt},
        {"a drag from the neighbour pressed after a tap swaps from there",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Down, At({4, 5})}, {S::Move, At({4, 5}, 48.0f, 0.0f)}},
         false, {"swap (4,5) -> (4,6)"}, "idle", std::nullopt},
        {"a press off the board drops the selection",
         {{S::Down, At(c44)}, {S::Up, At(c44)}, {S::Down, At({4, 12})}},
         false, {}, "idle", std::nullopt},
        {"a press and release in one frame is a tap",
         {{S::Tap, At(c44)}},
         false, {}, "cellSelected", c44},
        {"after a tap in one frame a tap three cells away selects that tile, swapping nothing",
         {{S::Tap, At(c44)}, {S::Down, At({4, 7})}, {S::Up, At({4, 7})}},
         false, {}, "cellSelected", GridCell{4, 7}},
        {"after a tap in one frame a tap on the neighbour swaps",
         {{S::Tap, At(c44)}, {S::Tap, At({4, 5})}},
         false, {"swap (4,4) -> (4,5)"}, "idle", std::nullopt},
        {"a whole drag into the neighbour in one frame swaps",
         {{S::Down, At(c44), 0.0, true}, {S::Move, At(c44, 0.0f, -48.0f), 0.0, true}, {S::Up, At(c44, 0.0f, -48.0f)}},
         false, {"swap (4,4) -> (3,4)"}, "idle", std::nullopt},
        {"a release that comes with the drag's last move swaps",
         {{S::Down, At(c44)}, {S::Move, At(c44, 48.0f, 0.0f), 0.0, true}, {S::Up, At(c44, 48.0f, 0.0f)}},
         false, {"swap (4,4) -> (4,5)"}, "idle", std::nullopt},
        {"a press, a move under 10 pixels and the release in one frame is a tap",
         {{S::Down, At(c44), 0.0, true}, {S::Move, At(c44, 9.0f, 0.0f), 0.0, true}, {S::Up, At(c44, 9.0f, 0.0f)}},
         false, {}, "cellSelected", c44},
        {"a second finger down on the neighbour while the first holds its tile swaps nothing",
         {{S::Down, At(c44)}, {S::Down, At({4, 5}), 0.0, false, 1}, {S::Move, At({4, 5}, 20.0f, 0.0f), 0.0, false, 1}},
         false, {}, "cellSelectedAndDown", c44},
        {"the first finger's drag swaps where it goes, whatever a second finger does",
         {{S::Down, At(c44)}, {S::Down, At({2, 2}), 0.0, false, 1}, {S::Move, At(c44, 0.0f, 48.0f)}},
         false, {"swap (4,4) -> (5,4)"}, "idle", std::nullopt},
    };
    // clang-format on
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once and will run TearDown once at the end, so
        // calling them in this order keeps the pairs matched while each row gets a new round.
        TearDown();
        SetUp();
        if (c.bombAt44)
            PlantBomb(c44);
        // True while the current frame still awaits events. For the one-frame drag, BeginFrame
        // runs before the press only and Step after the release only. The last step of a row must
        // leave this false, or its events would not be stepped.
        bool frameOpen = false;
        for (const S& step : c.steps) {
            const auto feed = [this, &step](EInputEventType type, Vector2 at) {
                input.Feed(Engine::InputEvent::Pointer(type, at, step.pointer));
            };
            // Moved before the event is fed, so a step's event meets the new time: 1.9 s after the
            // selection the second tap still triggers the booster, while at 2.0 s the selection
            // has lapsed.
            clock += step.clockAdvance;
            if (!frameOpen)
                input.BeginFrame();
            switch (step.kind) {
            case S::Down:
                feed(EInputEventType::PointerDown, step.at);
                break;
            case S::Move:
                feed(EInputEventType::PointerMove, step.at);
                break;
            case S::Up:
                feed(EInputEventType::PointerUp, step.at);
                break;
            case S::Tap:
                feed(EInputEventType::PointerDown, step.at);
                feed(EInputEventType::PointerUp, step.at);
                break;
            case S::Wait:
                break;
            }
            frameOpen = step.sameFrameAsNext;
            if (!frameOpen)
                Step(0.05f);
        }
        EXPECT_EQ(NewActions(), c.actions);
        EXPECT_EQ(inputView->StateName(), c.state);
        // Fatal, because the marker is dereferenced below; it also fails when a marker remains
        // that the row says is gone.
        ASSERT_EQ(inputView->SelectionAnim() != nullptr, c.marker.has_value());
        if (!c.marker)
            continue;
        // A little above the cell's centre, on the back layer, looping "idle".
        Engine::Transform* marker = inputView->SelectionAnim()->Display();
        EXPECT_EQ(marker->GetGameObject().Name(), "Input_CellSelection");
        EXPECT_EQ(marker->Parent(), references.boardLayers.back);
        EXPECT_FLOAT_EQ(marker->LocalPosition().x, (c.marker->col + 0.5f) * 1.12f);
        // For row 4 this is -5.012, against -5.04 at the cell's centre, so the marker stands 0.028
        // units higher.
        EXPECT_FLOAT_EQ(marker->LocalPosition().y, -(c.marker->row + 0.475f) * 1.12f);
        EXPECT_EQ(inputView->LastSelectedPos(), *c.marker);
    }
}

// Taps that start nothing go to the views of order 0 first, then to the
// tile, then to every view in order until one shows something.
TEST_F(InputMechViewTest, TapsGoToOrderZeroViewsFirstAndStopAtTheFirstThatAnswers)
{
    // The list asked holds the orders in the sequence in which the views were offered the tap. In
    // {0, 0, 10, 20} the first 0 is the pass over order 0 alone, and the rest is the pass over all
    // views, ended by 20, so 30 is not reached.
    struct Case {
        const char* name;
        bool zeroAnswers;
        bool twentyAnswers;
        std::vector<int> asked;
    };
    for (const Case& c : {Case{"a cover of order 0 ends the tap", true, true, {0}},
                          Case{"else every view in order, order 0 again", false, true, {0, 0, 10, 20}},
                          Case{"until one answers, or none does", false, false, {0, 0, 10, 20, 30}}}) {
        SCOPED_TRACE(c.name);
        std::vector<int> log;
        FakeTappedView thirty(30, false, log);
        FakeTappedView twenty(20, c.twentyAnswers, log);
        FakeTappedView zero(0, c.zeroAnswers, log);
        FakeTappedView ten(10, false, log);
        // Handed over out of order, so the sequence in the log comes from the view's own sorting.
        inputView->SetTappedMechViews({&thirty, &twenty, &zero, &ten});
        ASSERT_EQ(inputView->TappedMechViews().front(), &zero);
        // Pressed a quarter cell right of the centre: the point is fractional.
        Down(At({4, 4}, 16.0f, 0.0f));
        EXPECT_TRUE(log.empty()) << "the press selects";
        Up(At({4, 4}, 16.0f, 0.0f));
        EXPECT_EQ(log, c.asked);
        ASSERT_FALSE(zero.cells.empty());
        EXPECT_EQ(zero.cells.front(), (GridCell{4, 4}));
        // The point counts cells from the board's corner: x is 288 + 16 = 304 pixels, 304 / 64 =
        // 4.75, and a cell's centre lies at .5.
        EXPECT_FLOAT_EQ(zero.points.front().row, 4.5f);
        EXPECT_FLOAT_EQ(zero.points.front().col, 4.75f);
        // The tile is selected even when a view of order 0 took the tap.
        EXPECT_EQ(inputView->StateName(), "cellSelected");
        // All three cases run on one fixture, so the selection is dropped to start the next from
        // idle, and the list is emptied before the fakes go out of scope with the loop body.
        inputView->TryAbortCurrentInteraction();
        inputView->SetTappedMechViews({});
    }
}

// While the view may not act, presses are not read at all: the press of
// such a frame is lost, and the next one counts.
TEST_F(InputMechViewTest, PressesAreLostWhileLockedRevokedOrTutoredOffTheBoard)
{
    inputView->AddLock();
    Tap({4, 4});
    EXPECT_EQ(inputView->StateName(), "idle");
    EXPECT_EQ(inputView->SelectionAnim(), nullptr);
    inputView->RemoveLock();
    Tap({4, 4});
    EXPECT_EQ(inputView->StateName(), "cellSelected");

    // The first lock aborts what is under way; the count never goes below 0.
    inputView->AddLock();
    // No frame is stepped in between: the abort happens inside AddLock itself.
    EXPECT_EQ(inputView->StateName(), "idle");
    EXPECT_EQ(inputView->SelectionAnim(), nullptr);
    inputView->RemoveLock();
    try {
        inputView->RemoveLock();
        ADD_FAILURE() << "no throw";
    } catch (const Match3Core::M3Exception& e) {
        EXPECT_EQ(e.Message(), "lock count error!");
    }
    // The throwing call has still lowered the count, to -1; the AddLock below brings it back to 0,
    // and the taps after it are read again.
    EXPECT_EQ(inputView->LockCount(), -1);
    inputView->AddLock();

    // The scene revoking interaction aborts the selection.
    Tap({4, 4});
    EXPECT_EQ(inputView->StateName(), "cellSelected");
    scene->SetM3RoundPlayingInProgress(false);
    EXPECT_EQ(inputView->StateName(), "idle");
    Tap({4, 4});
    EXPECT_EQ(inputView->StateName(), "idle");
    scene->SetM3RoundPlayingInProgress(true);

    // A tutorial step played off the board holds the board; one on it does not.
    TestSupport::TutorialWorld world{{TestSupport::TutorialItem(1, Game::StepType::NotMatch3, Game::TriggerType::LevelWin),
                                      TestSupport::TutorialItem(2, Game::StepType::Match3, Game::TriggerType::LevelStart)}};
    Game::TutorialController& tutorial = world.controller;
    tutorial.Activate();
    // Step 1 is of type NotMatch3 and blocks the tap; showing step 2, of type Match3, in its place
    // lets the same tap select.
    tutorial.ShowStep(tutorial.FindStep(1), false);
    Tap({4, 4});
    EXPECT_EQ(inputView->StateName(), "idle");
    tutorial.ShowStep(tutorial.FindStep(2), false);
    Tap({4, 4});
    EXPECT_EQ(inputView->StateName(), "cellSelected");
    EXPECT_TRUE(NewActions().empty());
}

// The debug transform spawns its booster where the press is released, and
// the marker stays there.
TEST_F(InputMechViewTest, TheDebugTransformSpawnsItsBoosterOnRelease)
{
    scene->LevelRound().debugActionsAllowed = true;
    // In this mode the release spawns a vertical line booster at once instead of leaving the tile
    // selected.
    inputView->EnableDebugTileTransform(Game::InputMechView::DbgTransformMode::lineVer);
    Tap({2, 3});
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions().back(), "dbg spawn line tile (ver) at (2,3)");
    EXPECT_EQ(inputView->StateName(), "idle");
    // Unlike after a swap, idle goes with a marker here, so the state alone does not tell whether
    // one is shown.
    EXPECT_NE(inputView->SelectionAnim(), nullptr);
    inputView->DisableDebugTileTransform();
    Tap({6, 6});
    EXPECT_EQ(Actions().size(), 1u);
    EXPECT_EQ(inputView->StateName(), "cellSelected");
}

} // namespace

} // namespace InputMechViewTests
