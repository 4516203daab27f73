/*
 * Checks how the level hider turns board cells into mask rectangles, lets taps through the
 * openings, fades in and out, and caches the textures it derives from sprites and masks. The
 * fixture puts the hider and its image on a canvas of fixed size under a fixed board camera, so
 * expected positions can be worked out from node coordinates. The tests follow one path: cells
 * become forms, Show draws the forms, and then the drawn texture, the hidden-point query and the
 * image's raycast must agree. The last two tests do without the fixture.
 */
#include "Game/Tutorial/LevelHider.h"

#include "Render/Sprite.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Ui/RawImage.h"
#include "Ui/RectTransform.h"
#include "../UI/GameUiWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace LevelHiderTests {

namespace {

using namespace Norvellan;
using Game::LevelHider;
using Game::TutorialMechGfx;
using Match3Core::GridCell;
using Match3Core::GridNode;

constexpr float SCREEN_W = 1280.0f;
constexpr float SCREEN_H = 720.0f;
constexpr int MASK_SIZE = 128;

// A level hider over the whole 1280 x 720 interface canvas, a board camera
// of orthographic size 4.5 (80 canvas units a world unit) and masks that
// are each one opaque square of the art's dim, named as the kit's.
class LevelHiderTest : public TestSupport::GameUiWorld {
protected:
    void SetUp() override
    {
        GameUiWorld::SetUp();
        canvas->SetSizeDelta({SCREEN_W, SCREEN_H});
        canvas->SetLocalPosition({SCREEN_W * 0.5f, SCREEN_H * 0.5f, 0.0f});
        auto* cameraObject = Engine::GameObject::Create("BoardCamera");
        // Nodes lie 1.12 world units apart, which is 89.6 canvas units. The camera sits at 4 x
        // 1.12 = 4.48 to the right and down, so node (4,4) lands on the middle of the canvas, at
        // (640, 360).
        cameraObject->GetTransform().SetLocalPosition({4.48f, -4.48f, -10.0f});
        camera = cameraObject->AddComponent<Engine::SceneCamera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4.5f);
        for (int i = 0; i < TutorialMechGfx::COUNT; ++i) {
            auto mask = std::make_shared<Engine::Texture2D>(TutorialMechGfx::TEXTURE_NAMES[i], MASK_SIZE, MASK_SIZE);
            mask->Fill({26, 16, 48, 158});
            masks[i] = mask;
        }
        hiderObject = Engine::GameObject::CreateWith<Engine::RectTransform>("LevelHider", canvas);
        auto& rect = static_cast<Engine::RectTransform&>(hiderObject->GetTransform());
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        image = hiderObject->AddComponent<Engine::RawImage>();
        hider = hiderObject->AddComponent<LevelHider>();
        hiderObject->SetActive(false);
        hider->Init();
        // The hider is handed the address of the mask array, which is a fixture member and so
        // stays in one place for the whole test.
        hider->SetBoardSource(camera, &masks);
    }
    Engine::Vector2 NodeOnCanvas(GridNode node) const
    {
        // Rows count downwards while world y grows upwards, hence the minus sign on the row.
        return ui->WorldToCanvasPosition({node.col * 1.12f, -node.row * 1.12f, 0.0f}, *camera, true);
    }
    // Canvas units from the bottom-left to a screen point from the top-left.
    static Engine::Vector2 Screen(Engine::Vector2 canvasPoint) { return {canvasPoint.x, SCREEN_H - canvasPoint.y}; }
    Engine::Vector2 CellCentreOnScreen(GridCell cell) const
    {
        // The centre is halfway between two opposite nodes. For cell (3,4) these are (640, 449.6)
        // and (729.6, 360), which gives (684.8, 404.8) on the canvas and (684.8, 315.2) as a
        // screen point.
        const Engine::Vector2 a = NodeOnCanvas(cell.TopLeftNode());
        const Engine::Vector2 b = NodeOnCanvas(cell.BottomRightNode());
        return Screen({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
    }

    Engine::SceneCamera* camera = nullptr;
    Game::LevelHiderMasks masks;
    Engine::GameObject* hiderObject = nullptr;
    Engine::RawImage* image = nullptr;
    LevelHider* hider = nullptr;
};

// One expected form. A negative sx or sy mirrors the mask through a negative width or height, and
// dx or dy then moves the origin to the other side of the node. For the top-left corner (3,4), x
// starts 44.8 to the right of the node and runs 102.4 to the left, ending 57.6 beyond it.
struct NodeForm {
    GridNode node;
    const char* mask;
    float dx, dy; // offset of the rectangle from the node, in half cells (D)
    int sx, sy;   // signs of width and height
};

void ExpectForms(const std::vector<NodeForm>& expected, const Game::LevelHiderForms& forms, float ppu,
                 const std::function<Engine::Vector2(GridNode)>& nodeOnCanvas)
{
    // A fatal failure leaves this helper but not the calling test. It also keeps the loop from
    // indexing past the end of the shorter list.
    ASSERT_EQ(forms.size(), expected.size());
    // At 80 canvas units a world unit, d is 44.8, half a cell, and side is 102.4 for a mask of 128
    // pixels.
    const float d = 0.56f * ppu;
    const float side = ppu / 100.0f * MASK_SIZE;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE("node " + std::to_string(expected[i].node.row) + "," + std::to_string(expected[i].node.col));
        ASSERT_NE(forms[i]->texture, nullptr);
        EXPECT_EQ(forms[i]->texture->Name(), expected[i].mask);
        const Engine::Vector2 c = nodeOnCanvas(expected[i].node);
        EXPECT_NEAR(forms[i]->rect.x, c.x - expected[i].dx * d, 0.01f);
        EXPECT_NEAR(forms[i]->rect.y, c.y - expected[i].dy * d, 0.01f);
        EXPECT_NEAR(forms[i]->rect.width, side * expected[i].sx, 0.01f);
        EXPECT_NEAR(forms[i]->rect.height, side * expected[i].sy, 0.01f);
    }
}

// The code of a node adds up the open cells around it: 8 for the one down-right, 4 down-left, 2
// up-right and 1 up-left. Forms come in the order their nodes are first met, cell by cell, from
// top-left through top-right and bottom-left to bottom-right, and a shared node appears once.
TEST_F(LevelHiderTest, BoardCellsBecomeOneMirroredMaskPerCornerNode)
{
    const auto onCanvas = [this](GridNode n) { return NodeOnCanvas(n); };
    // One cell: codes 8, 4, 2, 1 at its top-left, top-right, bottom-left, bottom-right nodes.
    Game::LevelHiderForms single = hider->GetFormsForLevelPoses({GridCell(3, 4)});
    EXPECT_NEAR(hider->PixelsPerUnit(), SCREEN_H * 0.5f / 4.5f, 1e-3f);
    ExpectForms({{{3, 4}, "tutorial-mask-corner", -1, 1, -1, 1},
                 {{3, 5}, "tutorial-mask-corner", 1, 1, 1, 1},
                 {{4, 4}, "tutorial-mask-corner", -1, -1, -1, -1},
                 {{4, 5}, "tutorial-mask-corner", 1, -1, 1, -1}},
                single, hider->PixelsPerUnit(), onCanvas);
    // Two side by side share two nodes: 12 on top, 3 below.
    Game::LevelHiderForms pair = hider->GetFormsForLevelPoses({GridCell(3, 4), GridCell(3, 5)});
    // Node (3,5) has one cell down-left and one down-right, 4 + 8 = 12. Node (4,5) has the same
    // two cells above it, 1 + 2 = 3, and gets the same line mask turned over. The second cell adds
    // just its two right-hand nodes, at the end.
    ExpectForms({{{3, 4}, "tutorial-mask-corner", -1, 1, -1, 1},
                 {{3, 5}, "tutorial-mask-hor-line", -1, 1, -1, 1},
                 {{4, 4}, "tutorial-mask-corner", -1, -1, -1, -1},
                 {{4, 5}, "tutorial-mask-hor-line", 1, -1, 1, -1},
                 {{3, 6}, "tutorial-mask-corner", 1, 1, 1, 1},
                 {{4, 6}, "tutorial-mask-corner", 1, -1, 1, -1}},
                pair, hider->PixelsPerUnit(), onCanvas);
    // An L: the node inside the bend has all but the up-right cell (13).
    Game::LevelHiderForms ell = hider->GetFormsForLevelPoses({GridCell(3, 4), GridCell(4, 4), GridCell(4, 5)});
    // Guards the index 3 used below. Three cells have twelve corners but eight distinct nodes, and
    // the fourth one met is (4,5), where 1 + 4 + 8 = 13.
    ASSERT_EQ(ell.size(), 8u);
    EXPECT_EQ(ell[3]->texture->Name(), "tutorial-mask-inner-corner");
    ExpectForms({{{4, 5}, "tutorial-mask-inner-corner", 1, 1, 1, 1}}, {ell[3]}, hider->PixelsPerUnit(), onCanvas);
}

TEST_F(LevelHiderTest, ATapOnTheDimIsCaughtAndOneOnACutOutPasses)
{
    hider->Show(hider->GetFormsForLevelPoses({GridCell(3, 4), GridCell(3, 5)}), true, false);
    const Engine::Vector2 open = CellCentreOnScreen(GridCell(3, 4));
    const Engine::Vector2 alsoOpen = CellCentreOnScreen(GridCell(3, 5));
    // The squares at the lower nodes reach 57.6 units below them, down to 302.4, which is past the
    // centre of row 4 at 315.2. The closed cell therefore comes from row 5, whose centre lies at
    // 225.6.
    const Engine::Vector2 closed = CellCentreOnScreen(GridCell(5, 4));
    EXPECT_FALSE(hider->IsScreenPointHidden(open));
    EXPECT_FALSE(hider->IsScreenPointHidden(alsoOpen));
    EXPECT_TRUE(hider->IsScreenPointHidden(closed));
    EXPECT_TRUE(hider->IsScreenPointHidden({5.0f, 5.0f}));
    // The canvas asks the image's filter: a ray on the dim hits the hider.
    EXPECT_TRUE(image->Raycast(closed, SCREEN_H));
    EXPECT_FALSE(image->Raycast(open, SCREEN_H));
    // Shown under a black tint, the cut-out is see-through and the dim opaque.
    const Engine::Texture2D& drawn = *hider->RenderTexture();
    const auto texel = [&](Engine::Vector2 screen) {
        // Scales a screen point to a texel of a 1024 x 1024 texture: the open cell's (684.8,
        // 315.2) becomes (547, 448).
        return drawn.GetPixel(static_cast<int>(screen.x * 1024.0f / SCREEN_W),
                              static_cast<int>(screen.y * 1024.0f / SCREEN_H));
    };
    EXPECT_EQ(texel(open).a, 0);
    EXPECT_EQ(texel(closed).a, 255);
}

TEST_F(LevelHiderTest, AFormWithoutTextureDrawsNothing)
{
    const Engine::Vector2 centre = CellCentreOnScreen(GridCell(3, 4));
    // The form spans the whole canvas, so a missing texture taken for a full mask would open the
    // centre and fail the check.
    auto blank = std::make_shared<Game::LevelHiderElementForm>(nullptr, Engine::Rect{0.0f, 0.0f, SCREEN_W, SCREEN_H});
    hider->Show({blank}, true, false);
    EXPECT_TRUE(hider->IsScreenPointHidden(centre));
}

TEST_F(LevelHiderTest, ShowFadesInToItsAlphaAndHideFadesOutThenDeactivates)
{
    struct Case {
        bool hiderIsOn, invisible;
        float alpha;
    };
    // The target alpha follows from invisible alone, 0.01 or 0.6. Switching the hider off disables
    // the image component, yet its colour still has to fade to the same target.
    for (const Case c : {Case{true, false, 0.6f}, Case{true, true, 0.01f}, Case{false, false, 0.6f}}) {
        SCOPED_TRACE(std::to_string(c.hiderIsOn) + std::to_string(c.invisible));
        hider->Show(hider->GetFormsForLevelPoses({GridCell(3, 4)}), c.hiderIsOn, c.invisible);
        EXPECT_TRUE(hider->IsActive());
        EXPECT_TRUE(hiderObject->ActiveSelf());
        EXPECT_EQ(image->Enabled(), c.hiderIsOn);
        EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
        // 15 frames are 0.25 s, still within the fade. After 20 more, at about 0.58 s, the alpha
        // must have arrived.
        Frames(15, 1.0f / 60.0f);
        EXPECT_GT(image->GetColor().a, 0.0f);
        EXPECT_LT(image->GetColor().a, c.alpha);
        Frames(20, 1.0f / 60.0f);
        EXPECT_NEAR(image->GetColor().a, c.alpha, 1e-4f);
        // A hider that is off takes no ray anywhere.
        if (!c.hiderIsOn) {
            EXPECT_FALSE(image->IsActiveAndEnabled());
        }
        hider->Hide();
        // IsActive drops at once, but the object has to stay active until the fade-out is over.
        EXPECT_FALSE(hider->IsActive());
        EXPECT_TRUE(hiderObject->ActiveSelf());
        Frames(35, 1.0f / 60.0f);
        EXPECT_NEAR(image->GetColor().a, 0.0f, 1e-4f);
        EXPECT_FALSE(hiderObject->ActiveSelf());
    }
    // A show during the fade-out ends it first and stays shown.
    hider->Show({}, true, false);
    Frames(35, 1.0f / 60.0f);
    hider->Hide();
    // Five frames leave the fade-out unfinished. If its ending still ran after the second Show, it
    // would deactivate the object during the 35 frames that follow.
    Frames(5, 1.0f / 60.0f);
    hider->Show({}, true, false);
    Frames(35, 1.0f / 60.0f);
    EXPECT_TRUE(hiderObject->ActiveSelf());
    EXPECT_NEAR(image->GetColor().a, 0.6f, 1e-4f);
}

TEST(LevelHiderWithoutUiTest, WithoutTheGameUiEveryTapPasses)
{
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("LevelHider");
    object->AddComponent<Engine::RawImage>();
    auto* hider = object->AddComponent<LevelHider>();
    hider->Init();
    EXPECT_FALSE(hider->IsScreenPointHidden({10.0f, 10.0f}));
    EXPECT_TRUE(hider->GetFormsForLevelPoses({GridCell(0, 0)}).empty());
    Engine::Object::Destroy(object);
    Engine::SceneManager::Reset();
}

// Each mask is made once while its source lives, and goes with it: a
// package loaded again must not leave the old one's sprites, pages or
// copies held by the hider.
TEST(LevelHiderMaskCacheTest, AMaskIsMadeOnceAndGoesWithItsSource)
{
    auto page = std::make_shared<Engine::Texture2D>("page", 64, 64);
    page->Fill({10, 20, 30, 40});
    // This is the first pixel of the sprite's rectangle on the page, so it has to turn up at (0,
    // 0) of the cut.
    page->SetPixel(8, 8, {200, 100, 50, 80});
    auto sprite
        = std::make_shared<const Engine::Sprite>(page, Engine::RectInt{8, 8, 16, 16}, Engine::Vector2{0.5f, 0.5f});
    std::shared_ptr<const Engine::Texture2D> cut = LevelHider::MaskOf(sprite);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(LevelHider::MaskOf(sprite), cut);
    EXPECT_EQ(cut->GetPixel(0, 0), (Engine::Color32{200, 100, 50, 80}));
    EXPECT_EQ(cut->GetPixel(cut->Width() - 1, cut->Height() - 1), (Engine::Color32{10, 20, 30, 40}));

    auto mask = std::make_shared<Engine::Texture2D>("mask", 4, 4);
    mask->Fill({0, 0, 0, 0});
    // Coverage is white with an alpha relative to the mask's highest one. With a peak of 80, 80
    // becomes 255 and 40 becomes 127, the fraction of 127.5 being dropped.
    mask->SetPixel(1, 1, {26, 16, 48, 80});
    mask->SetPixel(2, 2, {26, 16, 48, 40});
    std::shared_ptr<const Engine::Texture2D> coverage = LevelHider::CoverageOf(mask);
    EXPECT_EQ(LevelHider::CoverageOf(mask), coverage);
    EXPECT_EQ(coverage->GetPixel(1, 1), (Engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(coverage->GetPixel(2, 2), (Engine::Color32{255, 255, 255, 127}));
    EXPECT_EQ(coverage->GetPixel(0, 0).a, 0);
    // The new peak of 160 turns the unchanged 80 at (1, 1) into 127. The mask is still the same
    // object, so the cache has to notice changed pixels and not just a changed pointer.
    mask->SetPixel(0, 0, {0, 0, 0, 160});
    std::shared_ptr<const Engine::Texture2D> redrawn = LevelHider::CoverageOf(mask);
    EXPECT_NE(redrawn, coverage);
    EXPECT_EQ(redrawn->GetPixel(1, 1).a, 127);

    const std::weak_ptr<const Engine::Sprite> spriteGone = sprite;
    const std::weak_ptr<const Engine::Texture2D> pageGone = page;
    const std::weak_ptr<const Engine::Texture2D> cutGone = cut;
    const std::weak_ptr<const Engine::Texture2D> coverageGone = redrawn;
    // The test has to drop its own references first, or the weak pointers could not expire
    // whatever the caches do.
    for (std::shared_ptr<const Engine::Texture2D>* ours : {&cut, &coverage, &redrawn})
        ours->reset();
    sprite.reset();
    page.reset();
    mask.reset();
    // Handing either cache another source is when it lets the dead ones go.
    auto otherPage = std::make_shared<const Engine::Texture2D>("other", 8, 8);
    auto other = std::make_shared<const Engine::Sprite>(otherPage);
    EXPECT_NE(LevelHider::MaskOf(other), nullptr);
    EXPECT_NE(LevelHider::CoverageOf(otherPage), nullptr);
    EXPECT_TRUE(spriteGone.expired());
    EXPECT_TRUE(pageGone.expired());
    EXPECT_TRUE(cutGone.expired());
    EXPECT_TRUE(coverageGone.expired());
}

} // namespace

} // namespace LevelHiderTests
