/*
 * Builds UI from asset packages and checks the resulting rectangles, components, clicks and drawn
 * pixels. The fixture writes a small package into a temporary directory and mounts it. One test
 * instantiates that package's window, lays it out at twice its reference size and clicks its
 * button. The other is compiled only when QM_CONTENT_PACKAGES_DIR is defined: it mounts the ui
 * package found there, arranges its pieces on a canvas and renders them offscreen to compare
 * pixels.
 */
#include "UiTestScene.h"

#include "Assets/Assets.h"
#include "Input/Input.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Sprite.h"
#include "Render/Texture2D.h"
#include "Ui/CanvasOverlay.h"
#include "Support/TempDir.h"
#include "Support/TextFiles.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/EventSystem.h"
#include "Ui/ScrollRect.h"
#include "Ui/Text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace UiPrefabTests {

namespace {

using namespace Engine;

using TestSupport::Write;

// A package with a sliced frame sprite and a window prefab built of UI parts.
class UiPrefabTest : public UiTestSupport::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto texture = std::make_shared<Texture2D>("frame", 12, 12);
        texture->Fill({200, 200, 200, 255});
        ASSERT_TRUE(texture->SavePng((dir / "frame.png").string()));
        Write(dir / "window.json", R"({"name": "Window", "rect": {"sizeDelta": [0, 0], "anchorMin": [0, 0], "anchorMax": [1, 1]},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [800, 600], "match": 1},
                           {"type": "CanvasGroup", "alpha": 0.5}],
            "children": [
              {"name": "Panel", "rect": {"sizeDelta": [400, 300]},
               "components": [{"type": "Image", "sprite": "frame", "sliced": true, "color": [1, 0.5, 0, 1]}],
               "children": [
                 {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 60]},
                  "components": [{"type": "Text", "text": "Hello", "fontSize": 40, "alignment": "middleCenter", "raycastTarget": false}]},
                 {"name": "Ok", "rect": {"anchoredPosition": [0, -100], "sizeDelta": [160, 60]},
                  "components": [{"type": "Image"}, {"type": "Button", "interactable": true}]},
                 {"name": "List", "rect": {"sizeDelta": [300, 100]},
                  "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Items", "horizontal": false}],
                  "children": [{"name": "Items", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 400]}}]}]}]})");
        // Ties names to files: the panel's Image asks for "frame" and gets the sprite with this
        // border, and Instantiate("window") leads to the JSON above.
        Write(dir / "manifest.json", R"({"name": "ui", "version": 1, "assets": [
            {"name": "frame", "type": "sprite", "file": "frame.png", "border": [4, 3, 4, 3]},
            {"name": "window", "type": "prefab", "file": "window.json"}]})");
        ASSERT_TRUE(assets.Mount(dir.Path()));
    }
    // Declared before assets and so destroyed after it: the mounted directory exists for as long
    // as assets does.
    TestSupport::TempDir dir;
    Assets assets;
    Input input; // outlives the event system, which the scene reset destroys
};

TEST_F(UiPrefabTest, AWindowPrefabBuildsItsRectanglesAndComponents)
{
    GameObject* window = assets.Instantiate("window");
    ASSERT_TRUE(window);
    auto* canvas = window->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    // With match 1 only the height counts: 1200 / 600 = 2. No frame runs in this test, so the
    // layout is applied by hand before the rectangles are checked.
    canvas->ApplyLayout({1600, 1200}); // scale 2 by height
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(window->GetComponent<CanvasGroup>()->Alpha(), 0.5f);

    Transform* panel = window->GetTransform().Find("Panel");
    ASSERT_TRUE(panel);
    auto* image = panel->GetGameObject().GetComponent<Image>();
    ASSERT_TRUE(image && image->GetSprite());
    EXPECT_EQ(image->Type(), Image::EType::Sliced);
    EXPECT_EQ(image->GetSprite()->Border(), (SpriteBorder{4, 3, 4, 3}));
    // The image's own alpha of 1 times the 0.5 of the window's group.
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.5f);

    auto* title = static_cast<RectTransform*>(window->GetTransform().Find("Panel/Title"));
    // Stretched over the 400 units of the panel's width. The rectangle is relative to the pivot at
    // its top middle, so x starts at -200 and y runs from -60 to 0, in canvas units before the
    // scale of 2.
    EXPECT_EQ(title->GetRect(), (Rect{-200, -60, 400, 60}));
    EXPECT_EQ(title->LocalPosition().y, 150.0f); // pinned to the panel's top
    auto* text = title->GetGameObject().GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "Hello");
    EXPECT_EQ(text->Alignment(), ETextAnchor::MiddleCenter);
    EXPECT_FALSE(text->RaycastTarget());

    auto* scroll = window->GetTransform().Find("Panel/List")->GetGameObject().GetComponent<ScrollRect>();
    // The prefab gives the content only as a name, which has to resolve to the list's child.
    ASSERT_TRUE(scroll->Content());
    EXPECT_EQ(scroll->Content()->Name(), "Items");
    // Zero is the bottom end: the 400 unit content is 300 longer than the 100 unit view, so it
    // moves up by 300.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, 300.0f);

    // The button takes a click at its place on the screen.
    GameObject::Create("events")->AddComponent<EventSystem>(input);
    auto* ok = window->GetTransform().Find("Panel/Ok")->GetGameObject().GetComponent<Button>();
    ASSERT_TRUE(ok);
    // The prefab names no target graphic, so the button uses the Image on its own object.
    EXPECT_EQ(ok->TargetGraphic(), ok->GetGameObject().GetComponent<Graphic>());
    int clicks = 0;
    ok->OnClick().Add([&] { ++clicks; });
    // The screen's middle is (800, 600). The button sits 100 units below it, which is 200 px at
    // scale 2, and screen y grows downwards.
    const Vector2 at{800, 600 + 100 * 2};
    input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, at));
    input.Feed(InputEvent::Pointer(EInputEventType::PointerUp, at));
    EXPECT_EQ(clicks, 1);
}

#ifdef QM_CONTENT_PACKAGES_DIR
TEST_F(UiPrefabTest, TheUiPlaceholdersBuildSlicedPanelsButtonsAndIcons)
{
    Assets shipped;
    ASSERT_TRUE(shipped.Mount(std::filesystem::path(QM_CONTENT_PACKAGES_DIR) / "ui"));
    Canvas* canvas = MakeCanvas("canvas", {320, 240});
    GameObject* panel = shipped.Instantiate("ui-panel", &canvas->GetTransform());
    ASSERT_TRUE(panel);
    auto& panelRect = static_cast<RectTransform&>(panel->GetTransform());
    EXPECT_EQ(panelRect.SizeDelta(), (Vector2{96, 96}));
    // Well beyond its own 96 x 96, so the sliced middle has to stretch. Centred on the 320 x 240
    // canvas, the panel covers x 20 to 300 and y 20 to 220, and the pixels checked below depend on
    // that.
    panelRect.SetSizeDelta({280, 200});
    EXPECT_EQ(panel->GetComponent<Image>()->Type(), Image::EType::Sliced);
    GameObject* button = shipped.Instantiate("ui-button", &panel->GetTransform());
    ASSERT_TRUE(button && button->GetComponent<Button>());
    auto& buttonRect = static_cast<RectTransform&>(button->GetTransform());
    buttonRect.SetSizeDelta({160, 48});
    // Puts the button's centre at (160, 180) on the screen. At 48 high it starts at y 156, which
    // leaves the panel's middle at y 120 uncovered for its own check.
    buttonRect.SetAnchoredPosition({0, -60});
    const char* icons[] = {"ui-icon-coin", "ui-icon-life", "ui-icon-star", "ui-button-close"};
    for (int i = 0; i < 4; ++i) {
        GameObject* icon = shipped.Instantiate(icons[i], &panel->GetTransform());
        ASSERT_TRUE(icon) << icons[i];
        static_cast<RectTransform&>(icon->GetTransform()).SetAnchoredPosition({-90.0f + 60.0f * i, 30});
    }

    SceneRenderer scenes;
    CanvasOverlay overlay;
    // The overlay brings the canvases into the picture, so it has to be added before Render.
    scenes.AddOverlay(overlay);
    std::string error;
    auto backend = SdlRenderBackend::CreateOffscreen(320, 240, &error);
    ASSERT_TRUE(backend) << error;
    scenes.Render(*backend);
    const auto shot = backend->ReadPixels();
    ASSERT_TRUE(shot);
    ASSERT_TRUE(shot->SavePng(TestSupport::ScratchFile("ui-placeholders.png"), &error)) << error;
    // The panel's rounded corner stays a corner when sliced: the screen's
    // clear colour shows there. A stretched middle shows the art's own middle.
    EXPECT_EQ(shot->GetPixel(22, 22).a, 0);
    // A sprite can be just a part of its texture, so the middle is taken within its own rectangle.
    const auto middleOf = [&](const char* name) {
        const auto sprite = shipped.GetSprite(name);
        const RectInt rect = sprite->TextureRect();
        return sprite->Texture()->GetPixel(rect.x + rect.width / 2, rect.y + rect.height / 2);
    };
    // Each colour channel may differ by up to 8, so 200 matches 208 but not 209; alpha has to be
    // equal.
    const auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8 && a.a == b.a;
    };
    EXPECT_TRUE(near(shot->GetPixel(160, 120), middleOf("ui-panel")));
    EXPECT_TRUE(near(shot->GetPixel(160, 180), middleOf("ui-button")));
}
#endif

} // namespace

} // namespace UiPrefabTests
