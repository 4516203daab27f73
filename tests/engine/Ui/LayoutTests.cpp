#include "UiTestScene.h"

#include <cmath>
#include <functional>

namespace LayoutTests {

namespace {

using namespace Engine;
using UiTestSupport::UiTest;

using LayoutTest = UiTest;

TEST_F(LayoutTest, ScalerFitsTheReferenceByTheMatchValue)
{
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // 1280/1080 and 720/1920: width alone, height alone, and their geometric mean.
    const Case cases[] = {
        {{1280, 720}, 0.0f, 1280.0f / 1080.0f},
        {{1280, 720}, 1.0f, 720.0f / 1920.0f},
        {{1280, 720}, 0.5f, std::sqrt((1280.0f / 1080.0f) * (720.0f / 1920.0f))},
        {{1080, 1920}, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SceneManager::Reset();
        Canvas* canvas = MakeCanvas("canvas", c.screen, {1080, 1920}, c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.match;
        const Rect rect = RectOf(*canvas).GetRect();
        EXPECT_NEAR(rect.width * c.scale, c.screen.x, 0.01f);
        EXPECT_NEAR(rect.height * c.scale, c.screen.y, 0.01f);
    }
}

TEST_F(LayoutTest, CentredChildLandsWhereTheScalerSays)
{
    Canvas* canvas = MakeCanvas("canvas", {1280, 720}, {1080, 1920}, 0.5f);
    RectTransform* child = MakeRect("child", canvas->GetTransform(), {}, {200, 100});
    const float scale = 2.0f / 3.0f; // sqrt(1280/1080 * 720/1920)
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    // World space is screen pixels, y up: centred on the screen at 2/3 size.
    EXPECT_NEAR(corners[0].x, 640.0f - 100.0f * scale, 0.01f);
    EXPECT_NEAR(corners[0].y, 360.0f - 50.0f * scale, 0.01f);
    EXPECT_NEAR(corners[2].x, 640.0f + 100.0f * scale, 0.01f);
    EXPECT_NEAR(corners[2].y, 360.0f + 50.0f * scale, 0.01f);
    // The screen's top-left of the child, and back into its local space.
    const Vector2 topLeft = canvas->WorldToScreen(corners[1]);
    EXPECT_NEAR(topLeft.x, 640.0f - 100.0f * scale, 0.01f);
    EXPECT_NEAR(topLeft.y, 360.0f - 50.0f * scale, 0.01f);
    const Vector2 local = canvas->ScreenToLocal(*child, topLeft);
    EXPECT_NEAR(local.x, -100.0f, 0.01f);
    EXPECT_NEAR(local.y, 50.0f, 0.01f);

    // Anchored to the top-right corner with its pivot there, 10 units in.
    RectTransform* badge = MakeRect("badge", canvas->GetTransform(), {}, {40, 40});
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetPivot({1, 1});
    badge->SetAnchoredPosition({-10, -10});
    badge->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1280.0f - 10.0f * scale, 0.01f);
    EXPECT_NEAR(corners[2].y, 720.0f - 10.0f * scale, 0.01f);
}

TEST_F(LayoutTest, StretchAnchorsFollowAParentResizeAndReportItOnce)
{
    Canvas* canvas = MakeCanvas("canvas", {800, 600});
    RectTransform* panel = MakeRect("panel", canvas->GetTransform(), {}, {300, 200});
    RectTransform* fill = MakeRect("fill", *panel, {}, {-20, -20});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    RectTransform* fixed = MakeRect("fixed", *panel, {}, {50, 50});
    int fillChanges = 0;
    int fixedChanges = 0;
    fill->DimensionsChanged().Add([&] { ++fillChanges; });
    fixed->DimensionsChanged().Add([&] { ++fixedChanges; });
    EXPECT_EQ(fill->GetRect(), (Rect{-140, -90, 280, 180}));

    panel->SetSizeDelta({500, 400});
    EXPECT_EQ(fill->GetRect(), (Rect{-240, -190, 480, 380}));
    EXPECT_EQ(fillChanges, 1);
    EXPECT_EQ(fixedChanges, 0);
    // A layout pass with nothing changed reports nothing.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(fillChanges, 1);
    // A new screen size reaches the stretched rectangles through the canvas.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({});
    fillChanges = 0;
    canvas->ApplyLayout({1000, 600});
    EXPECT_EQ(fill->GetRect().width, 980.0f);
    EXPECT_EQ(fillChanges, 1);
    EXPECT_EQ(fixedChanges, 0);
}

TEST_F(LayoutTest, ReparentingKeepsTheWorldPositionOrTheLayout)
{
    Canvas* canvas = MakeCanvas("canvas", {800, 600});
    RectTransform* left = MakeRect("left", canvas->GetTransform(), {-200, 0}, {100, 100});
    RectTransform* right = MakeRect("right", canvas->GetTransform(), {200, 0}, {100, 100});
    RectTransform* item = MakeRect("item", *left, {10, 20}, {20, 20});
    const Vector3 world = item->Position();

    item->SetParent(right, true);
    EXPECT_EQ(item->Position(), world);
    EXPECT_EQ(item->AnchoredPosition(), (Vector2{-390, 20}));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(item->Position(), world);

    item->SetParent(left, false);
    EXPECT_EQ(item->AnchoredPosition(), (Vector2{-390, 20}));
    EXPECT_EQ(item->Position(), (Vector3{400 - 200 - 390, 300 + 20, 0}));
    EXPECT_EQ(left->GetChild(0), item);

    item->SetAsFirstSibling();
    RectTransform* other = MakeRect("other", *left, {}, {5, 5});
    EXPECT_EQ(other->GetSiblingIndex(), 1);
}

// A rectangle moved by position (a tween's world move) stays there through
// the next layout, as one placed by its anchored position does.
TEST_F(LayoutTest, ARectPlacedByPositionKeepsItsPlaceThroughLayouts)
{
    Canvas* canvas = MakeCanvas("canvas", {1280, 720}, {1280, 720}, 0.5f);
    RectTransform* parent = MakeRect("parent", canvas->GetTransform(), {100, 0}, {200, 200});
    RectTransform* child = MakeRect("child", *parent, {}, {20, 20});
    child->SetPosition({900.0f, 500.0f, 0.0f});
    canvas->ApplyLayout({1280, 720});
    EXPECT_NEAR(child->Position().x, 900.0f, 0.01f);
    EXPECT_NEAR(child->Position().y, 500.0f, 0.01f);
    EXPECT_NEAR(child->AnchoredPosition().x, 900.0f - 740.0f, 0.01f);
    child->SetLocalPosition({-30.0f, 40.0f, 0.0f});
    canvas->ApplyLayout({1280, 720});
    EXPECT_NEAR(child->AnchoredPosition().x, -30.0f, 0.01f);
    EXPECT_NEAR(child->LocalPosition().y, 40.0f, 0.01f);
    // The parent's move carries it along.
    parent->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(child->Position().x, 640.0f - 30.0f, 0.01f);
}

// A canvas whose layout still stands leaves it alone, yet every change a
// rectangle's place depends on is laid out on the next frame: the layout
// values, a parent's, the hierarchy, the screen.
TEST_F(LayoutTest, EachChangeALayoutStandsOnIsLaidOutOnTheNextFrame)
{
    struct Case {
        const char* what;
        std::function<void(Canvas&, RectTransform& panel, RectTransform& item)> change;
        // The item's expected world centre after the next layout.
        Vector2 centre;
    };
    // The panel stretches over its parent's left half; the item sits at its
    // centre.
    const Case cases[] = {
        {"nothing", [](Canvas&, RectTransform&, RectTransform&) {}, {320.0f, 360.0f}},
        {"the panel's size", [](Canvas&, RectTransform& panel, RectTransform&) { panel.SetSizeDelta({-200.0f, 0.0f}); },
            {220.0f, 360.0f}},
        {"the screen", [](Canvas& canvas, RectTransform&, RectTransform&) { canvas.ApplyLayout({1000.0f, 600.0f}); },
            {250.0f, 300.0f}},
        {"the item moved under the canvas by the plain transform",
            [](Canvas& canvas, RectTransform&, RectTransform& item) {
                item.Transform::SetParent(&canvas.GetTransform(), false);
            },
            {640.0f, 360.0f}},
        {"a panel made under the canvas by the plain transform",
            [](Canvas& canvas, RectTransform& panel, RectTransform& item) {
                GameObject* wide = GameObject::CreateWith<RectTransform>("wide");
                auto& rect = static_cast<RectTransform&>(wide->GetTransform());
                rect.SetAnchorMin({0.0f, 0.0f});
                rect.SetAnchorMax({1.0f, 1.0f});
                rect.SetSizeDelta({});
                item.Transform::SetParent(&rect, false);
                wide->GetTransform().Transform::SetParent(&canvas.GetTransform(), false);
                (void)panel;
            },
            {640.0f, 360.0f}},
    };
    for (const Case& c : cases) {
        SceneManager::Reset();
        Canvas* canvas = MakeCanvas("canvas", {1280, 720});
        RectTransform* panel = MakeRect("panel", canvas->GetTransform(), {}, {});
        panel->SetAnchorMin({0.0f, 0.0f});
        panel->SetAnchorMax({0.5f, 1.0f});
        panel->SetPivot({0.0f, 0.5f});
        panel->SetAnchoredPosition({});
        RectTransform* item = MakeRect("item", *panel, {}, {40, 40});
        canvas->ApplyLayout(canvas->ScreenSize());
        c.change(*canvas, *panel, *item);
        canvas->ApplyLayout(canvas->ScreenSize());
        EXPECT_NEAR(item->Position().x, c.centre.x, 0.01f) << c.what;
        EXPECT_NEAR(item->Position().y, c.centre.y, 0.01f) << c.what;
    }
}

} // namespace

} // namespace LayoutTests
