#pragma once

#include "App/App.h"
#include "Assets/Assets.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/ILevelSoundSource.h"
#include "Game/Scenes/Match3/Views/Hints/HintView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"
#include "../SceneLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// A clip the scene's level sounds played.
struct PlayedClip {
    std::string name;
    float volume = 0.0f;
};

// A silent level sound source that writes down what it is asked to play.
class RecordingSoundSource final : public Norvellan::Game::ILevelSoundSource {
public:
    explicit RecordingSoundSource(std::vector<PlayedClip>& played) : _played(played) {}
    bool IsPlaying() const override { return false; }
    const std::string& ClipName() const override { return _clip; }
    float PlaybackTime() const override { return 0.0f; }
    void Play(const std::string& clipName, float volume, bool, Norvellan::Core::AudioController::EType,
              float) override
    {
        _clip = clipName;
        _played.push_back({clipName, volume});
    }

private:
    std::vector<PlayedClip>& _played;
    std::string _clip;
};

// The goal panel shown where the game puts it, on a 1280 x 720 interface
// canvas of its own (returned in canvas).
inline std::unique_ptr<Norvellan::Game::LevelConditionPanel> MakeShownGoalPanel(Engine::Canvas*& canvas)
{
    constexpr Engine::Vector2 screen{1280.0f, 720.0f};
    Engine::GameObject* hud = Engine::GameObject::CreateWith<Engine::RectTransform>("Hud");
    canvas = hud->AddComponent<Engine::Canvas>();
    canvas->ApplyLayout(screen);
    auto panel = std::make_unique<Norvellan::Game::LevelConditionPanel>(
        static_cast<Engine::RectTransform&>(hud->GetTransform()), Engine::Vector2{-500.0f, 0.0f},
        Norvellan::Game::LevelConditionPanel::Art{});
    panel->Show();
    canvas->ApplyLayout(screen);
    return panel;
}

// The reference level (a full 9x9 board of six colours) loaded at rest in a
// scene with the art kit, its tile views and a hint view; Step runs frames
// of the scene's clock.
class RoundViewsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace Norvellan;
        // The views' idle timers draw from it: a fixed seed keeps a test's
        // frames the same from run to run.
        Engine::Random::InitState(1);
        Engine::SceneManager::Reset();
        ASSERT_TRUE(assets.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/m3"));
        gfx = std::make_unique<Game::M3Gfx>(assets);
        references.board = Engine::GameObject::Create("Board");
        Engine::Transform* board = &references.board->GetTransform();
        references.boardLayers = Game::Match3SceneReferences::BoardLayers::Build(*board);
        auto* pools = Engine::GameObject::Create("Pools");
        pools->SetActive(false);
        references.poolContainer = &pools->GetTransform();
        ExtendReferences(references);
        item.id = 7;
        item.order = 1;
        item.file = LevelFile();
        scene = std::make_unique<Game::Match3Scene>(
            control, [this] { return std::make_unique<RecordingSoundSource>(playedClips); }, references);
        scene->SetLevelToPlay(&item, StartBoosts(), false, nullptr);
        scene->SetLevelImporter(Match3Core::LevelImporterFactory::CreateImporterFromFile(
            std::string(QM_SOURCE_DIR) + "/content/levels/" + LevelFile()));
        scene->PrepareLevel();
        scene->Level().LoadRandomSeed(1);
        ASSERT_EQ(scene->LevelRound().Load(scene->Level()), 0);
        scene->OnLevelRoundLoaded();
        // The tiles fall in first: the views load on the board at rest.
        Game::QuillmereLevelRound& round = scene->LevelRound();
        for (int i = 0; i < 100 && !round.AreAllMechIsStable(); ++i)
            round.Update(100);
        ASSERT_TRUE(round.AreAllMechIsStable());
        scene->EngineUpdater().passedTime = round.PassedTime();
        gfx->TryInitBlocks(scene->LevelRound());
        gfx->Populate(scene->LevelRound());
        tiles = std::make_unique<Game::TilesView>(references.boardLayers.fig1);
        tiles->PopulateGfx(scene->LevelRound().View());
        Game::LevelRoundView::Parts parts;
        parts.tilesView = tiles.get();
        parts.hintView = &hint;
        parts.stopMusic = [] {};
        ExtendParts(parts);
        view = std::make_unique<Game::LevelRoundView>(std::move(parts));
        // The views' timeline at the round's time, as the scene's engine
        // start leaves it: what the views schedule at load waits its delay.
        scene->TimeLineScheduler().Update(scene->EngineUpdater().passedTime / 1000.0);
        view->Load();
    }
    void TearDown() override
    {
        if (view)
            view->Clear(true);
        view.reset();
        // The views' flights land on the panel: it goes after them.
        panel.reset();
        tiles.reset();
        if (scene)
            scene->LevelRound().Clear();
        scene.reset();
        gfx.reset();
        Engine::Tweens::Reset();
        Engine::SceneManager::Reset();
    }
    // The shipped level the round plays.
    virtual std::string LevelFile() const { return levelFile; }
    // The start boosts the level is played with.
    virtual std::vector<Norvellan::Game::StartLevelBoostInfo> StartBoosts() const { return {}; }
    // More views for the level round view, before it loads.
    virtual void ExtendParts(Norvellan::Game::LevelRoundView::Parts&) {}
    // More scene objects (layers, cameras), before the scene is made.
    virtual void ExtendReferences(Norvellan::Game::Match3SceneReferences&) {}

    // Frames of dt seconds of round time, with the tweens on the same clock.
    void Step(float seconds, float dt = 0.05f)
    {
        for (float done = 0.0f; done < seconds - 1e-4f; done += dt) {
            scene->EngineUpdater().Step(dt);
            Engine::Tweens::Update(Engine::EUpdateType::Normal, dt, dt);
            Engine::Tweens::Update(Engine::EUpdateType::Late, dt, dt);
        }
    }

    // The goal panel shown, for views whose objects fly to it.
    void ShowGoalPanel() { panel = MakeShownGoalPanel(panelCanvas); }

    Norvellan::Match3::BoardMech& Board() { return *scene->LevelRound().FindMech<Norvellan::Match3::BoardMech>(); }
    Norvellan::Match3::Tile& TileAt(int row, int col) { return *Board().GetCell({row, col})->fixedTile; }
    // Colours with no match and no swap making one: along a row they repeat
    // every five cells, down a column too, so no three in a line can agree.
    void PaintWithoutMoves()
    {
        for (Norvellan::Match3::Tile* tile : Board().Tiles()) {
            const auto pos = tile->NearestGridCell();
            tile->ChangeColor((pos.row + 2 * pos.col) % 5 + 1);
            // The match rules read the colour their cell keeps.
            if (tile->fixedCell)
                tile->fixedCell->RenewMatchColorId();
        }
    }

    // A shipped level; a test fixture may name another in its constructor.
    std::string levelFile = "reference-9x9.json";
    Norvellan::Match3::M3 engine;
    Engine::Assets assets;
    std::unique_ptr<Norvellan::Game::M3Gfx> gfx;
    Norvellan::Game::ControlLibraryClient control;
    Norvellan::Game::LevelLibItem item = TestSupport::UsualLevel();
    std::vector<PlayedClip> playedClips;
    Norvellan::Game::Match3SceneReferences references;
    std::unique_ptr<Norvellan::Game::Match3Scene> scene;
    std::unique_ptr<Norvellan::Game::TilesView> tiles;
    Norvellan::Game::HintView hint;
    std::unique_ptr<Norvellan::Game::LevelRoundView> view;
    Engine::Canvas* panelCanvas = nullptr;
    std::unique_ptr<Norvellan::Game::LevelConditionPanel> panel;
};

// A board camera of half-height 6 over the board point (x, y), as the views'
// flights to the goal panel need one.
inline Engine::SceneCamera* MakeBoardCamera(float x, float y)
{
    Engine::GameObject* cameraObject = Engine::GameObject::Create("BoardCamera");
    cameraObject->GetTransform().SetPosition({x, y, -10.0f});
    auto* camera = cameraObject->AddComponent<Engine::SceneCamera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(6.0f);
    return camera;
}

// The same round with the game's clock running as the app runs it: Frames
// advance the scene's components (animators, particles), the round, its
// timeline and view juggler, and the tweens. Base is this fixture or one
// built on it.
template <class Base>
class AppFramesOf : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        app = std::make_unique<Engine::App>();
        driver = std::make_unique<Engine::SceneDriver>(*app);
    }
    void TearDown() override
    {
        // The views go before the app that drives their objects.
        if (this->view) {
            this->view->Clear(true);
            this->view.reset();
        }
        driver.reset();
        app.reset();
        Base::TearDown();
    }
    void Frames(float seconds, float dt = 0.05f)
    {
        for (float done = 0.0f; done < seconds - 1e-4f; done += dt) {
            app->StepFrame(dt);
            this->Step(dt, dt);
        }
    }

    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Engine::SceneDriver> driver;
};

using AppFramesFixture = AppFramesOf<RoundViewsFixture>;

} // namespace TestSupport
