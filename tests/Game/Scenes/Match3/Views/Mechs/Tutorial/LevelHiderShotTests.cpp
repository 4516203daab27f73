/*
 * Draws a board with a level hider over it and checks that the openings match the cells both on
 * screen and for hit tests. The fixture sets up a camera over the board and a canvas that holds
 * the hider. The test shoots the bare board, shows the hider, shoots again and then probes the
 * same points in both pictures. Every probe is a position relative to a cell, turned into a pixel
 * through the board camera, so the canvas and the board have to agree on one screen size.
 */
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Tutorial/LevelHider.h"
#include "Game/UI/GameUIController.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/RawImage.h"
#include "Ui/RectTransform.h"
#include "../../../../../../Support/OffscreenShot.h"
#include "../../RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace LevelHiderShotTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;

// Has to equal the size passed to OffscreenShot, because points worked out for this screen are
// used directly as pixel positions in the shots.
constexpr Engine::Vector2 LEVEL_HIDER_SHOT_SCREEN{1280.0f, 720.0f};

// The first level's board under the game's interface canvas with a level
// hider on it, drawn with the kit's own mask art.
class LevelHiderShotTest : public TestSupport::RoundViewsFixture {
protected:
    std::string LevelFile() const override { return "tutorial-9x9.json"; }
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        // Four and a half cells along each axis is the middle of a nine by nine board. The y is
        // negative because rows run downwards.
        refs.boardCamera = TestSupport::MakeBoardCamera(4.5f * Game::BoardView::CELL_SIZE,
                                                        -4.5f * Game::BoardView::CELL_SIZE);
        refs.boardCamera->SetBackgroundColor({0.13f, 0.15f, 0.2f, 1.0f});
    }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->ApplyLayout(LEVEL_HIDER_SHOT_SCREEN);
        auto* canvasRect = static_cast<Engine::RectTransform*>(&canvasObject->GetTransform());
        ui = std::make_unique<Game::GameUIController>(nullptr, canvasRect, canvasRect, canvasRect);
        auto* hiderObject = Engine::GameObject::CreateWith<Engine::RectTransform>("LevelHider", canvasRect);
        auto& rect = static_cast<Engine::RectTransform&>(hiderObject->GetTransform());
        // Anchors from corner to corner stretch the hider over the whole canvas, so everything
        // outside the openings can be dimmed.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        hiderObject->AddComponent<Engine::RawImage>();
        hider = hiderObject->AddComponent<Game::LevelHider>();
        // The object is inactive when Init runs and comes into view only through Show, which keeps
        // it out of the first shot.
        hiderObject->SetActive(false);
        hider->Init();
    }
    void TearDown() override
    {
        // The controller was given pointers to the canvas rect, so it goes before the base
        // fixture's teardown.
        ui.reset();
        RoundViewsFixture::TearDown();
    }
    // A board point on screen, in pixels from the top left: the cell's
    // top-left node plus (rows, cols) of cells.
    Engine::Vector2 OnScreen(GridCell cell, float rows, float cols) const
    {
        // Rows and cols are fractions of a cell from its top-left corner: 0.5 and 0.5 is the
        // centre, and -0.1 rows lies a tenth of a cell above it.
        return references.boardCamera->WorldToScreenPoint(Game::BoardView::GetLocalPosition(cell, rows, cols, 0.0f),
                                                          LEVEL_HIDER_SHOT_SCREEN);
    }
    // A plain sum of the three channels, from 0 to 765. It is only used to compare the same pixel
    // in two shots, so no weighting is needed.
    static int Brightness(const Engine::Texture2D& shot, Engine::Vector2 at)
    {
        const Engine::Color32 p = shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return p.r + p.g + p.b;
    }

    Engine::Canvas* canvas = nullptr;
    std::unique_ptr<Game::GameUIController> ui;
    Game::LevelHider* hider = nullptr;
};

TEST_F(LevelHiderShotTest, OneCellAndTwoSideBySideOpenExactlyOverTheirCells)
{
    // Taken before the hider shows, as the undimmed reference for every probe. Without a renderer
    // there is nothing to compare and the test is skipped.
    const std::shared_ptr<Engine::Texture2D> before = TestSupport::OffscreenShot(1280, 720, "level-hider-board.png");
    if (!before)
        GTEST_SKIP() << "no offscreen renderer";
    Game::LevelHiderForms forms = hider->GetFormsForLevelPoses({GridCell(2, 2)});
    ASSERT_EQ(forms.size(), 4u);
    // The pair is asked for in a call of its own and joined to the single cell's forms, so one
    // Show opens two separate places.
    for (auto& form : hider->GetFormsForLevelPoses({GridCell(5, 4), GridCell(5, 5)}))
        forms.push_back(form);
    hider->Show(forms, true, false);
    Step(0.6f);
    const std::shared_ptr<Engine::Texture2D> shot
        = TestSupport::OffscreenShot(1280, 720, "level-hider-one-and-two-cells.png");
    ASSERT_NE(shot, nullptr);

    // Open: the cells' centres as the board shows them, and points a tenth
    // of a cell inside each side and inside the corners short of the rounding.
    struct Probe {
        GridCell cell;
        float rows, cols;
    };
    // Checks the hit test and the picture separately, since either could be off alone. A pixel of
    // 300 before must stay above 270.
    const auto open = [&](const Probe& p) {
        const Engine::Vector2 at = OnScreen(p.cell, p.rows, p.cols);
        const std::string where = std::to_string(p.cell.row) + "," + std::to_string(p.cell.col) + " +"
                                  + std::to_string(p.rows) + "," + std::to_string(p.cols);
        EXPECT_FALSE(hider->IsScreenPointHidden(at)) << where;
        EXPECT_GT(Brightness(*shot, at), Brightness(*before, at) * 0.9f) << where;
    };
    // A pixel of 300 before must fall below 183. The extra 3 lets a black pixel pass, as 0 can
    // never be less than 0.
    const auto dim = [&](const Probe& p) {
        const Engine::Vector2 at = OnScreen(p.cell, p.rows, p.cols);
        const std::string where = std::to_string(p.cell.row) + "," + std::to_string(p.cell.col) + " +"
                                  + std::to_string(p.rows) + "," + std::to_string(p.cols);
        EXPECT_TRUE(hider->IsScreenPointHidden(at)) << where;
        EXPECT_LT(Brightness(*shot, at), Brightness(*before, at) * 0.6f + 3) << where;
    };
    for (const GridCell cell : {GridCell(2, 2), GridCell(5, 4), GridCell(5, 5)})
        for (const Probe p : {Probe{cell, 0.5f, 0.5f}, Probe{cell, 0.1f, 0.5f}, Probe{cell, 0.9f, 0.5f},
                              Probe{cell, 0.5f, 0.1f}, Probe{cell, 0.5f, 0.9f}, Probe{cell, 0.2f, 0.2f},
                              Probe{cell, 0.8f, 0.8f}, Probe{cell, 0.2f, 0.8f}, Probe{cell, 0.8f, 0.2f}})
            open(p);
    // Where the two cells meet the cut-out is whole, right up to their
    // shared corners.
    for (const float rows : {0.05f, 0.5f, 0.95f})
        open({GridCell(5, 5), rows, 0.0f});
    // Dim: a tenth of a cell outside every side, the cells around, and
    // the rounded outer corners' very tips.
    const GridCell single(2, 2);
    // The tips at 0.02 are dim while the points at 0.2 above are open, so the rounding must run
    // between them. A column of 1.0 on (5,4) lies on the seam, above or below both cells of the
    // pair.
    for (const Probe p : {Probe{single, -0.1f, 0.5f}, Probe{single, 1.1f, 0.5f}, Probe{single, 0.5f, -0.1f},
                          Probe{single, 0.5f, 1.1f}, Probe{single, 0.02f, 0.02f}, Probe{single, 0.98f, 0.98f},
                          Probe{GridCell(5, 4), -0.1f, 1.0f}, Probe{GridCell(5, 4), 1.1f, 1.0f},
                          Probe{GridCell(5, 4), 0.5f, -0.1f}, Probe{GridCell(5, 5), 0.5f, 1.1f},
                          Probe{GridCell(4, 4), 0.5f, 0.5f}, Probe{GridCell(6, 5), 0.5f, 0.5f},
                          Probe{GridCell(5, 3), 0.5f, 0.5f}, Probe{GridCell(2, 3), 0.5f, 0.5f}})
        dim(p);
}

} // namespace

} // namespace LevelHiderShotTests
