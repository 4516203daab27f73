#include "Game/Scenes/Match3/Views/Input/StandInInputView.h"

#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/SilentLevelSoundSource.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Scene/SceneCamera.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "../../SceneLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace StandInInputViewTests {

namespace {

using namespace Norvellan;
using Engine::EInputEventType;
using Engine::InputEvent;

// The reference level's views and a camera showing the board at 64 pixels
// a cell, its top-left corner at the screen's.
class StandInInputViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::SceneManager::Reset();
        item.id = 7;
        item.order = 1;
        scene = std::make_unique<Game::Match3Scene>(
            control, [] { return std::make_unique<Game::SilentLevelSoundSource>(); });
        // The scene is given the item's address, so the item lives as a member, and its id and
        // order are set beforehand.
        scene->SetLevelToPlay(&item, {}, false, nullptr);
        scene->SetLevelImporter(Match3Core::LevelImporterFactory::CreateImporterFromFile(
            std::string(QM_SOURCE_DIR) + "/content/levels/reference-9x9.json"));
        scene->PrepareLevel();
        ASSERT_EQ(scene->LevelRound().Load(scene->Level()), 0);
        Game::LevelRoundView::Parts parts;
        parts.stopMusic = [] {};
        view = std::make_unique<Game::LevelRoundView>(std::move(parts));
        view->Load();
        camera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::SceneCamera>();
        camera->SetOrthographicSize(SIZE / 2.0f / PIXELS_PER_UNIT);
        camera->GetTransform().SetPosition({SIZE / 2.0f / PIXELS_PER_UNIT, -SIZE / 2.0f / PIXELS_PER_UNIT, -10.0f});
        inputView = std::make_unique<Game::StandInInputView>(input, *camera, Engine::Vector2{SIZE, SIZE});
        scene->SetM3RoundPlayingInProgress(true);
    }
    void TearDown() override
    {
        inputView.reset();
        view->Clear(true);
        view.reset();
        scene->LevelRound().Clear();
        scene.reset();
        Engine::SceneManager::Reset();
    }

    // A press on the cell's centre moved by cells, then a release, a frame each.
    void Drag(Match3Core::GridCell cell, float rows, float cols)
    {
        const Engine::Vector2 from = inputView->ScreenPointOf(cell);
        // Screen y grows downwards, so positive rows drag down; 0.75 of a cell is 48 pixels.
        const Engine::Vector2 to{from.x + cols * CELL_PIXELS, from.y + rows * CELL_PIXELS};
        for (const InputEvent& event : {InputEvent::Pointer(EInputEventType::PointerDown, from),
                                        InputEvent::Pointer(EInputEventType::PointerMove, to),
                                        InputEvent::Pointer(EInputEventType::PointerUp, to)}) {
            input.BeginFrame();
            input.Feed(event);
            inputView->Update();
        }
    }
    std::string Replay() { return scene->LevelRound().GetEncodedReplay(); }

    // The 640-pixel screen is 10 cells wide against the board's 9, which leaves a strip of 64
    // pixels on the screen but off the board.
    static constexpr float SIZE = 640.0f;
    static constexpr float CELL_PIXELS = 64.0f;
    static constexpr float PIXELS_PER_UNIT = CELL_PIXELS / 1.12f;

    // Declared first, so it is constructed before the other members and destroyed after them.
    Match3::M3 engine;
    Game::ControlLibraryClient control;
    Game::LevelLibItem item = TestSupport::UsualLevel();
    std::unique_ptr<Game::Match3Scene> scene;
    std::unique_ptr<Game::LevelRoundView> view;
    Engine::SceneCamera* camera = nullptr;
    Engine::Input input;
    std::unique_ptr<Game::StandInInputView> inputView;
};

TEST_F(StandInInputViewTest, ScreenPointsMapToTheirCellsAndOffTheBoardToNone)
{
    for (const Match3Core::GridCell cell : {Match3Core::GridCell{0, 0}, {4, 7}, {8, 8}})
        EXPECT_EQ(inputView->CellAt(inputView->ScreenPointOf(cell)), cell);
    EXPECT_EQ(inputView->ScreenPointOf({0, 0}).x, 32.0f);
    // 608 pixels is still on the screen but in cell index 9, past the last index 8.
    EXPECT_FALSE(inputView->CellAt({9.5f * CELL_PIXELS, 9.5f * CELL_PIXELS}).has_value());
}

TEST_F(StandInInputViewTest, OnlyADragPastHalfACellWhileInteractionsAreAllowedReachesTheRound)
{
    const std::string start = Replay();
    // 0.4 of a cell is 25.6 pixels, short of the 32 that make half a cell.
    Drag({4, 4}, 0.0f, 0.4f);
    EXPECT_EQ(Replay(), start) << "under half a cell";
    scene->SetM3RoundPlayingInProgress(false);
    Drag({4, 4}, 0.0f, 0.75f);
    EXPECT_EQ(Replay(), start) << "interactions not allowed";
    Drag({0, 8}, 0.0f, 0.75f);
    scene->SetM3RoundPlayingInProgress(true);
    // Long enough and allowed this time, but column 9 does not exist, so the drag has no target.
    Drag({0, 8}, 0.0f, 0.75f);
    EXPECT_EQ(Replay(), start) << "towards no cell";
    // 48 pixels down against 6.4 to the right. As the checks before found the replay unchanged, a
    // difference now can only come from this drag.
    Drag({4, 4}, 0.75f, 0.1f);
    EXPECT_NE(Replay(), start) << "down past half a cell";
}

} // namespace

} // namespace StandInInputViewTests
