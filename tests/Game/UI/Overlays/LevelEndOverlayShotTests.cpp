#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/DoggyBankLevelOverlay.h"
#include "Game/UI/Overlays/LevelDoneAdOverlay.h"
#include "Game/UI/Transitions/DoggyBankLevelTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace LevelEndOverlayShotTests {

namespace {

using namespace Norvellan;

// The level-end overlays of the shipped UI package over a board drawn from
// the shipped board sprites, rendered offscreen mid-show.
class LevelEndOverlayShotTest : public TestSupport::ShippedUiWorld {
protected:
    static constexpr int BOARD_SIZE = 9;
    static constexpr float CELL = 70.0f;

    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        Start();
        controller = CreateGameUi();
        controller->Activate();
    }
    void TearDown() override
    {
        if (controller)
            controller->Dispose();
        controller.reset();
        board.reset();
        ShippedUiWorld::TearDown();
    }

    // A 9 x 9 board of the first skin's cells with plain tiles, under the UI.
    void DrawBoard()
    {
        board = Core::AssetFactory::Create(Core::LocalAssetBundleLoader::Create(M3_PACKAGE));
        for (int i = 0; i < 300 && !board->BundleIsReady() && !board->BundleIsError(); ++i)
            Frames(1);
        ASSERT_TRUE(board->BundleIsReady());
        bool preloaded = false;
        board->PreloadAllAtlases([&preloaded] { preloaded = true; });
        for (int i = 0; i < 300 && !preloaded; ++i)
            Frames(1);
        Engine::GameObject* canvas = Engine::GameObject::Find("UICanvas");
        ASSERT_NE(canvas, nullptr);
        Engine::RectTransform* field = Game::LevelConditionItem::MakeRect("Board", canvas->GetTransform(), {120.0f, 0.0f},
                                                                          {CELL * BOARD_SIZE, CELL * BOARD_SIZE});
        field->SetSiblingIndex(0);
        const char* colours[] = {"red", "orange", "yellow", "green", "blue", "purple"};
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int column = 0; column < BOARD_SIZE; ++column) {
                const Engine::Vector2 at{(column - 4) * CELL, (4 - row) * CELL};
                Image(*field, "board-skin1-" + std::to_string((row + column) % 2), at, CELL + 1.0f);
                Image(*field, std::string("simpleTile-") + colours[(row * 7 + column * 3 + row * column) % 6], at, CELL * 0.9f);
            }
    }
    void Image(Engine::RectTransform& parent, const std::string& sprite, Engine::Vector2 at, float size)
    {
        auto* image = Game::LevelConditionItem::MakeRect("Cell", parent, at, {size, size})->GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(board->GetSprite(sprite, true));
    }

    static constexpr const char* M3_PACKAGE = "m3/main-6e91";
    std::unique_ptr<Game::GameUIController> controller;
    std::shared_ptr<Core::AssetFactory> board;
};

TEST_F(LevelEndOverlayShotTest, ThePiggyBankAndTheAdvertOverlaysMidShow)
{
    DrawBoard();
    if (HasFatalFailure())
        return;
    Game::LevelLibItem level;
    level.hardness = static_cast<std::int32_t>(Game::ELevelHardness::Medium);
    int bankDone = 0;
    controller->OverlayManager().ShowDoggyBankLevelOverlay(&level, [&] { ++bankDone; });
    auto* bank = dynamic_cast<Game::DoggyBankLevelOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->BankTransition()->DropPerCount(), 8);
    Frames(38);
    EXPECT_GT(bank->BankTransition()->FlyingCoins(), 0u);
    EXPECT_NE(Shot("doggy-bank-level.png"), nullptr);
    Frames(120);
    EXPECT_EQ(bankDone, 1);

    int advertDone = 0;
    controller->OverlayManager().ShowLevelDoneAdOverlay([&] { ++advertDone; });
    Frames(20);
    EXPECT_NE(Shot("level-done-ad.png"), nullptr);
    auto* advert = dynamic_cast<Game::LevelDoneAdOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(advert, nullptr);
    // The back key closes it once its close button has come, after the configured delay.
    for (int i = 0; i < 600 && !advert->CloseButton()->GetGameObject().ActiveInHierarchy(); ++i)
        Frames(1);
    advert->HandleEscapeClick();
    Frames(40);
    EXPECT_EQ(advertDone, 1);
}

} // namespace

} // namespace LevelEndOverlayShotTests
