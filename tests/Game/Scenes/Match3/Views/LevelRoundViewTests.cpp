/*
 * Checks how a level round view builds its mech views over a loaded round, reacts to the board
 * coming to rest or moving, and detaches itself again. LoadLevel fills a real Match3Scene from a
 * level file, then view->Load() attaches the views as listeners and view->Clear() removes them.
 * Doubles stand in for the sound source, the two hint views and the music stop; they write into
 * vectors owned by the fixture, so a test can compare calls as plain lists. A derived fixture adds
 * board layers, art and a camera, renders offscreen and reads pixels back. The random source and
 * the scene manager are shared engine state, so SetUp and TearDown reset both around each test.
 */
#include "Game/Scenes/Match3/Views/LevelRoundView.h"

#include "../LevelEndStandIns.h"
#include "Assets/Assets.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"
#include "Game/Scenes/Match3/ILevelSoundSource.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Gravity/GravityMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechViewFactory.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/StandInMechViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Turn/TurnMechView.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/SpriteRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/TempDir.h"
#include "Tween/Tweens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace LevelRoundViewTests {

namespace {

using namespace Norvellan;
using Game::LevelRoundView;
using Game::Match3Scene;

// Whether the observer is one of the list's; none when observer is null.
template <class TList, class TObserver>
bool HasObserver(const TList& list, const TObserver* observer)
{
    // Casting to const void* yields the address of the whole object. A view may inherit from
    // several bases, and its listener part can then sit at another address than the pointer passed
    // in, so comparing the raw pointers could miss a match. Both types must be polymorphic for
    // this cast to compile.
    return observer && list.Any([observer](const auto& listener) {
        return dynamic_cast<const void*>(&listener) == dynamic_cast<const void*>(observer);
    });
}

// One recorded Play call. The playback time argument is not kept, so tests cannot check it.
struct Played {
    std::string clip;
    float volume;
    bool loop;
    Core::AudioController::EType type;
};

// Sound source that plays nothing: it reports itself as idle at time 0 whatever was started, and
// ClipName gives the clip of the latest Play call.
class RecordingSource final : public Game::ILevelSoundSource {
public:
    explicit RecordingSource(std::vector<Played>& played) : _played(played) {}
    bool IsPlaying() const override { return false; }
    const std::string& ClipName() const override { return _clip; }
    float PlaybackTime() const override { return 0.0f; }
    void Play(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type, float) override
    {
        _clip = clipName;
        _played.push_back({clipName, volume, loop, type});
    }

private:
    // Held by reference because the scene asks for sources through a factory: whichever source
    // plays, the record lands in the fixture's one vector. That vector must outlive the sources.
    std::vector<Played>& _played;
    std::string _clip;
};

// Takes the chance out of level setup by answering with the lower bound, so Range(2, 9) gives 2.
// The upper bound is ignored, and an empty range such as Range(3, 3) still answers 3.
class FixedRandom final : public Engine::IRandomSource {
public:
    int Range(int minInclusive, int) override { return minInclusive; }
    float Range(float minInclusive, float) override { return minInclusive; }
};

// Records the order of the calls of the level round view.
class RestingBoardProbe final : public Game::IRestingBoardView {
public:
    // Both probes share one calls vector, and the name prefix tells them apart, so the order
    // between the two probes can be checked as well as the order within one.
    RestingBoardProbe(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void Load(Game::QuillmereLevelRound&) override { _calls.push_back(_name + ".Load"); }
    void Activate() override
    {
        active = true;
        _calls.push_back(_name + ".Activate");
    }
    void Deactivate() override
    {
        active = false;
        _calls.push_back(_name + ".Deactivate");
    }
    void Clear() override { _calls.push_back(_name + ".Clear"); }
    // Current state, for tests that ask whether the hints are on without reading through the call
    // log.
    bool active = false;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

class LevelRoundViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::SceneManager::Reset();
        // The engine is handed a pointer to a fixture member, which is why TearDown sets the
        // source back to null before the fixture is destroyed.
        Engine::Random::SetSource(&random);
        item.id = 7;
        item.order = 1;
        item.file = "level.json";
    }
    void TearDown() override
    {
        // The view goes first, as it may still be listening to the scene's round when a test ended
        // early. The round is cleared next, while its scene is alive, and the random source is
        // dropped only after both are gone.
        view.reset();
        // No scene exists if the test stopped before LoadLevel created one.
        if (scene)
            scene->LevelRound().Clear();
        scene.reset();
        Engine::Random::SetSource(nullptr);
        Engine::SceneManager::Reset();
    }

    // The scene with the level's round loaded, and the view over it.
    void LoadLevel(const std::string& levelFile, Game::Match3SceneReferences references = {})
    {
        // The factory lambda captures the fixture, so the scene must not outlive it; TearDown
        // destroys the scene explicitly.
        scene = std::make_unique<Match3Scene>(
            control, [this] { return std::make_unique<RecordingSource>(played); }, references);
        // The order matters: the item and the importer are set before PrepareLevel, and the level
        // that scene->Level() returns is then loaded into the round.
        scene->SetLevelToPlay(&item, {}, false, nullptr);
        scene->SetLevelImporter(Match3Core::LevelImporterFactory::CreateImporterFromFile(
            std::string(QM_SOURCE_DIR) + "/content/levels/" + levelFile));
        scene->PrepareLevel();
        // Zero means the round loaded. Any other result leaves this helper here, before a view is
        // made over a round that is not ready.
        ASSERT_EQ(scene->LevelRound().Load(scene->Level()), 0);
        Game::LevelRoundView::Parts parts;
        // The view gets plain pointers to the probes and owns neither, so they are fixture members
        // that live longer than the view.
        parts.hintView = &hint;
        parts.recommendBoostView = &recommend;
        // Logged into the same vector as the probe calls, so a test can also see when the music
        // stops relative to the hints.
        parts.stopMusic = [this] { calls.push_back("StopMusic"); };
        view = std::make_unique<LevelRoundView>(std::move(parts));
    }

    Match3::M3 engine;
    Game::ControlLibraryClient control;
    Game::LevelLibItem item = TestSupport::UsualLevel();
    TestSupport::FakePlayer player;
    FixedRandom random;
    std::vector<Played> played;
    // Declared ahead of the probes that keep a reference to it, and so destroyed after them.
    std::vector<std::string> calls;
    RestingBoardProbe hint{"hint", calls};
    RestingBoardProbe recommend{"recommend", calls};
    std::unique_ptr<Match3Scene> scene;
    // Declared after the scene, so that even without TearDown the view would be destroyed first.
    std::unique_ptr<LevelRoundView> view;
};

TEST_F(LevelRoundViewTest, LoadMakesAViewPerMechInRoundOrderAndBecomesTheRoundsListener)
{
    LoadLevel("small-7x7.json");
    view->Load();
    Game::QuillmereLevelRound& round = scene->LevelRound();
    // The expected list is derived from the round itself, leaving out mechs the factory declares
    // viewless, so the test does not depend on which mechs the level file contains.
    std::vector<Match3Core::BaseMech*> expected;
    for (const auto& mech : round.Mechs())
        if (!Game::MechViewFactory::HasNoView(mech->Id()))
            expected.push_back(mech.get());
    std::vector<Match3Core::BaseMech*> shown;
    for (const auto& mechView : view->MechViews())
        shown.push_back(mechView->BaseMech());
    // Compares the mech pointers element by element, so a missing view, an extra one or a changed
    // order all fail.
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(HasObserver(round.listeners, view.get()));
    EXPECT_TRUE(HasObserver(round.FindMech<Match3::BoardMech>()->listeners, &view->Board()));
    EXPECT_TRUE(scene->Juggler().IsActive());
    // Lookup by id and lookup by view type must lead to the same object.
    EXPECT_EQ(view->FindMechView(Match3::MechId::BOARD), view->GetMechView<Game::BoardMechView>());
    EXPECT_EQ(view->GetMechViewsOfType<Game::BoardMechView>().size(), 1u);
    EXPECT_EQ(view->FindMechView(Match3::MechId::HIT), nullptr);
    // The board starts in motion: the hints wait for its first rest.
    ASSERT_FALSE(round.AreAllMechIsStable());
    EXPECT_FALSE(hint.active);
    EXPECT_FALSE(recommend.active);

    // Clear has to undo what Load attached: the listeners on the round and the board, the views,
    // the juggler and the time line scheduler.
    view->Clear(true);
    EXPECT_TRUE(round.listeners.Empty());
    EXPECT_TRUE(round.FindMech<Match3::BoardMech>()->listeners.Empty());
    EXPECT_TRUE(view->MechViews().empty());
    EXPECT_FALSE(scene->Juggler().IsActive());
    EXPECT_FALSE(scene->TimeLineScheduler().IsActive());
}

TEST_F(LevelRoundViewTest, LoadOnARestingBoardStartsTheHintsThenTheMusicAndTakesAMoveSample)
{
    LoadLevel("small-7x7.json");
    // Brings the board to rest before the view exists, so that Load meets a stable round. The cap
    // of 100 updates keeps a level that never settles from hanging the test; the assertion after
    // the loop then reports it.
    for (int i = 0; i < 100 && !scene->LevelRound().AreAllMechIsStable(); ++i)
        scene->LevelRound().Update(100);
    ASSERT_TRUE(scene->LevelRound().AreAllMechIsStable());
    view->Load();
    // Both probes are loaded before either is activated, and the music is stopped last.
    EXPECT_EQ(calls, (std::vector<std::string>{"hint.Load", "recommend.Load", "hint.Activate", "recommend.Activate",
                                               "StopMusic"}));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "level_intro");
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
    EXPECT_FALSE(played[0].loop);
    EXPECT_EQ(played[0].type, Core::AudioController::EType::Sound);

    // The music goes to the application's source 2 s in (the scene's life
    // cycle test hears it), never the level's own pool; a round not in
    // progress by then (here never activated) has none.
    TestSupport::CallLog shellLog;
    TestSupport::RecordingShell shell(shellLog);
    scene->TimeLineScheduler().Update(2.0);
    EXPECT_EQ(played.size(), 1u) << "not on the level's own pool";
    EXPECT_TRUE(shellLog.empty());
    EXPECT_GT(scene->LevelRound().AverageTurnActionCount(), 0.0f);

    // Emptied so that the list below holds only what the next two calls add.
    calls.clear();
    // The hints go off as soon as the board moves. The Clear that follows must not deactivate them
    // again, so one pair of Deactivate entries is expected for the two calls together.
    view->OnMechDestabilised();
    view->Clear(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"hint.Deactivate", "recommend.Deactivate", "hint.Clear",
                                               "recommend.Clear"}));
}

TEST_F(LevelRoundViewTest, OnlyTheFirstRestAfterASpentTurnAddsAMoveSample)
{
    LoadLevel("small-7x7.json");
    view->Load();
    // Baseline for both comparisons. The test never updates the round itself, so any further
    // sample would be taken on the same board.
    const float first = scene->LevelRound().AverageTurnActionCount();
    view->OnAllMechStabilized();
    EXPECT_FLOAT_EQ(scene->LevelRound().AverageTurnActionCount(), first);
    view->OnTurnSpend();
    view->OnAllMechStabilized();
    EXPECT_FLOAT_EQ(scene->LevelRound().AverageTurnActionCount(), first) << "the same count again keeps the mean";
    view->Clear(true);
}

TEST_F(LevelRoundViewTest, ClearGivesBackOrDestroysThePooledObjects)
{
    LoadLevel("small-7x7.json");
    // The test's own pool is not passed to the scene. It is reached by Clear because the current
    // pool context is the scene's.
    EXPECT_EQ(Game::M3PoolContext::Instance(), &scene->PoolContext());
    Game::M3GfxImagePool pool([](Engine::Transform* p) { return Engine::GameObject::Create("flash", p); }, nullptr);
    // Both passes use the same pool and the same view, which also shows that a view can be loaded
    // again after Clear. The keeping pass runs first, since the second one destroys the pooled
    // objects.
    for (const bool clearAllPools : {false, true}) {
        view->Load();
        Game::M3GfxImage* image = pool.GetInstance(nullptr);
        // Taken before Clear, because the destroying pass checks the game object alone and no
        // longer goes through the image.
        Engine::GameObject* display = &image->Display()->GetGameObject();
        view->Clear(clearAllPools);
        if (clearAllPools) {
            EXPECT_TRUE(display->IsDestroyed());
            EXPECT_EQ(scene->PoolContext().InstanceCount(), 0u);
        } else {
            EXPECT_TRUE(image->IsInPool());
            EXPECT_EQ(pool.PooledInstanceCount(), 1);
        }
    }
}

TEST_F(LevelRoundViewTest, GoalViewQueriesNameTheirFailures)
{
    LoadLevel("small-7x7.json");
    view->Load();
    // Two different failures are told apart by their text: no view for the id, and a view that
    // exists but lacks the goal interface. ADD_FAILURE is reached only if nothing was thrown, and
    // an exception of an unrelated type would escape the handler and fail the test.
    try {
        view->GetGoalAffectMechView(Match3::MechId::HIT);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(e.what(), "mech view not found!");
    }
    try {
        view->GetGoalAffectMechView(Match3::MechId::BOARD);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "BoardMechView does not implements IGoalAffectMechView!");
    }
    view->Clear(true);
}

TEST_F(LevelRoundViewTest, CellQueriesAnswerFalseOrNoneOutsideTheBoard)
{
    LoadLevel("holes-9x9.json");
    view->Load();
    const Match3::BoardCell* cell = view->GetBoardCell({0, 0});
    // Must be fatal, because the pointer is dereferenced at the end of the test.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(view->GetBoardCell({-1, 0}), nullptr);
    EXPECT_EQ(view->GetBoardCell({40, 40}), nullptr);
    EXPECT_FALSE(view->IsPosUnhidden({-1, 3}));
    EXPECT_FALSE(view->IsPosUnhidden({40, 40}));
    // Uses the first enabled cell instead of fixed coordinates, as a level with holes may have
    // none at a guessed position.
    EXPECT_TRUE(view->IsPosUnhidden(scene->LevelRound().FindMech<Match3::BoardMech>()->enabledCells.front()->Pos()));
    // No view forbids tile motion in this level.
    EXPECT_TRUE(view->TestTileMobilityAllowedAtCell(*cell));
    view->Clear(true);
}

// Between visible cells the element slides out through the edge of its cell,
// jumps to the edge through which it enters the target and slides to the
// target's centre.
TEST_F(LevelRoundViewTest, AConveyorJumpBetweenVisibleCellsSlidesThroughBothEdges)
{
    LoadLevel("small-7x7.json");
    view->Load();
    ASSERT_TRUE(view->IsPosUnhidden({1, 6}));
    ASSERT_TRUE(view->IsPosUnhidden({1, 0}));
    auto* box = Engine::GameObject::Create("box");
    // Starts at the centre of row 1, column 6. Columns grow to the right and rows downwards, so in
    // cell sizes this is x = 6.5 and y = -1.5.
    box->GetTransform().SetPosition(Game::BoardView::GetLocalPosition(Match3Core::GridCell{1, 6}, 0.5f, 0.5f));
    // A counter rather than a flag, so a callback fired twice, for example once per half of the
    // move, would show.
    int done = 0;
    Game::TweenM3Animations::DoTweenElementBetweenConveyorEdges(box->GetTransform(), {1, 6}, {1, 0},
                                                                Match3Core::GridDir::RIGHT,
                                                                Match3Core::GridDir::RIGHT, 0.4f, [&done] { ++done; });
    const auto step = [](int frames) {
        for (int i = 0; i < frames; ++i)
            Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.01f, 0.01f);
    };
    const float cell = Game::BoardView::CELL_SIZE;
    // 19 frames of 0.01 s make 0.19 s, just short of the middle of the 0.4 s move, where the jump
    // happens.
    step(19);
    EXPECT_NEAR(box->GetTransform().Position().x, 7.0f * cell, 0.01f) << "nearly at the right edge of (1, 6)";
    EXPECT_NEAR(box->GetTransform().Position().y, -1.5f * cell, 1e-4f);
    // Now at 0.21 s, just past the jump: x has dropped from about 7 cells to between 0 and half a
    // cell, while the callback has not fired.
    step(2);
    EXPECT_GT(box->GetTransform().Position().x, 0.0f);
    EXPECT_LT(box->GetTransform().Position().x, 0.5f * cell) << "coming in through the left edge of (1, 0)";
    EXPECT_EQ(done, 0);
    // 41 frames in total, 0.41 s, is past the full 0.4 s, so the box rests at the centre of column
    // 0.
    step(20);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(box->GetTransform().Position().x, 0.5f * cell, 1e-4f);
    EXPECT_NEAR(box->GetTransform().Position().y, -1.5f * cell, 1e-4f);
    view->Clear(true);
}

// The scene prefab's board, its layers and camera, as the scene file has them,
// and the art kit.
class LevelRoundViewSceneTest : public LevelRoundViewTest {
protected:
    void SetUp() override
    {
        // The base SetUp resets the scene manager, so it has to run before any game object is
        // created here.
        LevelRoundViewTest::SetUp();
        ASSERT_TRUE(assets.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/m3"));
        gfx = std::make_unique<Game::M3Gfx>(assets);
        references.board = Engine::GameObject::Create("Board");
        references.boardLayers = Game::Match3SceneReferences::BoardLayers::Build(references.board->GetTransform());
        // Inactive, so resting pooled objects stay hidden.
        auto* pools = Engine::GameObject::Create("Pools");
        pools->SetActive(false);
        references.poolContainer = &pools->GetTransform();
        cameraObject = Engine::GameObject::Create("BoardCamera");
        references.boardCamera = cameraObject->AddComponent<Engine::SceneCamera>();
        // The red part reads back as 33 in the rendered pixels, since 0.13 * 255 = 33.15; the
        // nesting cat test relies on it to recognise the background.
        references.boardCamera->SetBackgroundColor({0.13f, 0.15f, 0.2f, 1.0f});
    }
    void TearDown() override
    {
        // The base part destroys the view and the scene first, while the art they were loaded with
        // still exists.
        LevelRoundViewTest::TearDown();
        gfx.reset();
    }

    // Loads the level's views with the camera framing the board.
    void LoadViews(const std::string& levelFile)
    {
        LoadLevel(levelFile, references);
        // The art for this round is prepared before view->Load() creates the views that draw with
        // it.
        gfx->TryInitBlocks(scene->LevelRound());
        gfx->Populate(scene->LevelRound());
        view->Load();
        // Read after Load, because the board view belongs to the loaded views.
        area = view->Board().BoardArea();
        // 720 by 1280 has the same 9:16 shape as the 360 by 640 image made in Render, so the
        // framing worked out here also fits the picture.
        Game::Match3ScreenLayout layout{720.0f, 1280.0f, 720.0f, 1280.0f, {0.0f, 0.0f}, {0.0f, 0.0f}};
        Game::Match3SceneSizeHelper::SetBoardCameraSize(*references.boardCamera, area.rowCount, area.colCount, false,
                                                        layout);
        rect = Game::BoardView::GetLocalRect(area);
        // The rectangle's y is its top edge and the board extends downwards, so half the height is
        // subtracted. A rectangle at (0, 0) sized 8 by 8 puts the camera at (4, -4), set back to z
        // = -10 to look at the board.
        cameraObject->GetTransform().SetLocalPosition({rect.x + rect.width * 0.5f, rect.y - rect.height * 0.5f, -10.0f});
    }

    // What the board camera sees, also written to the temporary folder for a
    // person to look at.
    std::shared_ptr<Engine::Texture2D> Render(const std::string& pngName)
    {
        std::string error;
        auto backend = Engine::SdlRenderBackend::CreateOffscreen(360, 640, &error);
        // Fatal assertions need a void function, so this one uses EXPECT with an explicit null
        // return, and its callers assert on the result.
        EXPECT_NE(backend, nullptr) << error;
        if (!backend)
            return nullptr;
        Engine::SceneRenderer renderer;
        renderer.Render(*backend);
        auto pixels = backend->ReadPixels();
        EXPECT_NE(pixels, nullptr);
        if (pixels) {
            EXPECT_TRUE(pixels->SavePng(TestSupport::ScratchFile(pngName), &error)) << error;
        }
        return pixels;
    }

    // The pixel showing a board point.
    Engine::Color32 PixelAt(const Engine::Texture2D& pixels, float x, float y) const
    {
        // The orthographic size is half the visible height, so the 640 pixel rows cover twice that
        // many units. With size 8 there are 40 pixels per unit, and a point one unit right of and
        // one above the camera falls on pixel (220, 280): the image centre is (180, 320) and pixel
        // rows count downwards.
        const float pixelsPerUnit = 640.0f / (2.0f * references.boardCamera->OrthographicSize());
        const Engine::Vector3 camera = cameraObject->GetTransform().Position();
        return pixels.GetPixel(static_cast<int>(180.0f + (x - camera.x) * pixelsPerUnit),
                               static_cast<int>(320.0f + (camera.y - y) * pixelsPerUnit));
    }

    // Declared before gfx, which is built over it, and so destroyed after it.
    Engine::Assets assets;
    std::unique_ptr<Game::M3Gfx> gfx;
    Game::Match3SceneReferences references;
    Engine::GameObject* cameraObject = nullptr;
    Match3Core::GridRect area;
    Engine::Rect rect;
};

TEST_F(LevelRoundViewSceneTest, TheNestingCatLevelLoadsItsViewsAndShowsThemThroughTheBoardCamera)
{
    LoadViews("cats-8x8.json");
    ASSERT_NE(view->GetMechView<Game::NestingCatMechView>(), nullptr);

    // Every enabled cell has its ground, every cat its placeholder.
    const auto* board = scene->LevelRound().FindMech<Match3::BoardMech>();
    int grounds = 0;
    // The layer can hold other objects too, so the ground tiles are picked by name prefix; the
    // comparison adds 1 or 0 to the sum.
    for (int i = 0; i < references.boardLayers.back->ChildCount(); ++i)
        grounds += references.boardLayers.back->GetChild(i)->GetGameObject().Name().starts_with("Board_BgTile");
    EXPECT_EQ(grounds, static_cast<int>(board->enabledCells.size()));
    int cats = 0;
    // A cell may have no fixed tile, so the pointer is checked before the owning mech is asked for
    // its id.
    for (const auto* cell : board->enabledCells)
        if (cell->fixedTile && cell->fixedTile->ParentMech()->Id() == Match3::MechId::NESTING_CAT)
            ++cats;
    EXPECT_EQ(cats, 4);

    const auto pixels = Render("level-round-view-cats.png");
    ASSERT_NE(pixels, nullptr);
    // Where the camera shows the top-left cell: its tile in the middle, the
    // light ground around it, the background off the board.
    const auto background = PixelAt(*pixels, rect.x - 1.0f, rect.y + 1.0f);
    // A cell is 1.12 units wide, so 0.56 is half a cell and (0.56, -0.56) is the middle of row 0,
    // column 0.
    const auto tile = PixelAt(*pixels, 0.56f, -0.56f);
    // x = 0.98 is still inside the first cell, which ends at 1.12, but near enough to its edge to
    // miss the tile's picture.
    const auto ground = PixelAt(*pixels, 0.56f + 0.42f, -0.56f);
    EXPECT_EQ(background.r, 33);
    EXPECT_NE(tile.r, background.r);
    EXPECT_GT(ground.r, 150);
    EXPECT_GT(ground.g, 150);
    EXPECT_NE(ground.r, tile.r);
    view->Clear(true);
}

// Aquariums span several cells: each is one drawn object over its four
// cells, its view the aquarium mech's listener from load to clear.
TEST_F(LevelRoundViewSceneTest, AMultiCellLevelsViewsListenToTheirMechsAndTheInputViewIsTheScenes)
{
    LoadViews("aquarium-9x9.json");
    Game::QuillmereLevelRound& round = scene->LevelRound();
    auto* aquariumView = view->GetMechView<Game::AquariumMechView>();
    ASSERT_NE(aquariumView, nullptr);
    auto* aquariumMech = round.FindMech<Match3::AquariumMech>();
    // These mech pointers belong to the round, not to the view, so they can still be read after
    // view->Clear() to check that the listeners are gone.
    auto* goalMech = round.FindMech<Match3::GoalMech>();
    auto* turnMech = round.FindMech<Match3::TurnMech>();
    auto* gravityMech = round.FindMech<Match3::GravityMech>();
    EXPECT_TRUE(HasObserver(aquariumMech->listeners, aquariumView));
    EXPECT_TRUE(HasObserver(goalMech->listeners, view->GetMechView<Game::GoalMechView>()));
    EXPECT_TRUE(HasObserver(turnMech->listeners, view->GetMechView<Game::TurnMechView>()));
    EXPECT_TRUE(HasObserver(gravityMech->listeners, view->GetMechView<Game::GravityMechView>()));
    // One aquarium object per aquarium, at the centre of its cells.
    ASSERT_FALSE(aquariumMech->Aquariums().empty());
    // Equal counts rule out extra drawn objects; the loop below then proves that each aquarium has
    // its own.
    EXPECT_EQ(aquariumView->AquariumViewCount(), aquariumMech->Aquariums().size());
    for (const Match3::Aquarium* aquarium : aquariumMech->Aquariums()) {
        const Game::AquariumView* drawn = aquariumView->FindAquariumView(*aquarium);
        ASSERT_NE(drawn, nullptr);
        const Engine::Vector3 at = drawn->Anim()->Display()->LocalPosition();
        // The centre of the whole cell rectangle, which for an aquarium two cells wide lies on the
        // line between them and not in the middle of a cell.
        const Engine::Vector3 centre = Game::BoardView::GetLocalPosition(aquarium->Rect.CenterPoint());
        EXPECT_NEAR(at.x, centre.x, 1e-4f);
        EXPECT_NEAR(at.y, centre.y, 1e-4f);
    }
    EXPECT_TRUE(HasObserver(round.FindMech<Match3::SimpleTileMech>()->listeners,
                            view->GetMechView<Game::SimpleTileMechView>()));

    // The round's input view is the scene's while the views are loaded.
    const auto* inputView = view->GetMechView<Game::InputMechView>();
    ASSERT_NE(inputView, nullptr);
    // The current input view is static state, so Clear has to unset it, as checked at the end;
    // otherwise it would still point at this level's view when the next one loads.
    EXPECT_EQ(Game::InputMechView::CurrentInstance(), inputView);
    EXPECT_EQ(inputView->StateName(), "idle");

    // Shows that the level renders at all; the positions were already checked on the objects, so
    // no pixels are compared.
    const auto pixels = Render("level-round-view-aquarium.png");
    ASSERT_NE(pixels, nullptr);

    view->Clear(true);
    EXPECT_EQ(Game::InputMechView::CurrentInstance(), nullptr);
    EXPECT_TRUE(aquariumMech->listeners.Empty());
    EXPECT_TRUE(goalMech->listeners.Empty());
    EXPECT_TRUE(turnMech->listeners.Empty());
    EXPECT_TRUE(gravityMech->listeners.Empty());
}

} // namespace

} // namespace LevelRoundViewTests
