#include "UiTestScene.h"

#include "Render/DrawCommand.h"
#include "Render/Material.h"
#include "Render/NullRenderBackend.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Render/TextRasterizer.h"
#include "Render/Texture2D.h"
#include "Scene/SceneCamera.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/CanvasOverlay.h"
#include "Ui/RawImage.h"
#include "Ui/RectMask2D.h"
#include "Ui/Text.h"
#include "Support/TempDir.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace CanvasRenderTests {

namespace {

using namespace Engine;

// A rounded-looking 24×24 frame: a dark 6-pixel edge around a light middle.
std::shared_ptr<const Sprite> FrameSprite(Color32 edge, Color32 middle)
{
    auto texture = std::make_shared<Texture2D>("frame", 24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool onEdge = x < 6 || y < 6 || x >= 18 || y >= 18;
            const bool corner = (x < 2 || x >= 22) && (y < 2 || y >= 22);
            texture->SetPixel(x, y, corner ? Color32{0, 0, 0, 0} : (onEdge ? edge : middle));
        }
    auto sprite = std::make_shared<Sprite>(texture, RectInt{0, 0, 24, 24}, Vector2{0.5f, 0.5f});
    sprite->SetBorder({6, 6, 6, 6});
    return sprite;
}

class CanvasRenderTest : public UiTestSupport::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        scenes.AddOverlay(overlay);
    }

    // A text of the rectangle set to each width in turn, narrowing and
    // widening across its line breaks, has the lines a text set afresh at
    // that width has.
    void ExpectLinesAsAfresh(Text& text, const std::vector<float>& widths, IRenderBackend& backend)
    {
        RectTransform& rect = RectOf(text);
        const float height = rect.SizeDelta().y;
        auto* fresh = MakeRect("fresh", *rect.Parent(), {}, rect.SizeDelta())->GetGameObject().AddComponent<Text>();
        fresh->SetFontSize(text.FontSize());
        for (const float width : widths) {
            SCOPED_TRACE(width);
            rect.SetSizeDelta({width, height});
            RectOf(*fresh).SetSizeDelta({width, height});
            fresh->SetText(text.GetText() + " "); // a text not set before, at this width
            scenes.Render(backend);
            fresh->SetText(text.GetText());
            scenes.Render(backend);
            EXPECT_EQ(text.LineCount(), fresh->LineCount());
            EXPECT_FLOAT_EQ(text.PreferredWidth(), fresh->PreferredWidth());
        }
        Object::Destroy(&fresh->GetGameObject());
    }

    // The test panel: a dark world behind, a sliced frame, a title in two
    // colours, a line of body text and a button with its label.
    void BuildPanel()
    {
        auto* cameraObject = GameObject::Create("camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<SceneCamera>();
        camera->SetBackgroundColor({0.10f, 0.12f, 0.20f, 1.0f});
        Canvas* canvas = MakeCanvas("canvas", {480, 320}, {960, 640}, 0.5f);
        Image* panel = MakeImage("panel", canvas->GetTransform(), {}, {760, 520});
        panel->SetSprite(FrameSprite({90, 50, 20, 255}, {240, 225, 190, 255}));
        panel->SetType(Image::EType::Sliced);
        Transform& p = panel->GetTransform();

        auto* title = MakeRect("title", p, {0, 170}, {680, 90})->GetGameObject().AddComponent<Text>();
        title->SetText("<color=#C02020>Level</color> Complete");
        title->SetFontSize(64);
        title->SetColor({0.15f, 0.35f, 0.75f, 1.0f});
        title->SetAlignment(ETextAnchor::MiddleCenter);

        auto* body = MakeRect("body", p, {0, 30}, {660, 120})->GetGameObject().AddComponent<Text>();
        body->SetText("Three stars and a new room to restore");
        body->SetFontSize(40);
        body->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
        body->SetAlignment(ETextAnchor::UpperCenter);

        Image* button = MakeImage("button", p, {0, -170}, {320, 110}, {0.25f, 0.70f, 0.30f, 1.0f});
        button->SetSprite(FrameSprite({30, 90, 30, 255}, {255, 255, 255, 255}));
        button->SetType(Image::EType::Sliced);
        button->GetGameObject().AddComponent<Button>()->SetTargetGraphic(button);
        auto* label = MakeRect("label", button->GetTransform(), {}, {320, 110})->GetGameObject().AddComponent<Text>();
        label->SetText("Next");
        label->SetFontSize(56);
        label->SetAlignment(ETextAnchor::MiddleCenter);
    }

    SceneRenderer scenes;
    CanvasOverlay overlay;
};

int Difference(Color32 a, Color32 b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(CanvasRenderTest, TheTestPanelMatchesItsReferencePicture)
{
    BuildPanel();
    std::string error;
    auto backend = SdlRenderBackend::CreateOffscreen(480, 320, &error);
    ASSERT_TRUE(backend) << error;
    scenes.Render(*backend);
    const auto shot = backend->ReadPixels();
    ASSERT_TRUE(shot);
    ASSERT_TRUE(shot->SavePng(TestSupport::ScratchFile("ui-test-panel.png"), &error)) << error;

    // Spot checks that hold whatever the font's exact shapes (colour
    // modulation may round either way).
    EXPECT_LE(Difference(shot->GetPixel(5, 5), Color32{26, 31, 51, 255}), 2);       // the world behind
    EXPECT_LE(Difference(shot->GetPixel(51, 160), Color32{90, 50, 20, 255}), 2);    // the frame's left edge
    EXPECT_LE(Difference(shot->GetPixel(80, 100), Color32{240, 225, 190, 255}), 2); // the panel's middle
    EXPECT_LE(Difference(shot->GetPixel(175, 230), Color32{64, 179, 77, 255}), 2);  // the button, tinted
    EXPECT_LE(Difference(shot->GetPixel(161, 230), Color32{8, 63, 9, 255}), 2);     // its edge, tinted

    const std::string reference = std::string(QM_FIXTURES_DIR) + "/ui/test-panel.png";
    if (std::getenv("QM_UPDATE_REFERENCES")) {
        ASSERT_TRUE(shot->SavePng(reference, &error)) << error;
    }
    const auto expected = Texture2D::LoadPng(reference, &error);
    ASSERT_TRUE(expected) << error;
    ASSERT_EQ(expected->Width(), shot->Width());
    ASSERT_EQ(expected->Height(), shot->Height());
    // Font versions may move a glyph's edge: a few pixels may differ a lot,
    // every pixel a little.
    int off = 0;
    for (int y = 0; y < shot->Height(); ++y)
        for (int x = 0; x < shot->Width(); ++x)
            off += Difference(shot->GetPixel(x, y), expected->GetPixel(x, y)) > 48;
    EXPECT_LT(off, shot->Width() * shot->Height() / 100) << "pixels off: " << off;
}

TEST_F(CanvasRenderTest, GroupsFadeAndOrderTheDraws)
{
    Canvas* canvas = MakeCanvas("canvas", {100, 100});
    Image* under = MakeImage("under", canvas->GetTransform(), {}, {40, 40}, {1, 0, 0, 1});
    Image* over = MakeImage("over", canvas->GetTransform(), {10, 0}, {40, 40}, {0, 0, 1, 0.5f});
    over->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    NullRenderBackend backend(100, 100);
    scenes.Render(backend);
    const auto& draws = backend.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].color, under->GetColor());
    EXPECT_FLOAT_EQ(draws[1].color.a, 0.25f);
    // Screen corners: y down, the canvas centre at (50, 50).
    EXPECT_EQ(draws[1].corners[0], (Vector2{40, 30}));
    EXPECT_EQ(draws[1].corners[2], (Vector2{80, 70}));
    // A faded-out or hidden element draws nothing.
    over->GetGameObject().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    under->GetGameObject().SetActive(false);
    scenes.Render(backend);
    EXPECT_TRUE(backend.Draws().empty());
}

TEST_F(CanvasRenderTest, SlicedImagesKeepTheirBorders)
{
    Canvas* canvas = MakeCanvas("canvas", {200, 200});
    Image* image = MakeImage("frame", canvas->GetTransform(), {}, {100, 60});
    image->SetSprite(FrameSprite({0, 0, 0, 255}, {255, 255, 255, 255}));
    image->SetType(Image::EType::Sliced);
    NullRenderBackend backend(200, 200);
    scenes.Render(backend);
    const auto& draws = backend.Draws();
    ASSERT_EQ(draws.size(), 9u);
    // Top-left piece: the 6-pixel corner at 6 units; the middle stretched.
    EXPECT_EQ(draws[0].source, (RectInt{0, 0, 6, 6}));
    EXPECT_EQ(draws[0].corners[0], (Vector2{50, 70}));
    EXPECT_EQ(draws[0].corners[2], (Vector2{56, 76}));
    EXPECT_EQ(draws[4].source, (RectInt{6, 6, 12, 12}));
    EXPECT_EQ(draws[4].corners[2], (Vector2{144, 124}));
    image->SetNativeSize();
    EXPECT_EQ(RectOf(*image).SizeDelta(), (Vector2{24, 24}));
}

TEST_F(CanvasRenderTest, SlicedBordersLargerThanTheSpriteAreCutToItsRectangle)
{
    Canvas* canvas = MakeCanvas("canvas", {200, 200});
    auto page = std::make_shared<Texture2D>("page", 64, 48);
    const RectInt rect{40, 8, 24, 24};
    const SpriteBorder borders[] = {{INT_MAX, 0, 0, 0},
                                    {0, INT_MAX, 0, 0},
                                    {0, 0, INT_MAX, 0},
                                    {0, 0, 0, INT_MAX},
                                    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                                    {INT_MAX - 30, 2, INT_MAX - 30, 2},
                                    {20, 20, 20, 20}};
    const UiDrawContext context{100.0f, nullptr};
    for (const SpriteBorder& border : borders) {
        auto sprite = std::make_shared<Sprite>(page, rect, Vector2{0.5f, 0.5f});
        sprite->SetBorder(border);
        Image* image = MakeImage("frame", canvas->GetTransform(), {}, {100, 60});
        image->SetSprite(sprite);
        image->SetType(Image::EType::Sliced);
        DrawCommandList out;
        image->Collect(context, out);
        const std::string label = std::to_string(border.left) + "," + std::to_string(border.bottom) + ","
                                  + std::to_string(border.right) + "," + std::to_string(border.top);
        ASSERT_FALSE(out.Empty()) << label;
        int area = 0;
        for (std::size_t i = 0; i < out.Size(); ++i) {
            const RectInt& s = out[i].source;
            EXPECT_GE(s.width, 0) << label << " piece " << i;
            EXPECT_GE(s.height, 0) << label << " piece " << i;
            EXPECT_GE(s.x, rect.x) << label << " piece " << i;
            EXPECT_GE(s.y, rect.y) << label << " piece " << i;
            EXPECT_LE(s.x + s.width, rect.x + rect.width) << label << " piece " << i;
            EXPECT_LE(s.y + s.height, rect.y + rect.height) << label << " piece " << i;
            area += s.width * s.height;
        }
        // The pieces drawn tile the sprite, none overlapping.
        EXPECT_EQ(area, rect.width * rect.height) << label;
    }
}

TEST_F(CanvasRenderTest, AGreyscaleMaterialGreysTheSpriteByItsAmount)
{
    Canvas* canvas = MakeCanvas("canvas", {100, 100});
    Image* image = MakeImage("icon", canvas->GetTransform(), {}, {24, 24});
    image->SetSprite(FrameSprite({255, 0, 0, 255}, {0, 0, 255, 255}));
    auto material = std::make_shared<Material>("ui-grey");
    image->SetMaterial(material);
    const UiDrawContext context{100.0f, nullptr};
    DrawCommandList out;
    struct Case {
        float amount;
        Color32 edge;
    };
    // Red's luma is 0.299: 76 of 255.
    const Case cases[] = {{0.0f, {255, 0, 0, 255}}, {1.0f, {76, 76, 76, 255}}, {0.5f, {166, 38, 38, 255}}};
    for (const Case& c : cases) {
        material->SetFloat("_EffectAmount", c.amount);
        out.Clear();
        image->Collect(context, out);
        ASSERT_EQ(out.Size(), 1u);
        EXPECT_EQ(out[0].texture->GetPixel(3, 3), c.edge) << c.amount;
        EXPECT_EQ(out[0].texture->GetPixel(0, 0).a, 0) << c.amount;
    }
    EXPECT_EQ(image->GetSprite()->Texture()->GetPixel(3, 3), (Color32{255, 0, 0, 255}));
}

TEST_F(CanvasRenderTest, AGreyedSpriteOnABigPageCopiesItsOwnRectangleOnly)
{
    Canvas* canvas = MakeCanvas("canvas", {100, 100});
    // The frame at (40, 8) of a 64x48 page whose rest is green.
    const auto frame = FrameSprite({255, 0, 0, 255}, {0, 0, 255, 255});
    auto page = std::make_shared<Texture2D>("page", 64, 48);
    page->Fill({0, 255, 0, 255});
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            page->SetPixel(40 + x, 8 + y, frame->Texture()->GetPixel(x, y));
    auto sprite = std::make_shared<Sprite>(page, RectInt{40, 8, 24, 24}, Vector2{0.5f, 0.5f});
    sprite->SetBorder({6, 6, 6, 6});
    auto material = std::make_shared<Material>("ui-grey");
    material->SetFloat("_EffectAmount", 1.0f);
    const UiDrawContext context{100.0f, nullptr};
    for (const Image::EType type : {Image::EType::Simple, Image::EType::Sliced}) {
        Image* image = MakeImage("icon", canvas->GetTransform(), {}, {48, 48});
        image->SetSprite(sprite);
        image->SetType(type);
        image->SetMaterial(material);
        DrawCommandList out;
        image->Collect(context, out);
        ASSERT_FALSE(out.Empty());
        const std::shared_ptr<const Texture2D>& grey = out[0].texture;
        ASSERT_NE(grey, page);
        EXPECT_EQ(grey->Width(), 24);
        EXPECT_EQ(grey->Height(), 24);
        // Every piece is cut from the copy, where the sprite now starts at 0, 0.
        EXPECT_EQ(out[0].source.x, 0);
        EXPECT_EQ(out[0].source.y, 0);
        EXPECT_EQ(out[out.Size() - 1].source.x + out[out.Size() - 1].source.width, 24);
        EXPECT_EQ(out[out.Size() - 1].source.y + out[out.Size() - 1].source.height, 24);
        EXPECT_EQ(grey->GetPixel(3, 3), (Color32{76, 76, 76, 255}));
        EXPECT_EQ(grey->GetPixel(0, 0).a, 0);
        // Blue's luma is 0.114: 29 of 255.
        EXPECT_EQ(grey->GetPixel(12, 12), (Color32{29, 29, 29, 255}));
        DrawCommandList again;
        image->Collect(context, again);
        EXPECT_EQ(again[0].texture, grey) << "made once per change";
    }
    EXPECT_EQ(page->GetPixel(43, 11), (Color32{255, 0, 0, 255})) << "the page itself is left as it was";
}

TEST_F(CanvasRenderTest, AnEnvelopingImageDrawsTheMiddleOfItsSpriteInTheRectanglesShape)
{
    // A 1280 x 720 picture at (16, 8) of its page, on rectangles of other shapes.
    auto page = std::make_shared<Texture2D>("page", 1300, 740);
    auto sprite = std::make_shared<Sprite>(page, RectInt{16, 8, 1280, 720}, Vector2{0.5f, 0.5f});
    struct Case {
        Vector2 size;
        RectInt source;
    };
    const Case cases[] = {
        {{1280, 720}, {16, 8, 1280, 720}}, // its own shape: whole
        {{640, 360}, {16, 8, 1280, 720}}, // smaller, same shape: whole
        {{800, 600}, {176, 8, 960, 720}}, // 4:3: the sides cut
        {{2560, 1080}, {16, 98, 1280, 540}}, // 64:27: top and bottom cut
        {{720, 1280}, {453, 8, 405, 720}}, // portrait: a narrow middle
        {{4000, 1}, {16, 367, 1280, 1}}, // a sliver: one row, never none
        {{1, 4000}, {655, 8, 1, 720}},
    };
    const UiDrawContext context{5000.0f, nullptr};
    Canvas* canvas = MakeCanvas("canvas", {5000, 5000});
    for (const Case& c : cases) {
        Image* image = MakeImage("picture", canvas->GetTransform(), {}, c.size);
        image->SetSprite(sprite);
        image->SetEnvelope(true);
        DrawCommandList out;
        image->Collect(context, out);
        const std::string label
            = std::to_string(static_cast<int>(c.size.x)) + "x" + std::to_string(static_cast<int>(c.size.y));
        ASSERT_EQ(out.Size(), 1u) << label;
        EXPECT_EQ(out[0].source, c.source) << label;
        // The quad is the rectangle still: the picture covers it.
        EXPECT_FLOAT_EQ(out[0].corners[1].x - out[0].corners[0].x, c.size.x) << label;
        EXPECT_FLOAT_EQ(out[0].corners[3].y - out[0].corners[0].y, c.size.y) << label;
        image->SetEnvelope(false);
        out.Clear();
        image->Collect(context, out);
        EXPECT_EQ(out[0].source, sprite->TextureRect()) << label << ": stretched whole when not enveloping";
    }
}

TEST_F(CanvasRenderTest, ARawImageDrawsItsUvRectangleOfTheTexture)
{
    Canvas* canvas = MakeCanvas("canvas", {100, 100});
    auto* raw = MakeRect("snapshot", canvas->GetTransform(), {}, {50, 20})->GetGameObject().AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture2D>("target", 200, 100));
    const UiDrawContext context{100.0f, nullptr};
    DrawCommandList out;
    raw->Collect(context, out);
    ASSERT_EQ(out.Size(), 1u);
    EXPECT_EQ(out[0].source, (RectInt{0, 0, 200, 100}));
    EXPECT_EQ(out[0].corners[0], (Vector2{25, 40}));
    // The right half's lower quarter: uv runs from the bottom, rows from the top.
    raw->SetUvRect({0.5f, 0.0f, 0.5f, 0.25f});
    out.Clear();
    raw->Collect(context, out);
    EXPECT_EQ(out[0].source, (RectInt{100, 75, 100, 25}));
    raw->SetTexture(nullptr);
    out.Clear();
    raw->Collect(context, out);
    EXPECT_TRUE(out.Empty());
}

TEST_F(CanvasRenderTest, AMaskClipsWhatIsBelowIt)
{
    Canvas* canvas = MakeCanvas("canvas", {100, 100});
    Image* view = MakeImage("view", canvas->GetTransform(), {}, {40, 40}, {0, 0, 1, 1});
    view->GetGameObject().AddComponent<RectMask2D>();
    MakeImage("item", view->GetTransform(), {0, 30}, {20, 60}, {1, 0, 0, 1});
    MakeImage("after", canvas->GetTransform(), {0, 40}, {10, 10}, {0, 1, 0, 1});
    std::string error;
    auto backend = SdlRenderBackend::CreateOffscreen(100, 100, &error);
    ASSERT_TRUE(backend) << error;
    scenes.Render(*backend);
    const auto shot = backend->ReadPixels();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetPixel(50, 35), (Color32{255, 0, 0, 255})); // the item inside the view
    EXPECT_EQ(shot->GetPixel(50, 25).a, 0);                       // its part above the view is clipped
    EXPECT_EQ(shot->GetPixel(35, 50), (Color32{0, 0, 255, 255})); // the view itself
    EXPECT_EQ(shot->GetPixel(50, 10), (Color32{0, 255, 0, 255})); // a later sibling is not clipped
}

TEST(TextTest, RichTextColourTagsSplitTheSpans)
{
    struct Case {
        const char* text;
        std::vector<std::string> spans;
        std::vector<bool> coloured;
    };
    const Case cases[] = {
        {"plain", {"plain"}, {false}},
        {"a <color=#FF0000>red</color> b", {"a ", "red", " b"}, {false, true, false}},
        {"<color=#00FF0080>half</color>", {"half"}, {true}},
        {"<color=red>x<color=blue>y</color>z</color>", {"x", "y", "z"}, {true, true, true}},
        {"<color=nope>bad</color>", {"<color=nope>bad</color>"}, {false}},
        {"<color=#12>short", {"<color=#12>short"}, {false}},
    };
    for (const Case& c : cases) {
        const auto spans = Text::ParseRichText(c.text);
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i]) << c.text;
            EXPECT_EQ(spans[i].color.has_value(), c.coloured[i]) << c.text;
        }
    }
    const auto half = Text::ParseRichText("<color=#00FF0080>h</color>");
    EXPECT_NEAR(half[0].color->a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(half[0].color->g, 1.0f);
}

TEST_F(CanvasRenderTest, TextWrapsInItsRectangle)
{
    Canvas* canvas = MakeCanvas("canvas", {400, 400});
    auto* text = MakeRect("text", canvas->GetTransform(), {}, {120, 200})->GetGameObject().AddComponent<Text>();
    text->SetText("one two three four five six");
    text->SetFontSize(20);
    NullRenderBackend backend(400, 400);
    scenes.Render(backend);
    EXPECT_GT(text->LineCount(), 1u);
    EXPECT_LE(text->PreferredWidth(), 120.0f);
    const std::size_t wrapped = text->LineCount();
    text->SetWrap(false);
    scenes.Render(backend);
    EXPECT_EQ(text->LineCount(), 1u);
    text->SetText("one\ntwo");
    scenes.Render(backend);
    EXPECT_EQ(text->LineCount(), 2u);
    EXPECT_GE(wrapped, 3u);
}

// A text whose scale is tweened back and forth is set once a size: it
// draws the same inks when it comes back to a size, and each width gives
// the lines a text set afresh at that width gives.
TEST_F(CanvasRenderTest, TextIsSetOnceForEachSizeItComesBackTo)
{
    Canvas* canvas = MakeCanvas("canvas", {400, 400});
    RectTransform* rect = MakeRect("pulsed", canvas->GetTransform(), {}, {200, 200});
    auto* text = rect->GetGameObject().AddComponent<Text>();
    text->SetText("one two three four five six seven");
    text->SetFontSize(20);
    NullRenderBackend backend(400, 400);
    TextRasterizer& rasterizer = overlay.Text(); // the one the frames draw with
    const UiDrawContext context{400.0f, &rasterizer};
    const auto inks = [&] {
        scenes.Render(backend);
        DrawCommandList out;
        text->Collect(context, out);
        // Held, so that a texture made later can't take a compared one's address.
        std::vector<std::shared_ptr<const Texture2D>> drawn;
        for (const DrawCommand& command : out)
            drawn.push_back(command.texture);
        return drawn;
    };
    const auto small = inks();
    ASSERT_FALSE(small.empty());
    rect->SetLocalScale({1.5f, 1.5f, 1.0f});
    const auto large = inks();
    EXPECT_NE(large, small);
    for (int pulse = 0; pulse < 2; ++pulse) {
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        EXPECT_EQ(inks(), small) << "pulse " << pulse;
        rect->SetLocalScale({1.5f, 1.5f, 1.0f});
        EXPECT_EQ(inks(), large) << "pulse " << pulse;
    }
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    text->SetText("one two three four five six eight");
    const auto renewed = inks();
    EXPECT_NE(renewed, small) << "new words are set anew";
    EXPECT_EQ(inks(), renewed);
    // Another font: a layout kept from the first would draw the old glyphs.
    const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    rasterizer.SetFontPath(bold);
    const auto inBold = inks();
    EXPECT_NE(inBold, renewed) << "a text is set anew in another font";
    EXPECT_EQ(inks(), inBold);

    ExpectLinesAsAfresh(*text, {200.0f, 199.0f, 150.0f, 90.0f, 60.0f, 91.0f, 151.0f, 260.0f, 90.0f, 200.0f}, backend);
}

// A window shown pops its texts in through a scale, a new size a frame: the
// fonts opened for those sizes are let go as more come, so show after show
// in a long session holds a few files open, not one for every size passed
// through, and a size opened anew sets the same ink as before.
TEST_F(CanvasRenderTest, TextsScaledThroughManySizesKeepFewFontsOpen)
{
    Canvas* canvas = MakeCanvas("canvas", {400, 400});
    RectTransform* rect = MakeRect("popped", canvas->GetTransform(), {}, {300, 100});
    auto* text = rect->GetGameObject().AddComponent<Text>();
    text->SetText("Level complete");
    text->SetFontSize(20);
    NullRenderBackend backend(400, 400);
    TextRasterizer& rasterizer = overlay.Text();
    const auto before = rasterizer.Rasterize("Level complete", 20);
    ASSERT_TRUE(before);
    std::size_t most = 0;
    for (int show = 0; show < 2; ++show) {
        // From a fortieth of its size to five times it: 1 to 100 pixels high.
        for (int step = 1; step <= 200; ++step) {
            const float scale = static_cast<float>(step) / 40.0f;
            rect->SetLocalScale({scale, scale, 1.0f});
            scenes.Render(backend);
            most = std::max(most, rasterizer.FontsOpen());
        }
    }
    EXPECT_LE(most, TextRasterizer::FONTS_KEPT);
    const auto after = rasterizer.Rasterize("Level complete", 20);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Width(), before->Width());
    EXPECT_EQ(after->Pixels(), before->Pixels());
}

// A word wider than its line breaks between characters, so a long name or
// a pasted run of letters stays inside the rectangle; a character wider
// than the whole line stays whole. Set at a width reached by narrowing or
// widening, the lines are those of a text set afresh at it.
TEST_F(CanvasRenderTest, AWordWiderThanItsLineBreaksBetweenItsCharacters)
{
    Canvas* canvas = MakeCanvas("canvas", {400, 400});
    NullRenderBackend backend(400, 400);
    struct Case {
        const char* text;
        float width;
        std::size_t leastLines;
    };
    const Case cases[] = {
        {"Supercalifragilisticexpialidocious", 120.0f, 3},
        {"so Supercalifragilisticexpialidocious it is", 120.0f, 4},
        {"\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416", 100.0f, 3},
        {"<color=red>Supercali</color>fragilisticexpialidocious", 120.0f, 3},
        {"WWWW", 5.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* text = MakeRect("text", canvas->GetTransform(), {}, {c.width, 300})->GetGameObject().AddComponent<Text>();
        text->SetText(c.text);
        text->SetFontSize(20);
        scenes.Render(backend);
        EXPECT_GE(text->LineCount(), c.leastLines);
        if (c.width > 20.0f) {
            EXPECT_LE(text->PreferredWidth(), c.width);
        }
        text->GetGameObject().SetActive(false);
    }

    auto* text = MakeRect("narrowed", canvas->GetTransform(), {}, {200, 300})->GetGameObject().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("a Supercalifragilisticexpialidocious word");
    ExpectLinesAsAfresh(*text, {200.0f, 120.0f, 119.0f, 60.0f, 61.0f, 121.0f, 400.0f, 90.0f}, backend);
}

// A name or a message from outside may be one word of thousands of letters:
// breaking it into lines costs work in proportion to its length, not to its
// length times its lines, so it is set without a pause however long it is.
TEST_F(CanvasRenderTest, ALongWordIsBrokenInWorkInProportionToItsLength)
{
    Canvas* canvas = MakeCanvas("canvas", {400, 400});
    NullRenderBackend backend(400, 400);
    TextRasterizer& rasterizer = overlay.Text();
    const std::string cases[] = {"W", "\xE4\xB8\xAD" /* a letter the font lacks */, "\x80" /* not UTF-8 */};
    for (const std::string& letter : cases) {
        SCOPED_TRACE(letter);
        const auto work = [&](int letters) {
            std::string word;
            for (int i = 0; i < letters; ++i)
                word += letter;
            auto* text = MakeRect("text", canvas->GetTransform(), {}, {200, 300})->GetGameObject().AddComponent<Text>();
            text->SetFontSize(20);
            text->SetText(word);
            const std::size_t before = rasterizer.LaidOutBytes();
            scenes.Render(backend);
            const std::size_t bytes = rasterizer.LaidOutBytes() - before;
            EXPECT_GT(text->LineCount(), static_cast<std::size_t>(letters / 40));
            EXPECT_LE(text->PreferredWidth(), 200.0f);
            Object::Destroy(&text->GetGameObject());
            scenes.Render(backend);
            return static_cast<double>(bytes) / static_cast<double>(word.size());
        };
        const double shorter = work(1000);
        const double longer = work(8000);
        EXPECT_LT(longer, shorter * 1.5) << "bytes laid out per byte of the word";
    }
}

// A wrapping text scaled by a tween, as a popping bubble's is, keeps the line
// breaks it has at its own size: its words don't jump between lines as the
// whole-pixel size and the width it is drawn at move apart.
TEST_F(CanvasRenderTest, AScaledTextKeepsTheLineBreaksOfItsOwnSize)
{
    Canvas* canvas = MakeCanvas("canvas", {800, 400});
    RectTransform* rect = MakeRect("bubble", canvas->GetTransform(), {}, {300, 120});
    auto* text = rect->GetGameObject().AddComponent<Text>();
    text->SetText("Tap Play to start the level");
    text->SetFontSize(30);
    NullRenderBackend backend(800, 400);
    for (float width = 200.0f; width <= 420.0f; width += 5.0f) {
        SCOPED_TRACE(width);
        rect->SetSizeDelta({width, 120.0f});
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        scenes.Render(backend);
        const std::size_t ownLines = text->LineCount();
        std::vector<float> jumped;
        for (float scale = 0.3f; scale < 1.3f; scale += 0.01f) {
            rect->SetLocalScale({scale, scale, 1.0f});
            scenes.Render(backend);
            if (text->LineCount() != ownLines)
                jumped.push_back(scale);
        }
        EXPECT_EQ(jumped, std::vector<float>{}) << ownLines << " lines at its own size";
    }
}

// On a scaled canvas (a window of another size than the layout's) a wrapping
// text at rest breaks its lines at the size it is drawn at, so they fit its
// rectangle: broken at its unscaled size they could come out wider, glyph
// widths at whole-pixel sizes growing unlike the scale. (From 160 units
// every word fits a line of its own.)
TEST_F(CanvasRenderTest, AWrappedTextAtRestOnAScaledCanvasFitsItsRectangle)
{
    for (const Vector2 screen : {Vector2{800, 450}, Vector2{1920, 1080}, Vector2{2560, 1440}}) {
        SCOPED_TRACE(screen.x);
        Canvas* canvas = MakeCanvas("canvas", screen, {1280, 720});
        const float scale = canvas->ScaleFactor();
        RectTransform* rect = MakeRect("label", canvas->GetTransform(), {}, {300, 200});
        auto* text = rect->GetGameObject().AddComponent<Text>();
        text->SetText("Sweep the entrance hall and light the lamps in the garden room");
        NullRenderBackend backend(static_cast<int>(screen.x), static_cast<int>(screen.y));
        std::vector<float> overflowing;
        for (const int size : {18, 24, 30}) {
            text->SetFontSize(size);
            for (float width = 160.0f; width <= 420.0f; width += 3.0f) {
                rect->SetSizeDelta({width, 200.0f});
                scenes.Render(backend);
                if (text->PreferredWidth() > width * scale + 0.5f)
                    overflowing.push_back(width);
            }
        }
        EXPECT_EQ(overflowing, std::vector<float>{});
        canvas->GetGameObject().SetActive(false);
    }
}

// A text that does not wrap and is set to shrink takes the largest size, down
// to its least, at which its widest line fits its rectangle.
TEST_F(CanvasRenderTest, AShrinkingTextTakesTheLargestSizeThatFitsDownToItsLeast)
{
    Canvas* canvas = MakeCanvas("canvas", {800, 400});
    NullRenderBackend backend(800, 400);
    struct Case {
        const char* text;
        float width;
        bool wrap;
        int least;
        bool shrinks;
    };
    const Case cases[] = {
        {"Bring back the hall lights", 600.0f, false, 18, false}, // fits at its size
        {"Bring back the hall lights", 300.0f, false, 18, true},
        {"Die Lichter der Halle\nzurückbringen", 300.0f, false, 18, true}, // its widest line decides
        {"<color=#FF0000>Bring back</color> the hall lights", 300.0f, false, 18, true},
        {"Bring back the hall lights", 80.0f, false, 18, true}, // held at its least
        {"Bring back the hall lights", 300.0f, true, 18, false}, // a wrapping text breaks instead, its lines fitting
        {"Bring back the hall lights", 300.0f, false, 0, false}, // shrinking off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.width));
        // Tall enough for the wrapping text's two lines.
        const float height = c.wrap ? 100.0f : 60.0f;
        auto* text
            = MakeRect("title", canvas->GetTransform(), {}, {c.width, height})->GetGameObject().AddComponent<Text>();
        text->SetText(c.text);
        text->SetFontSize(32);
        text->SetWrap(c.wrap);
        text->SetMinFontSize(c.least);
        scenes.Render(backend);
        const int pixels = text->PixelHeight();
        if (!c.shrinks) {
            EXPECT_EQ(pixels, 32);
            continue;
        }
        ASSERT_LT(pixels, 32);
        ASSERT_GE(pixels, c.least);
        if (pixels == c.least && text->PreferredWidth() > c.width)
            continue; // as small as it may be
        EXPECT_LE(text->PreferredWidth(), c.width);
        // One pixel larger would not fit: the size is the largest.
        text->SetMinFontSize(0);
        text->SetFontSize(pixels + 1);
        scenes.Render(backend);
        EXPECT_GT(text->PreferredWidth(), c.width);
        text->GetGameObject().SetActive(false);
    }
    // The least holds where nothing fits.
    auto* tiny = MakeRect("tiny", canvas->GetTransform(), {}, {80, 60})->GetGameObject().AddComponent<Text>();
    tiny->SetText("Bring back the hall lights");
    tiny->SetWrap(false);
    tiny->SetMinFontSize(18);
    scenes.Render(backend);
    EXPECT_EQ(tiny->PixelHeight(), 18);
    tiny->SetMinFontSize(22);
    scenes.Render(backend);
    EXPECT_EQ(tiny->PixelHeight(), 22) << "a new least is taken at once";
}

// A wrapping text set to shrink takes the largest size, down to its least,
// at which its lines fit its rectangle's height; too long even at its least,
// it draws only the first lines that fit, inside the rectangle.
TEST_F(CanvasRenderTest, AShrinkingWrappedTextFitsItsLinesToItsHeight)
{
    Canvas* canvas = MakeCanvas("canvas", {800, 400});
    NullRenderBackend backend(800, 400);
    TextRasterizer& rasterizer = overlay.Text();
    const auto linesHeight = [&rasterizer](const Text& text) {
        return static_cast<float>(text.LineCount()) * static_cast<float>(rasterizer.LineSkip(text.PixelHeight()));
    };
    const std::string chores = "Sweep the entrance hall and light the lamps in the garden room";
    struct Case {
        std::string text;
        float width;
        float height;
        bool shrinks;
    };
    const Case cases[] = {
        {"Sweep the entrance hall", 600.0f, 60.0f, false}, // one line
        {chores, 300.0f, 200.0f, false}, // its lines fit at its size
        {chores, 300.0f, 60.0f, true},
        {"Sweep the hall\nlight the lamps\nopen the garden room", 600.0f, 60.0f, true}, // its breaks decide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.height));
        auto* text
            = MakeRect("task", canvas->GetTransform(), {}, {c.width, c.height})->GetGameObject().AddComponent<Text>();
        text->SetText(c.text);
        text->SetFontSize(32);
        text->SetMinFontSize(12);
        scenes.Render(backend);
        const int pixels = text->PixelHeight();
        EXPECT_LE(linesHeight(*text), c.height);
        if (!c.shrinks) {
            EXPECT_EQ(pixels, 32);
        } else {
            ASSERT_LT(pixels, 32);
            ASSERT_GT(pixels, 12);
            // One pixel larger would not fit: the size is the largest.
            text->SetMinFontSize(0);
            text->SetFontSize(pixels + 1);
            scenes.Render(backend);
            EXPECT_GT(linesHeight(*text), c.height);
        }
        text->GetGameObject().SetActive(false);
    }

    // Thousands of letters at the least: the lines drawn are those that fit, from the first.
    RectTransform* rect = MakeRect("name", canvas->GetTransform(), {}, {300, 60});
    auto* text = rect->GetGameObject().AddComponent<Text>();
    text->SetText(std::string(3000, 'W'));
    text->SetFontSize(32);
    text->SetMinFontSize(12);
    scenes.Render(backend);
    EXPECT_EQ(text->PixelHeight(), 12);
    const int skip = rasterizer.LineSkip(12);
    const UiDrawContext context{400.0f, &rasterizer};
    DrawCommandList out;
    text->Collect(context, out);
    ASSERT_GT(text->LineCount(), static_cast<std::size_t>(60 / skip));
    EXPECT_EQ(out.Size(), static_cast<std::size_t>(60 / skip)) << "one piece a line";
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const float top = context.ToScreen(corners[2]).y; // screen rows run down
    const float bottom = context.ToScreen(corners[0]).y;
    for (const DrawCommand& command : out)
        for (const Vector2& corner : command.corners) {
            EXPECT_GE(corner.y, top - 0.5f);
            EXPECT_LE(corner.y, bottom + 0.5f);
        }
}

// The drawing walks look some classes up by a mark instead of a cast: a
// marked class finds every subclass, a subclass only itself.
TEST_F(CanvasRenderTest, LookupsByMarkFindSubclassesAndNotTheirSiblings)
{
    Canvas* canvas = MakeCanvas("canvas", {100, 100}, {100, 100}, 0.5f);
    auto* object = GameObject::CreateWith<RectTransform>("graphics", &canvas->GetTransform());
    auto* text = object->AddComponent<Text>();
    auto* image = object->AddComponent<Image>();
    const GameObject& seen = *object;
    EXPECT_EQ(seen.GetComponent<Graphic>(), text);
    EXPECT_EQ(seen.GetComponent<Image>(), image);
    EXPECT_EQ(seen.GetComponent<const Text>(), text);
    EXPECT_EQ(seen.GetComponents<Graphic>(), (std::vector<Graphic*>{text, image}));
    EXPECT_EQ(seen.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(seen.GetComponentInParent<Canvas>(), canvas);
    EXPECT_EQ(image->GetComponent<RectMask2D>(), nullptr);
    auto* mask = object->AddComponent<RectMask2D>();
    EXPECT_EQ(image->GetComponent<RectMask2D>(), mask);
    EXPECT_EQ(seen.GetComponent<Graphic>(), text);
}

// A wrapping text cut to its box's height keeps the lines it shows at rest
// while its canvas is scaled by a tween (a window's show): a box exactly some
// lines high at the least size does not lose its last line on some frames.
TEST_F(CanvasRenderTest, ACutWrappedTextKeepsItsLinesWhileScaled)
{
    Canvas* canvas = MakeCanvas("canvas", {800, 400}, {1280, 720});
    NullRenderBackend backend(800, 400);
    const UiDrawContext context{400.0f, &overlay.Text()};
    for (const float height : {32.0f, 48.0f, 64.0f, 50.0f}) { // 2, 3, 4 lines exactly; and not
        SCOPED_TRACE(height);
        RectTransform* rect = MakeRect("name", canvas->GetTransform(), {}, {300, height});
        auto* text = rect->GetGameObject().AddComponent<Text>();
        text->SetText(std::string(300, 'W'));
        text->SetFontSize(32);
        text->SetMinFontSize(12);
        scenes.Render(backend);
        DrawCommandList atRest;
        text->Collect(context, atRest);
        std::vector<float> changed;
        for (float scale = 0.5f; scale <= 1.2f; scale += 0.013f) {
            rect->SetLocalScale({scale, scale, 1.0f});
            scenes.Render(backend);
            DrawCommandList out;
            text->Collect(context, out);
            if (out.Size() != atRest.Size())
                changed.push_back(scale);
        }
        EXPECT_EQ(changed, std::vector<float>{}) << atRest.Size() << " lines at rest";
        text->GetGameObject().SetActive(false);
    }
}

} // namespace

} // namespace CanvasRenderTests
