#include "Game/Debugging/StateSetters.h"
#include "Game/Scenes/Match3/Match3SceneHost.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/UI/Buttons/ChooseLevelBoostButton.h"
#include "Game/UI/CanvasScalerConstants.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/UI/Panels/LevelInfoBeePanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Support/OffscreenShot.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace LevelHudLayoutTests {

namespace {

using namespace Norvellan;

struct Span {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
};

// A rectangle's extent in canvas units from the canvas's bottom-left corner.
Span CanvasSpan(const Engine::RectTransform& rect, const Engine::RectTransform& canvas)
{
    Engine::Vector3 c[4];
    canvas.GetWorldCorners(c);
    Engine::Vector3 r[4];
    rect.GetWorldCorners(r);
    const float unitsPerWorld = canvas.GetRect().width / (c[2].x - c[0].x);
    return {(r[0].x - c[0].x) * unitsPerWorld, (r[2].x - c[0].x) * unitsPerWorld, (r[0].y - c[0].y) * unitsPerWorld,
            (r[2].y - c[0].y) * unitsPerWorld};
}

class LevelHudLayoutTest : public TestSupport::ShippedUiWorld {
protected:
    void TearDown() override
    {
        if (game)
            game->Dispose();
        game.reset();
        ShippedUiWorld::TearDown();
    }

    std::unique_ptr<Game::GameUIController> game;
};

// The level's HUD on a window of each shape the player may give it: the
// goal panel, the boost buttons and the double-jet plate lie on the canvas,
// and the match-3 area lies between the goal panel and the boost buttons.
// On canvases as wide as the layout (the landscape shapes up to 16:9) they
// stand where the layout puts them.
TEST_F(LevelHudLayoutTest, TheLevelsPanelsStayOnTheCanvasOfEveryWindowShape)
{
    Start();
    Engine::RectTransform* canvas = CreateCanvas();
    Engine::RectTransform* lower = Layer("UILowerLayer", *canvas);
    Engine::RectTransform* upper = Layer("UIUpperLayer", *canvas);
    game = std::make_unique<Game::GameUIController>(nullptr, canvas, lower, upper);
    game->Init(std::make_unique<Game::PanelManager>(), std::make_unique<Game::OverlayManager>(), ui.get());
    Game::PanelManager& panels = game->PanelManager();
    ASSERT_TRUE(panels.levelConditionPanel && panels.levelBoosts && panels.levelInfoBeePanel);

    struct Case {
        int width, height;
    };
    const Case cases[] = {{1280, 720},  {1280, 800}, {1024, 768},  {960, 540},  {2560, 1080},
                          {1000, 1000}, {720, 1280}, {1080, 2340}, {1080, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Engine::Vector2 screen{static_cast<float>(c.width), static_cast<float>(c.height)};
        Engine::Screen::SetResolution(c.width, c.height, false);
        canvas->GetGameObject().GetComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(
            Game::CanvasScalerConstants::GetClosestCanvasScalerValue(screen.x, screen.y));
        canvas->GetGameObject().GetComponent<Engine::Canvas>()->ApplyLayout(screen);
        const float w = canvas->GetRect().width;
        const float h = canvas->GetRect().height;
        // As the level is fitted to the canvas.
        panels.FitLevelPanels(w);

        const Span goal = CanvasSpan(panels.levelConditionPanel->Root(), *canvas);
        Span boosts{w, 0.0f, h, 0.0f};
        for (const Game::ChooseLevelBoostButton* button : panels.levelBoosts->Buttons()) {
            const Span b = CanvasSpan(dynamic_cast<const Engine::RectTransform&>(button->GetTransform()), *canvas);
            boosts = {std::min(boosts.left, b.left), std::max(boosts.right, b.right), std::min(boosts.bottom, b.bottom),
                      std::max(boosts.top, b.top)};
        }
        const Span bee = CanvasSpan(
            dynamic_cast<const Engine::RectTransform&>(panels.levelInfoBeePanel->Root()->GetTransform()), *canvas);
        for (const auto& [name, span] :
             {std::pair{"goal panel", goal}, {"boost buttons", boosts}, {"bee plate", bee}}) {
            EXPECT_GE(span.left, -0.01f) << name;
            EXPECT_LE(span.right, w + 0.01f) << name;
            EXPECT_GE(span.bottom, -0.01f) << name;
            EXPECT_LE(span.top, h + 0.01f) << name;
        }
        EXPECT_LT(goal.right, boosts.left);

        const Game::Match3ScreenLayout layout = Game::Match3SceneHost::ScreenLayout(w, h);
        const float areaLeft = layout.areaOffsetMin.x;
        const float areaCentre = (areaLeft + w + layout.areaOffsetMax.x) * 0.5f;
        EXPECT_GT(layout.areaWidth, 0.0f);
        EXPECT_GE(areaCentre - layout.areaWidth * 0.5f, goal.right - 0.01f);
        EXPECT_LE(areaCentre + layout.areaWidth * 0.5f, boosts.left + 0.01f);

        if (std::abs(w - 1280.0f) < 0.5f) {
            EXPECT_NEAR((goal.left + goal.right) * 0.5f, w * 0.5f + Game::PanelManager::CONDITION_PANEL_POSITION.x,
                        0.01f);
            EXPECT_NEAR(boosts.left + Game::LevelBoostPanel::BUTTON_SIZE * 0.5f,
                        w * 0.5f + Game::PanelManager::BOOST_BUTTONS_POSITION.x, 0.01f);
        }
    }
}

// A boost button's count is read off the cream face of its panel: every
// pixel the number changes lies inside the panel's rim, the ink outline and
// the light line within it left clear, for one digit and for two, and set
// smaller on its one line for a long-time player's three and four.
TEST_F(LevelHudLayoutTest, TheBoostButtonsCountsStayInsideTheirPanelsRim)
{
    Game::Player& started = Start();
    ASSERT_EQ(Game::StateSetters::Set(started, "level.order", "20"), "");
    Engine::RectTransform* canvas = CreateCanvas();
    canvas->GetGameObject().GetComponent<Engine::Canvas>()->ApplyLayout({WIDTH, HEIGHT});
    Engine::RectTransform* lower = Layer("UILowerLayer", *canvas);
    const std::vector<std::vector<std::string>> cases{{"3", "88", "0"}, {"9999", "999", "0"}};
    for (const std::vector<std::string>& shown : cases) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(Game::StateSetters::Set(started, std::vector{"boosts.hammer", "boosts.maul", "boosts.glove"}[i],
                                              shown[i]),
                      "");
        Game::LevelBoostPanel panel;
        panel.Init(*lower, {0.0f, 0.0f}, ui.get(), {});
        panel.Show();
        Frames(30);
        const std::shared_ptr<Engine::Texture2D> counted
            = TestSupport::OffscreenShot(WIDTH, HEIGHT, "boost-counts-" + shown[1] + ".png");
        if (!counted)
            GTEST_SKIP() << "no offscreen renderer";
        std::vector<std::string> counts;
        for (Game::ChooseLevelBoostButton* button : panel.Buttons()) {
            Engine::Text* label = button->GetParts().countLabel;
            counts.push_back(label && label->GetGameObject().ActiveInHierarchy() ? label->GetText() : "0");
            if (label)
                label->SetText("");
        }
        ASSERT_EQ(counts, shown);
        const std::shared_ptr<Engine::Texture2D> bare
            = TestSupport::OffscreenShot(WIDTH, HEIGHT, "boost-counts-bare.png");
        ASSERT_NE(bare, nullptr);
        // The face is cream; the rim's outline is ink and its inner line a darker cream.
        const TestSupport::ShotChange change
            = TestSupport::ChangeBetween(*bare, *counted, [](Engine::Color32 c) { return c.r + c.g + c.b >= 640; });
        EXPECT_GT(change.changed, 60) << shown[1];
        EXPECT_EQ(change.outside, 0) << shown[1];
    }
}

} // namespace

} // namespace LevelHudLayoutTests
