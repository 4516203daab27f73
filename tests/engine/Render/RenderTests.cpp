#include "Render/DrawCommand.h"
#include "Render/FrameRecorder.h"
#include "Render/LineRenderer.h"
#include "Render/NullRenderBackend.h"
#include "Render/RectClip.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/SortingGroup.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Render/TextRasterizer.h"
#include "Render/TextRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/SdlAllocationLimit.h"
#include "Support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace RenderTests {

namespace {

using namespace Engine;

std::shared_ptr<const Sprite> SolidSprite(Color32 pixel, int size = 100)
{
    auto texture = std::make_shared<Texture2D>("solid", size, size);
    texture->Fill(pixel);
    return std::make_shared<Sprite>(texture);
}

// A change to a drawn scene, named for a failure's message.
struct FrameChange {
    const char* change;
    std::function<void()> apply;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Reset(); }
    void TearDown() override { SceneManager::Reset(); }

    // A camera of half-height 5 over a 100 x 100 target: 10 pixels a unit,
    // world (0, 0) at pixel (50, 50).
    SceneCamera* MakeCamera(const char* name = "Main Camera", float depth = 0.0f)
    {
        auto* camera = GameObject::Create(name)->AddComponent<SceneCamera>();
        camera->SetOrthographicSize(5.0f);
        camera->SetBackgroundColor(Color::Black());
        camera->SetDepth(depth);
        return camera;
    }
    SpriteRenderer* MakeSprite(const char* name, Color32 pixel, Vector3 position, int order = 0,
        Transform* parent = nullptr)
    {
        auto* object = GameObject::Create(name, parent);
        object->GetTransform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SolidSprite(pixel));
        renderer->SetSortingOrder(order);
        return renderer;
    }
    std::shared_ptr<Texture2D> Shoot(int w = 100, int h = 100)
    {
        std::string error;
        auto backend = SdlRenderBackend::CreateOffscreen(w, h, &error);
        EXPECT_TRUE(backend) << error;
        if (!backend)
            return nullptr;
        SceneRenderer renderer;
        renderer.Render(*backend);
        return backend->ReadPixels();
    }
    // Whether the backend holds the pixels a fresh frame of the scene draws.
    bool HoldsAFreshFrame(SdlRenderBackend& backend, int w = 100, int h = 100)
    {
        auto held = backend.ReadPixels();
        auto fresh = Shoot(w, h);
        return held && fresh && held->Pixels() == fresh->Pixels();
    }
    // Each change made in turn and a frame drawn after it, which must hold a
    // fresh frame's pixels.
    template <std::size_t N>
    void ExpectEachChangeDrawnAsFresh(SceneRenderer& renderer, SdlRenderBackend& backend,
        const FrameChange (&changes)[N], int w = 100, int h = 100)
    {
        for (const FrameChange& c : changes) {
            c.apply();
            renderer.Render(backend);
            EXPECT_TRUE(HoldsAFreshFrame(backend, w, h)) << c.change;
        }
    }
};

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};

TEST_F(RenderTest, CameraMapsWorldToPixelsAndBack)
{
    SceneCamera* camera = MakeCamera();
    camera->GetTransform().SetPosition({2.0f, 1.0f, -10.0f});
    camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    const Vector2 size{200.0f, 100.0f};
    const Vector2 screen = camera->WorldToScreenPoint({3.0f, 0.0f, 0.0f}, size);
    EXPECT_FLOAT_EQ(screen.x, 150.0f + 10.0f);
    EXPECT_FLOAT_EQ(screen.y, 50.0f + 10.0f);
    const Vector3 world = camera->ScreenToWorldPoint(screen, size);
    EXPECT_FLOAT_EQ(world.x, 3.0f);
    EXPECT_FLOAT_EQ(world.y, 0.0f);
    EXPECT_FLOAT_EQ(camera->Aspect(size), 1.0f);
}

TEST_F(RenderTest, SpriteLandsOnThePixelsItsCameraMaps)
{
    MakeCamera();
    // One unit square at world (1, 1): pixels x 55..64, y 35..44.
    MakeSprite("red", RED, {1.0f, 1.0f, 0.0f});
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetPixel(55, 35), RED);
    EXPECT_EQ(shot->GetPixel(64, 44), RED);
    EXPECT_EQ(shot->GetPixel(54, 40), BLACK);
    EXPECT_EQ(shot->GetPixel(65, 40), BLACK);
    EXPECT_EQ(shot->GetPixel(60, 34), BLACK);
    EXPECT_EQ(shot->GetPixel(60, 45), BLACK);
    EXPECT_EQ(shot->GetPixel(50, 50), BLACK);
}

TEST_F(RenderTest, HigherOrderWinsAnOverlapWhateverTheHierarchyOrder)
{
    MakeCamera();
    MakeSprite("blue on top", BLUE, {0.0f, 0.0f, 0.0f}, 2);
    MakeSprite("red below", RED, {0.5f, 0.0f, 0.0f}, 1);
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetPixel(52, 50), BLUE); // overlap
    EXPECT_EQ(shot->GetPixel(58, 50), RED);  // red alone
}

TEST_F(RenderTest, TintMultipliesAndAlphaBlends)
{
    MakeCamera()->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    auto* tinted = MakeSprite("tinted", Color32{255, 255, 255, 255}, {-2.0f, 0.0f, 0.0f});
    tinted->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    auto* half = MakeSprite("half", RED, {2.0f, 0.0f, 0.0f});
    half->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    const Color32 t = shot->GetPixel(30, 50);
    EXPECT_EQ(t.r, 255);
    EXPECT_NEAR(t.g, 128, 1);
    EXPECT_EQ(t.b, 0);
    const Color32 h = shot->GetPixel(70, 50);
    EXPECT_NEAR(h.r, 128, 1);
    EXPECT_EQ(h.g, 0);
    EXPECT_NEAR(h.b, 127, 1);
}

TEST_F(RenderTest, FlipMirrorsTheSpriteAroundItsPosition)
{
    MakeCamera();
    auto texture = std::make_shared<Texture2D>("halves", 100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            texture->SetPixel(x, y, x < 50 ? RED : BLUE);
    auto* renderer = GameObject::Create("halves")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::make_shared<Sprite>(texture));
    auto plain = Shoot();
    renderer->SetFlipX(true);
    auto flipped = Shoot();
    ASSERT_TRUE(plain && flipped);
    EXPECT_EQ(plain->GetPixel(47, 50), RED);
    EXPECT_EQ(plain->GetPixel(53, 50), BLUE);
    EXPECT_EQ(flipped->GetPixel(47, 50), BLUE);
    EXPECT_EQ(flipped->GetPixel(53, 50), RED);
}

TEST_F(RenderTest, OneSceneGivesByteIdenticalPngsTwice)
{
    MakeCamera();
    MakeSprite("a", RED, {0.0f, 0.0f, 0.0f})->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    MakeSprite("b", BLUE, {1.5f, -1.0f, 0.0f})->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-4.0f, -4.0f, 0.0f}, {4.0f, 4.0f, 0.0f}});
    auto* text = GameObject::Create("text")->AddComponent<TextRenderer>();
    text->SetText("Quillmere");
    text->SetCharacterSize(1.0f);
    TestSupport::TempDir dir;
    std::string bytes[2];
    for (int i = 0; i < 2; ++i) {
        auto shot = Shoot(160, 120);
        ASSERT_TRUE(shot);
        const std::string path = (dir.Path() / ("shot" + std::to_string(i) + ".png")).string();
        std::string error;
        ASSERT_TRUE(shot->SavePng(path, &error)) << error;
        std::ifstream in(path, std::ios::binary);
        bytes[i].assign(std::istreambuf_iterator<char>(in), {});
        auto loaded = Texture2D::LoadPng(path, &error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(loaded->Pixels(), shot->Pixels());
    }
    EXPECT_FALSE(bytes[0].empty());
    EXPECT_EQ(bytes[0], bytes[1]);
}

TEST_F(RenderTest, TextDrawsInkInItsColour)
{
    MakeCamera();
    auto* text = GameObject::Create("label")->AddComponent<TextRenderer>();
    text->SetText("WW");
    text->SetCharacterSize(3.0f);
    text->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    auto shot = Shoot();
    ASSERT_TRUE(shot);
    int green = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 20; x < 80; ++x)
            green += shot->GetPixel(x, y).g > 200 && shot->GetPixel(x, y).r < 50;
    EXPECT_GT(green, 50);
    EXPECT_EQ(shot->GetPixel(2, 2), BLACK);
}

TEST_F(RenderTest, NamedTargetGetsOnlyItsCamerasDraws)
{
    SceneCamera* main = MakeCamera("main");
    main->SetCullingMask(1u << 0);
    SceneCamera* mask = MakeCamera("mask", 1.0f);
    mask->SetTargetTexture("MaskRT");
    mask->SetCullingMask(1u << 5);
    mask->SetBackgroundColor(Color::Clear());
    MakeSprite("board", RED, {0.0f, 0.0f, 0.0f});
    MakeSprite("hole", BLUE, {2.0f, 0.0f, 0.0f})->SetRenderingLayer(5);
    auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
    ASSERT_TRUE(backend);
    SceneRenderer renderer;
    renderer.Render(*backend);
    auto screen = backend->ReadPixels();
    auto target = backend->ReadPixels("MaskRT");
    ASSERT_TRUE(screen && target);
    EXPECT_EQ(screen->GetPixel(50, 50), RED);
    EXPECT_EQ(screen->GetPixel(70, 50), BLACK);
    EXPECT_EQ(target->GetPixel(70, 50), BLUE);
    EXPECT_EQ(target->GetPixel(50, 50).a, 0);
    EXPECT_FALSE(backend->ReadPixels("nope"));
}

// A renderer and backend kept from frame to frame, as the game's window
// draws: a frame like the one before is left alone, any change is drawn,
// and what the backend holds is always what a fresh frame would draw.
TEST_F(RenderTest, AnUnchangedFrameIsLeftAloneAndAnyChangeIsDrawn)
{
    SceneCamera* camera = MakeCamera();
    auto texture = std::make_shared<Texture2D>("edited", 100, 100);
    texture->Fill(RED);
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(std::make_shared<Sprite>(texture));
    auto* text = GameObject::Create("text")->AddComponent<TextRenderer>();
    text->SetText("ab");
    text->SetCharacterSize(1.0f);
    text->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
    ASSERT_TRUE(backend);
    SceneRenderer renderer;
    // Whether the frame reached the backend.
    auto frameBy = [&](SceneRenderer& by) {
        const std::uint64_t before = backend->KeptFrame();
        by.Render(*backend);
        return backend->KeptFrame() != before;
    };
    auto frame = [&] { return frameBy(renderer); };
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame()); // the first one recorded
    EXPECT_FALSE(frame());
    EXPECT_FALSE(frame());
    EXPECT_TRUE(HoldsAFreshFrame(*backend));

    const FrameChange changes[] = {
        {"moved", [&] { sprite->GetTransform().SetPosition({1.0f, 0.0f, 0.0f}); }},
        {"tinted", [&] { sprite->SetColor({1.0f, 1.0f, 1.0f, 0.5f}); }},
        {"texture edited in place", [&] { texture->SetPixel(50, 50, BLUE); }},
        {"text changed", [&] { text->SetText("abc"); }},
        {"hidden", [&] { sprite->GetGameObject().SetActive(false); }},
        {"camera backdrop", [&] { camera->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f}); }},
    };
    for (const auto& c : changes) {
        c.apply();
        EXPECT_TRUE(frame()) << c.change;
        EXPECT_TRUE(HoldsAFreshFrame(*backend)) << c.change;
        EXPECT_FALSE(frame()) << c.change;
        EXPECT_TRUE(HoldsAFreshFrame(*backend)) << c.change;
    }

    backend->ForgetKeptFrame();
    EXPECT_TRUE(frame()) << "a window that lost its pixels";
    EXPECT_TRUE(frame()) << "recorded again";
    EXPECT_FALSE(frame());
    backend->CaptureNextFrame();
    EXPECT_TRUE(frame()) << "a capture asked for";
    ASSERT_TRUE(backend->TakeCapture());
    EXPECT_TRUE(HoldsAFreshFrame(*backend));
    SceneRenderer other;
    EXPECT_TRUE(frameBy(other)) << "another renderer does not know what the backend holds";
}

// A patterned texture: a sampling or clipping fault shows in its pixels.
// A draw of the rectangle at x, y: a fill, or a copy of the texture's
// source where given.
DrawCommand QuadAt(float x, float y, float w, float h, std::shared_ptr<const Texture2D> texture = nullptr,
    RectInt source = {})
{
    DrawCommand command;
    command.texture = std::move(texture);
    command.source = source;
    command.corners[0] = {x, y};
    command.corners[1] = {x + w, y};
    command.corners[2] = {x + w, y + h};
    command.corners[3] = {x, y + h};
    return command;
}

std::shared_ptr<Texture2D> Pattern(const char* name, int w, int h, std::uint8_t seed)
{
    auto texture = std::make_shared<Texture2D>(name, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 37 + seed), static_cast<std::uint8_t>(y * 53 + seed),
                                     static_cast<std::uint8_t>((x ^ y) * 29), static_cast<std::uint8_t>(128 + (x + y) % 2 * 127)});
    return texture;
}

// A frame that changed in a few places is drawn again there alone, and the
// target then holds what a whole fresh frame draws: over stretched, tiled,
// turned and flipped pictures, each cut by the redrawn parts.
TEST_F(RenderTest, AFrameChangedInPartsIsRedrawnThereToTheFreshFramesPixels)
{
    MakeCamera(); // 20 pixels a unit over 200 x 200
    const auto place = [](const char* name, std::shared_ptr<Texture2D> texture, Vector3 at, Vector3 scale, int order) {
        auto* renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::make_shared<Sprite>(std::move(texture)));
        renderer->GetTransform().SetPosition(at);
        renderer->GetTransform().SetLocalScale(scale);
        renderer->SetSortingOrder(order);
        return renderer;
    };
    // 0.37 x 0.23 units stretched over the whole target.
    place("backdrop", Pattern("backdrop", 37, 23, 1), {}, {27.1f, 43.5f, 1.0f}, 0);
    // Abutting tiles scaled from 16 to 40 pixels, and small ones to 18.
    std::vector<SpriteRenderer*> tiles;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            tiles.push_back(place("tile", Pattern("tile", 16, 16, static_cast<std::uint8_t>(row * 5 + col)),
                {-4.0f + 2.0f * col, -4.0f + 2.0f * row, 0.0f}, {12.5f, 12.5f, 1.0f}, 1));
    auto* small = place("small", Pattern("small", 10, 10, 7), {-2.3f, 1.1f, 0.0f}, {9.0f, 9.0f, 1.0f}, 2);
    auto* turned = place("turned", Pattern("turned", 30, 20, 9), {1.5f, -1.2f, 0.0f}, {10.0f, 10.0f, 1.0f}, 2);
    turned->GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    auto* flipped = place("flipped", Pattern("flipped", 20, 40, 11), {3.1f, 2.6f, 0.0f}, {9.0f, 9.0f, 1.0f}, 2);
    flipped->SetFlipX(true);
    auto* quarter = place("quarter", Pattern("quarter", 24, 16, 15), {-1.0f, -2.9f, 0.0f}, {12.0f, 12.0f, 1.0f}, 2);
    quarter->GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    auto* tinyFlipped = place("tiny flipped", Pattern("tiny flipped", 10, 10, 17), {2.8f, -3.0f, 0.0f}, {8.0f, 8.0f, 1.0f}, 2);
    tinyFlipped->SetFlipY(true);
    // Drawn at its own size: whatever it crosses is cut by its redrawn part.
    auto* dot = place("dot", Pattern("dot", 6, 6, 13), {-2.2f, 1.0f, 0.0f}, {5.0f, 5.0f, 1.0f}, 3);

    auto backend = SdlRenderBackend::CreateOffscreen(200, 200);
    ASSERT_TRUE(backend);
    SceneRenderer renderer;
    renderer.Render(*backend);
    renderer.Render(*backend);
    ASSERT_TRUE(HoldsAFreshFrame(*backend, 200, 200));

    const FrameChange changes[] = {
        {"a dot moved inside a small stretched picture", [&] { dot->GetTransform().SetPosition({-2.15f, 1.05f, 0.0f}); }},
        {"a dot moved onto a turned picture's corner", [&] { dot->GetTransform().SetPosition({1.9f, -0.1f, 0.0f}); }},
        {"a dot moved onto a flipped picture", [&] { dot->GetTransform().SetPosition({3.0f, 2.3f, 0.0f}); }},
        {"a dot moved onto a quarter-turned picture", [&] { dot->GetTransform().SetPosition({-1.3f, -2.5f, 0.0f}); }},
        {"a dot moved onto a small flipped picture", [&] { dot->GetTransform().SetPosition({2.85f, -2.95f, 0.0f}); }},
        {"a small picture moved across a tile edge", [&] { small->GetTransform().SetPosition({-1.05f, 1.15f, 0.0f}); }},
        {"a turned picture turned further", [&] { turned->GetTransform().SetEulerAngles({0.0f, 0.0f, 41.0f}); }},
        {"a tile scaled up", [&] { tiles[12]->GetTransform().SetLocalScale({13.4f, 13.4f, 1.0f}); }},
        {"a flipped picture tinted", [&] { flipped->SetColor({1.0f, 0.5f, 0.5f, 0.8f}); }},
        {"two far corners at once",
            [&] {
                tiles[0]->SetColor({0.5f, 1.0f, 1.0f, 1.0f});
                tiles[24]->GetTransform().SetPosition({4.3f, 4.1f, 0.0f});
            }},
        {"a picture hidden", [&] { small->GetGameObject().SetActive(false); }},
        {"a picture shown again", [&] { small->GetGameObject().SetActive(true); }},
        {"the turned picture moved off the target", [&] { turned->GetTransform().SetPosition({20.0f, 0.0f, 0.0f}); }},
    };
    ExpectEachChangeDrawnAsFresh(renderer, *backend, changes, 200, 200);
}

// The parts of a kept frame to draw again: the changed draws' footprints,
// apart while apart, widened over what they cut that a clip would draw
// otherwise; text or nothing known of a draw's extent means the whole frame.
TEST(FrameDamageTest, ChangedDrawsWidenedOverWhatTheyCut)
{
    auto backend = SdlRenderBackend::CreateOffscreen(200, 200);
    ASSERT_TRUE(backend);
    const auto texture = Pattern("picture", 8, 8, 3);
    const auto fill = [](float x, float y, float w, float h) {
        DrawCommand command;
        command.corners[0] = {x, y};
        command.corners[1] = {x + w, y};
        command.corners[2] = {x + w, y + h};
        command.corners[3] = {x, y + h};
        return command;
    };
    const auto copy = [&](float x, float y, float w, float h) {
        DrawCommand command = fill(x, y, w, h);
        command.texture = texture;
        command.source = {0, 0, 8, 8};
        return command;
    };
    const auto turnedCopy = [&](float cx, float cy, float half) {
        DrawCommand command = copy(0, 0, 0, 0);
        command.corners[0] = {cx, cy - half};
        command.corners[1] = {cx + half, cy};
        command.corners[2] = {cx, cy + half};
        command.corners[3] = {cx - half, cy};
        return command;
    };
    const auto flippedCopy = [&](float x, float y, float w, float h) {
        DrawCommand command = copy(x, y, w, h);
        std::swap(command.corners[0], command.corners[1]);
        std::swap(command.corners[2], command.corners[3]);
        return command;
    };
    const auto text = [](const char* what) {
        DrawCommand command;
        command.kind = EDrawKind::Text;
        command.text = what;
        command.pixelHeight = 12.0f;
        command.corners[0] = {50.0f, 50.0f};
        return command;
    };
    using Draws = std::vector<DrawCommand>;
    const auto contains = [](const RectInt& outer, const RectInt& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width
            && outer.y + outer.height >= inner.y + inner.height;
    };
    const struct {
        const char* what;
        Draws before;
        Draws now;
        bool known;
        std::vector<RectInt> within; // each rectangle found holds one of these, in order
        long maxArea;
    } cases[] = {
        {"nothing changed", {fill(10, 10, 5, 5)}, {fill(10, 10, 5, 5)}, true, {}, 0},
        {"a fill moved apart from where it was", {fill(10, 10, 5, 5)}, {fill(30, 10, 5, 5)}, true,
            {{10, 10, 5, 5}, {30, 10, 5, 5}}, 2 * 7 * 7},
        // On a screen in memory every upright copy is sampled from its whole
        // rectangle, so a clip only cuts it.
        {"a fill moved over a small stretched copy, which is cut", {copy(0, 0, 20, 20), fill(5, 5, 3, 3)},
            {copy(0, 0, 20, 20), fill(6, 5, 3, 3)}, true, {{5, 5, 4, 3}}, 6 * 5},
        {"a fill moved over a large stretched copy, which is cut", {copy(0, 0, 200, 200), fill(50, 50, 4, 4)},
            {copy(0, 0, 200, 200), fill(51, 50, 4, 4)}, true, {{50, 50, 5, 4}}, 7 * 6},
        // Turned or flipped, a copy is made whole apart, then copied 1:1.
        {"a fill moved over a turned copy, which is cut", {turnedCopy(100, 100, 30), fill(100, 71, 4, 4)},
            {turnedCopy(100, 100, 30), fill(101, 71, 4, 4)}, true, {{100, 71, 5, 4}}, 7 * 6},
        {"a fill moved over a small flipped copy, which is cut", {flippedCopy(0, 0, 20, 20), fill(5, 5, 3, 3)},
            {flippedCopy(0, 0, 20, 20), fill(6, 5, 3, 3)}, true, {{5, 5, 4, 3}}, 6 * 5},
        {"a fill added", {fill(10, 10, 5, 5)}, {fill(10, 10, 5, 5), fill(150, 150, 10, 10)}, true,
            {{150, 150, 10, 10}}, 12 * 12},
        {"text changed", {text("ab")}, {text("abc")}, false, {}, 0},
    };
    for (const auto& c : cases) {
        FrameRecorder recorder;
        for (const Draws* draws : {&c.before, &c.now}) {
            recorder.Begin(*backend);
            recorder.Clear(Color::Black(), {0, 0, 200, 200});
            for (const DrawCommand& command : *draws)
                recorder.Draw(command);
        }
        std::vector<RectInt> damage;
        ASSERT_EQ(recorder.Damage(*backend, damage), c.known) << c.what;
        if (!c.known)
            continue;
        ASSERT_EQ(damage.size(), c.within.size()) << c.what;
        long area = 0;
        for (std::size_t i = 0; i < damage.size(); ++i) {
            const bool holds = std::any_of(damage.begin(), damage.end(), [&](const RectInt& r) { return contains(r, c.within[i]); });
            EXPECT_TRUE(holds) << c.what << ": nothing holds the draw at " << c.within[i].x << "," << c.within[i].y;
            area += static_cast<long>(damage[i].width) * damage[i].height;
        }
        EXPECT_LE(area, c.maxArea) << c.what;
    }

    // Past a few dozen rectangles the bounds of them all are drawn again.
    FrameRecorder recorder;
    for (int frame = 0; frame < 2; ++frame) {
        recorder.Begin(*backend);
        recorder.Clear(Color::Black(), {0, 0, 200, 200});
        for (int i = 0; i < 40; ++i)
            recorder.Draw(fill(static_cast<float>(i % 8 * 24 + frame), static_cast<float>(i / 8 * 24), 3, 3));
    }
    std::vector<RectInt> damage;
    ASSERT_TRUE(recorder.Damage(*backend, damage));
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_TRUE(contains(damage[0], {0, 0, 172, 100}));
}

// Frames of several cameras on the screen: a draw that came under one and a
// draw that went under the next are the change, not every draw between
// them; a viewport that changed makes the draws it cuts the change.
TEST(FrameDamageTest, OnlyStepsNotSharedInOrderAreTheChange)
{
    auto backend = SdlRenderBackend::CreateOffscreen(200, 200);
    ASSERT_TRUE(backend);
    const auto fill = [](float x, float y) { return QuadAt(x, y, 4, 4); };
    const RectInt screen{0, 0, 200, 200};
    // Camera one: a row of fills; camera two (no clear), under a viewport:
    // another row; an overlay on the whole screen: one fill.
    struct Frame {
        std::vector<DrawCommand> first;
        RectInt secondViewport;
        std::vector<DrawCommand> second;
    };
    const auto row = [&](float y, int count, int skip = -1) {
        std::vector<DrawCommand> draws;
        for (int i = 0; i < count; ++i)
            if (i != skip)
                draws.push_back(fill(static_cast<float>(10 + 12 * i), y));
        return draws;
    };
    const auto record = [&](FrameRecorder& recorder, const Frame& frame) {
        recorder.Begin(*backend);
        recorder.SetTarget({});
        recorder.Clear(Color::Black(), screen);
        recorder.SetViewport(screen);
        for (const DrawCommand& command : frame.first)
            recorder.Draw(command);
        recorder.SetTarget({});
        recorder.SetViewport(frame.secondViewport);
        for (const DrawCommand& command : frame.second)
            recorder.Draw(command);
        recorder.SetTarget({});
        recorder.SetViewport(screen);
        recorder.Draw(fill(180, 180));
    };
    const RectInt lower{0, 100, 200, 100};
    const auto withExtra = [&](std::vector<DrawCommand> draws, float x, float y) {
        draws.push_back(fill(x, y));
        return draws;
    };
    const struct {
        const char* what;
        Frame before;
        Frame now;
        std::vector<RectInt> within; // each holds one rectangle found
        long maxArea;
    } cases[] = {
        {"a draw came under the first camera and one went under the second",
            {row(20, 12), lower, row(150, 12)}, {withExtra(row(20, 12), 100, 60), lower, row(150, 12, 5)},
            {{100, 60, 4, 4}, {70, 150, 4, 4}}, 2 * 6 * 6},
        {"one draw moved in each row", {row(20, 12), lower, row(150, 12)},
            {[&] { auto r = row(20, 12); r[3] = fill(47, 21); return r; }(), lower,
                [&] { auto r = row(150, 12); r[8] = fill(106, 152); return r; }()},
            {{46, 20, 5, 5}, {106, 150, 4, 6}}, 2 * 7 * 8},
        {"a draw came before one on the screen's edge whose zero changed its sign",
            {[&] { auto r = row(20, 12); r.insert(r.begin(), fill(-0.0f, 60)); return r; }(), lower, row(150, 12)},
            {[&] {
                 auto r = row(20, 12);
                 r.insert(r.begin(), fill(0.0f, 60));
                 r.insert(r.begin(), fill(100, 60));
                 return r;
             }(),
                lower, row(150, 12)},
            {{100, 60, 4, 4}}, 6 * 6},
        {"the second camera's viewport grew over its draws", {row(20, 12), lower, row(150, 12)},
            {row(20, 12), {0, 90, 200, 110}, row(150, 12)}, [] {
                std::vector<RectInt> each;
                for (int i = 0; i < 12; ++i)
                    each.push_back({10 + 12 * i, 150, 4, 4});
                return each;
            }(), 12 * 6 * 6},
    };
    for (const auto& c : cases) {
        FrameRecorder recorder;
        record(recorder, c.before);
        record(recorder, c.now);
        std::vector<RectInt> damage;
        ASSERT_TRUE(recorder.Damage(*backend, damage)) << c.what;
        ASSERT_EQ(damage.size(), c.within.size()) << c.what;
        long area = 0;
        for (const RectInt& inner : c.within) {
            const bool holds = std::any_of(damage.begin(), damage.end(), [&](const RectInt& r) {
                return r.x <= inner.x && r.y <= inner.y && r.x + r.width >= inner.x + inner.width
                    && r.y + r.height >= inner.y + inner.height;
            });
            EXPECT_TRUE(holds) << c.what << ": nothing holds " << inner.x << "," << inner.y;
        }
        for (const RectInt& r : damage)
            area += static_cast<long>(r.width) * r.height;
        EXPECT_LE(area, c.maxArea) << c.what;
    }
}

// The records are reused frame to frame: a step now a clear or a viewport
// where an older frame drew is found again in order after a draw that went,
// whatever that older draw was.
TEST(FrameDamageTest, AStepTakingTheSlotOfAnOlderDrawIsFoundAgainInOrder)
{
    auto backend = SdlRenderBackend::CreateOffscreen(200, 200);
    ASSERT_TRUE(backend);
    const auto texture = Pattern("picture", 8, 8, 3);
    const RectInt screen{0, 0, 200, 200};
    const RectInt lower{0, 100, 200, 100};
    enum class EKind { Draw, Clear, Viewport };
    struct Step {
        EKind kind;
        float x;
    };
    const auto record = [&](FrameRecorder& recorder, const std::vector<Step>& steps) {
        recorder.Begin(*backend);
        recorder.Clear(Color::Black(), screen);
        for (const Step& step : steps) {
            if (step.kind == EKind::Draw)
                recorder.Draw(QuadAt(step.x, 20.0f, 8, 8, texture, {0, 0, 8, 8}));
            else if (step.kind == EKind::Clear)
                recorder.Clear(Color::White(), lower);
            else
                recorder.SetViewport(lower);
        }
    };
    const std::vector<Step> older{{EKind::Draw, 10}, {EKind::Draw, 30}, {EKind::Draw, 50}, {EKind::Draw, 70}};
    for (const EKind kind : {EKind::Clear, EKind::Viewport}) {
        const char* what = kind == EKind::Clear ? "a clear" : "a viewport";
        FrameRecorder recorder;
        // Two older frames fill both records' slots with draws.
        record(recorder, older);
        record(recorder, older);
        record(recorder, {{EKind::Draw, 10}, {EKind::Draw, 120}, {kind, 0}, {EKind::Draw, 150}});
        record(recorder, {{EKind::Draw, 10}, {kind, 0}, {EKind::Draw, 150}});
        std::vector<RectInt> damage;
        ASSERT_TRUE(recorder.Damage(*backend, damage)) << what;
        // The draw that went, alone.
        ASSERT_EQ(damage.size(), 1u) << what;
        EXPECT_LE(damage[0].x, 120) << what;
        EXPECT_GE(damage[0].x + damage[0].width, 128) << what;
        EXPECT_LE(static_cast<long>(damage[0].width) * damage[0].height, 10L * 10L) << what;
    }
}

// Through the scene renderer: cameras that draw on the screen one after the
// other keep a frame drawn in part to the pixels of a fresh one.
TEST_F(RenderTest, AFrameOfSeveralCamerasChangedInPartsHoldsTheFreshFramesPixels)
{
    MakeCamera("back", 0.0f)->SetCullingMask(1u);
    SceneCamera* front = MakeCamera("front", 1.0f);
    front->SetClearFlags(SceneCamera::EClearFlags::Nothing);
    front->SetViewportRect({0.25f, 0.25f, 0.5f, 0.5f});
    front->SetCullingMask(1u << 1);
    const auto place = [](const char* name, std::uint8_t seed, Vector3 at, int layer) {
        auto* renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::make_shared<Sprite>(Pattern(name, 10, 10, seed)));
        renderer->GetTransform().SetPosition(at);
        renderer->GetTransform().SetLocalScale({10.0f, 10.0f, 1.0f});
        renderer->SetRenderingLayer(layer);
        return renderer;
    };
    std::vector<SpriteRenderer*> backs;
    for (int i = 0; i < 6; ++i)
        backs.push_back(place("back", static_cast<std::uint8_t>(i), {-4.0f + 1.5f * i, -3.0f, 0.0f}, 0));
    std::vector<SpriteRenderer*> fronts;
    for (int i = 0; i < 6; ++i)
        fronts.push_back(place("front", static_cast<std::uint8_t>(40 + i), {-2.0f + 0.8f * i, 0.5f, 0.0f}, 1));
    auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
    ASSERT_TRUE(backend);
    SceneRenderer renderer;
    renderer.Render(*backend);
    renderer.Render(*backend);
    ASSERT_TRUE(HoldsAFreshFrame(*backend));
    const FrameChange changes[] = {
        {"one shown under the back camera, one hidden under the front one",
            [&] {
                place("late", 90, {2.0f, 3.0f, 0.0f}, 0);
                fronts[2]->GetGameObject().SetActive(false);
            }},
        {"one moved under each camera",
            [&] {
                backs[1]->GetTransform().SetPosition({-2.3f, -2.6f, 0.0f});
                fronts[4]->GetTransform().SetPosition({1.3f, 0.9f, 0.0f});
            }},
        {"the front camera's viewport grew", [&] { front->SetViewportRect({0.1f, 0.2f, 0.8f, 0.6f}); }},
        {"the front camera's viewport shrank", [&] { front->SetViewportRect({0.3f, 0.3f, 0.3f, 0.3f}); }},
    };
    ExpectEachChangeDrawnAsFresh(renderer, *backend, changes);
}

// The screen's pixels kept as they stand and put back in part, as they were,
// whatever was drawn since; each copy has a number of its own.
TEST(KeptScreenTest, PutsBackTheKeptPixelsInsideTheRectangleAlone)
{
    auto backend = SdlRenderBackend::CreateOffscreen(64, 48);
    ASSERT_TRUE(backend);
    DrawCommand picture;
    picture.texture = Pattern("kept", 64, 48, 5);
    picture.source = {0, 0, 64, 48};
    picture.corners[0] = {0, 0};
    picture.corners[1] = {64, 0};
    picture.corners[2] = {64, 48};
    picture.corners[3] = {0, 48};
    backend->BeginFrame();
    backend->Clear(Color::Black(), {0, 0, 64, 48});
    backend->Draw(picture);
    EXPECT_EQ(backend->KeptScreen(), 0u);
    const std::uint64_t first = backend->KeepScreen();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(backend->KeptScreen(), first);
    const auto kept = backend->ReadPixels();
    backend->Clear({0.0f, 0.0f, 1.0f, 1.0f}, {0, 0, 64, 48});
    const auto cleared = backend->ReadPixels();
    ASSERT_TRUE(kept && cleared);
    const struct {
        const char* what;
        RectInt rect;
    } cases[] = {
        {"inside", {10, 5, 20, 17}},
        {"over an edge", {50, 40, 30, 30}},
        {"outside", {70, 10, 5, 5}},
        {"the whole screen", {0, 0, 64, 48}},
    };
    for (const auto& c : cases) {
        backend->Clear({0.0f, 0.0f, 1.0f, 1.0f}, {0, 0, 64, 48});
        backend->DrawKeptScreen(c.rect);
        const auto now = backend->ReadPixels();
        ASSERT_TRUE(now);
        const RectInt in = c.rect.Intersection({0, 0, 64, 48});
        int wrong = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool inside = x >= in.x && x < in.x + in.width && y >= in.y && y < in.y + in.height;
                wrong += (inside ? kept : cleared)->GetPixel(x, y) != now->GetPixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << c.what;
    }
    EXPECT_EQ(backend->KeptScreen(), first) << "putting back keeps the copy";
    const std::uint64_t second = backend->KeepScreen();
    EXPECT_NE(second, first);
    EXPECT_EQ(backend->KeptScreen(), second);
    auto other = SdlRenderBackend::CreateOffscreen(64, 48);
    ASSERT_TRUE(other);
    other->BeginFrame();
    EXPECT_NE(other->KeepScreen(), second) << "another backend's copy";
}

// SDL's software renderer on a surface of the offscreen screen's format (or
// another), drawing each copy itself: what a copy blended by the backend
// must leave. Pictures are uploaded in the screen's byte order where the
// backend uploads them so.
class SdlSoftwareReference {
public:
    SdlSoftwareReference(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          _renderer(_surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr)
    {
    }
    ~SdlSoftwareReference()
    {
        if (_renderer)
            SDL_DestroyRenderer(_renderer);
        if (_surface)
            SDL_FreeSurface(_surface);
    }
    SdlSoftwareReference(const SdlSoftwareReference&) = delete;
    SdlSoftwareReference& operator=(const SdlSoftwareReference&) = delete;
    bool Ready() const { return _renderer != nullptr; }

    void Clear(Color32 c)
    {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(_renderer, nullptr);
    }
    // The picture's source blended onto rect under the clip, tinted; one of
    // another size (or flipped) scaled on a target first, then copied 1:1.
    void Copy(const std::vector<std::uint8_t>& pixels, int width, int height, RectInt source, RectInt rect,
        Color32 tint, const RectInt* clip = nullptr, int flip = SDL_FLIP_NONE)
    {
        const Uint32 format = _surface->format->format == SDL_PIXELFORMAT_RGBA32 ? Uint32{SDL_PIXELFORMAT_RGBA32}
                                                                                 : Uint32{SDL_PIXELFORMAT_ARGB8888};
        std::vector<std::uint8_t> uploaded(pixels.size());
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, format, uploaded.data(),
            width * 4);
        SDL_Texture* picture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(picture, nullptr, uploaded.data(), width * 4);
        SDL_Rect src{source.x, source.y, source.width, source.height};
        SDL_Texture* drawn = picture;
        SDL_Texture* scaled = nullptr;
        if (source.width != rect.width || source.height != rect.height || flip != SDL_FLIP_NONE) {
            scaled = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, rect.width, rect.height);
            SDL_SetRenderTarget(_renderer, scaled);
            SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
            SDL_RenderCopyEx(_renderer, picture, &src, nullptr, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
            SDL_SetRenderTarget(_renderer, nullptr);
            src = {0, 0, rect.width, rect.height};
            drawn = scaled;
        }
        SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(drawn, tint.a);
        const SDL_Rect cut = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
        SDL_RenderSetClipRect(_renderer, clip ? &cut : nullptr);
        const SDL_Rect dst{rect.x, rect.y, rect.width, rect.height};
        SDL_RenderCopy(_renderer, drawn, &src, &dst);
        SDL_RenderFlush(_renderer);
        if (scaled)
            SDL_DestroyTexture(scaled);
        SDL_DestroyTexture(picture);
    }
    // The triangles filled blended in one call, under the clip.
    void Triangles(const std::vector<Vector2>& corners, Color32 colour, const RectInt* clip = nullptr)
    {
        std::vector<SDL_Vertex> vertices;
        for (const Vector2& c : corners)
            vertices.push_back({{c.x, c.y}, {colour.r, colour.g, colour.b, colour.a}, {0.0f, 0.0f}});
        const SDL_Rect cut = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
        SDL_RenderSetClipRect(_renderer, clip ? &cut : nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size() / 3 * 3), nullptr, 0);
        SDL_RenderFlush(_renderer);
    }
    std::vector<std::uint8_t> Pixels() const { return SurfaceBytes(_surface); }
    // A surface's bytes as they stand, row after row.
    static std::vector<std::uint8_t> SurfaceBytes(const SDL_Surface* surface)
    {
        std::vector<std::uint8_t> out(static_cast<std::size_t>(surface->w) * surface->h * 4);
        for (int y = 0; y < surface->h; ++y)
            std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, surface->w * 4,
                out.begin() + static_cast<std::ptrdiff_t>(y) * surface->w * 4);
        return out;
    }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};

// What a backend drew: its surface's bytes where it draws on one given it,
// else the offscreen screen's (none where it holds none).
std::vector<std::uint8_t> ScreenBytes(SdlRenderBackend& backend, const SDL_Surface* surface)
{
    if (surface)
        return SdlSoftwareReference::SurfaceBytes(surface);
    const auto held = backend.ReadPixels();
    return held ? held->Pixels() : std::vector<std::uint8_t>{};
}

// The picture's source drawn upright onto rect, mirrored as SDL's flips
// say.
DrawCommand CopyOnto(std::shared_ptr<const Texture2D> texture, RectInt source, RectInt rect, Color32 tint,
    int flip = SDL_FLIP_NONE)
{
    DrawCommand command;
    command.texture = std::move(texture);
    command.source = source;
    const float x0 = static_cast<float>(rect.x);
    const float x1 = static_cast<float>(rect.x + rect.width);
    const float y0 = static_cast<float>(rect.y);
    const float y1 = static_cast<float>(rect.y + rect.height);
    const float left = flip & SDL_FLIP_HORIZONTAL ? x1 : x0;
    const float right = flip & SDL_FLIP_HORIZONTAL ? x0 : x1;
    const float top = flip & SDL_FLIP_VERTICAL ? y1 : y0;
    const float bottom = flip & SDL_FLIP_VERTICAL ? y0 : y1;
    command.corners[0] = {left, top};
    command.corners[1] = {right, top};
    command.corners[2] = {right, bottom};
    command.corners[3] = {left, bottom};
    command.color = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f};
    return command;
}

// Pixels that differ between two RGBA images of the same size, and where
// the first one is.
std::string PixelsDiffering(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width)
{
    if (a.size() != b.size())
        return "sizes differ";
    std::size_t count = 0;
    std::string first;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        if (std::equal(a.begin() + static_cast<std::ptrdiff_t>(i), a.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                b.begin() + static_cast<std::ptrdiff_t>(i)))
            continue;
        if (count++ == 0) {
            const std::size_t pixel = i / 4;
            first = " first at (" + std::to_string(pixel % static_cast<std::size_t>(width)) + ", "
                + std::to_string(pixel / static_cast<std::size_t>(width)) + "): ";
            for (std::size_t c = 0; c < 4; ++c)
                first += std::to_string(a[i + c]) + "/" + std::to_string(b[i + c]) + " ";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first;
}

// A copy blended on the screen in memory leaves the bits SDL's own software
// blitters leave: every alpha of the picture, over screens of opaque,
// translucent and empty pixels, untinted, faded, tinted and both; on the
// offscreen screen and on surfaces of a software window's formats (an XRGB
// one's unused byte as SDL leaves it too), blended eight pixels a step
// where the CPU can and four.
TEST(SoftwareBlendTest, ACopyLeavesTheBitsSdlsOwnBlittersLeave)
{
    // Every alpha across, then a group of four past the last group of
    // eight, and a few pixels past that.
    constexpr int WIDTH = 263;
    const Color32 colours[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {1, 2, 3, 0}, {128, 64, 200, 0}, {254, 127, 17, 0}};
    const Color32 under[] = {{0, 0, 0, 255}, {255, 255, 255, 255}, {100, 150, 200, 255}, {30, 60, 90, 128},
        {200, 10, 250, 1}};
    constexpr int ROWS = static_cast<int>(std::size(colours) * std::size(under));
    auto picture = std::make_shared<Texture2D>("alphas", WIDTH, ROWS);
    auto backdrop = std::make_shared<Texture2D>("under", WIDTH, ROWS);
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            Color32 p = colours[static_cast<std::size_t>(y) / std::size(under)];
            p.a = static_cast<std::uint8_t>(x % 256);
            picture->SetPixel(x, y, p);
            Color32 u = under[static_cast<std::size_t>(y) % std::size(under)];
            u.g = static_cast<std::uint8_t>(u.g ^ x);
            backdrop->SetPixel(x, y, u);
        }
    }
    const std::vector<std::uint8_t> picturePixels = picture->Pixels();
    const std::vector<std::uint8_t> backdropPixels = backdrop->Pixels();
    const RectInt whole{0, 0, WIDTH, ROWS};
    const Color32 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {255, 255, 255, 1}, {200, 100, 50, 255},
        {200, 100, 50, 77}, {0, 255, 1, 254}};
    const Color32 screens[] = {{0, 0, 0, 0}, {40, 80, 120, 77}, {255, 255, 255, 255}};
    const bool eightAStep = SdlRenderBackend::BlendsEightPixelsAStep();
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888};
    for (const bool eight : {true, false}) {
        if (eight && !eightAStep)
            continue;
        SdlRenderBackend::BlendEightPixelsAStep(eight);
        for (const Uint32 format : formats) {
            // The offscreen screen's own, or a surface of a window's format.
            SDL_Surface* surface = format == SDL_PIXELFORMAT_RGBA32
                ? nullptr
                : SDL_CreateRGBSurfaceWithFormat(0, WIDTH, ROWS, 32, format);
            auto backend = surface ? SdlRenderBackend::CreateOnSurface(surface)
                                   : SdlRenderBackend::CreateOffscreen(WIDTH, ROWS);
            ASSERT_TRUE(backend);
            for (const Color32 screen : screens) {
                for (const Color32 tint : tints) {
                    SdlSoftwareReference reference(WIDTH, ROWS, format);
                    ASSERT_TRUE(reference.Ready());
                    reference.Clear(screen);
                    reference.Copy(backdropPixels, WIDTH, ROWS, whole, whole, {255, 255, 255, 255});
                    reference.Copy(picturePixels, WIDTH, ROWS, whole, whole, tint);
                    backend->BeginFrame();
                    backend->Clear(
                        {screen.r / 255.0f, screen.g / 255.0f, screen.b / 255.0f, screen.a / 255.0f}, whole);
                    backend->SetViewport(whole);
                    backend->Draw(CopyOnto(backdrop, whole, whole, {255, 255, 255, 255}));
                    backend->Draw(CopyOnto(picture, whole, whole, tint));
                    backend->EndFrame();
                    const std::vector<std::uint8_t> drawn = ScreenBytes(*backend, surface);
                    EXPECT_EQ(PixelsDiffering(drawn, reference.Pixels(), WIDTH), "")
                        << SDL_GetPixelFormatName(format) << (eight ? ", eight a step" : ", four a step") << ", tint "
                        << int{tint.r} << "," << int{tint.g} << "," << int{tint.b} << "," << int{tint.a} << " over "
                        << int{screen.r} << "," << int{screen.g} << "," << int{screen.b} << "," << int{screen.a};
                }
            }
            backend.reset();
            if (surface)
                SDL_FreeSurface(surface);
        }
    }
    SdlRenderBackend::BlendEightPixelsAStep(true);
}

// A copy cut by the screen's edges or the viewport lands on the pixels the
// renderer's own copy does, its source shifted by what was cut; a stretched
// or mirrored one on those of the renderer's copy scaled whole and then
// blended alike, whether sampled as drawn (its first frame at a size) or
// scaled once (drawn at that size again). A picture opaque throughout
// (copied whole where untinted) lands alike, and so does one opaque but for
// its last pixel.
TEST(SoftwareBlendTest, ACopyCutByTheScreenOrTheViewportLandsAsTheRenderersOwn)
{
    constexpr int W = 64;
    constexpr int H = 48;
    enum class EAlpha { Varied, Opaque, OpaqueButTheLast };
    const auto makeAtlas = [](EAlpha alpha) {
        auto atlas = std::make_shared<Texture2D>("atlas", 80, 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x)
                atlas->SetPixel(x, y, {static_cast<std::uint8_t>(x * 37 + 3), static_cast<std::uint8_t>(y * 53 + 7),
                                          static_cast<std::uint8_t>((x ^ y) * 29),
                                          alpha == EAlpha::Varied ? static_cast<std::uint8_t>(x * 29 + y * 13)
                                                                  : std::uint8_t{255}});
        if (alpha == EAlpha::OpaqueButTheLast)
            atlas->SetPixel(79, 59, {10, 200, 30, 0});
        return atlas;
    };
    struct Picture {
        const char* what;
        std::shared_ptr<Texture2D> atlas;
        std::vector<std::uint8_t> pixels; // kept: an upload may let the texture's go
    };
    std::vector<Picture> pictures;
    for (const auto& [what, alpha] : {std::pair{"varied alpha", EAlpha::Varied}, std::pair{"opaque", EAlpha::Opaque},
             std::pair{"opaque but the last pixel", EAlpha::OpaqueButTheLast}}) {
        auto atlas = makeAtlas(alpha);
        std::vector<std::uint8_t> pixels = atlas->Pixels();
        pictures.push_back({what, std::move(atlas), std::move(pixels)});
    }
    const RectInt none{0, 0, -1, -1};
    const struct {
        const char* what;
        RectInt source;
        RectInt rect;
        RectInt clip; // none: the whole screen
        int flip;
    } cases[] = {
        {"inside", {5, 4, 20, 15}, {10, 10, 20, 15}, none, SDL_FLIP_NONE},
        {"over the left and top edges", {5, 4, 20, 15}, {-7, -5, 20, 15}, none, SDL_FLIP_NONE},
        {"over the right and bottom edges", {5, 4, 20, 15}, {55, 40, 20, 15}, none, SDL_FLIP_NONE},
        {"over every edge", {0, 0, 80, 60}, {-8, -6, 80, 60}, none, SDL_FLIP_NONE},
        {"outside", {5, 4, 20, 15}, {70, 10, 20, 15}, none, SDL_FLIP_NONE},
        {"cut by the viewport", {5, 4, 20, 15}, {10, 10, 20, 15}, {15, 12, 9, 7}, SDL_FLIP_NONE},
        {"a viewport over the screen's edge", {5, 4, 20, 15}, {50, 35, 20, 15}, {40, 30, 40, 40}, SDL_FLIP_NONE},
        {"an empty viewport", {5, 4, 20, 15}, {10, 10, 20, 15}, {20, 20, 0, 0}, SDL_FLIP_NONE},
        {"one pixel wide", {3, 3, 1, 15}, {30, 5, 1, 15}, none, SDL_FLIP_NONE},
        {"stretched, cut by the viewport", {0, 0, 20, 15}, {10, 8, 40, 30}, {14, 11, 30, 20}, SDL_FLIP_NONE},
        {"shrunk by odd steps over an edge", {1, 2, 79, 58}, {40, -3, 31, 23}, none, SDL_FLIP_NONE},
        {"the whole picture halved", {0, 0, 80, 60}, {2, 2, 40, 30}, none, SDL_FLIP_NONE},
        {"stretched small, unevenly", {6, 5, 10, 10}, {20, 20, 17, 13}, none, SDL_FLIP_NONE},
        {"stretched small, cut by the viewport", {6, 5, 10, 10}, {20, 20, 17, 13}, {25, 22, 30, 5}, SDL_FLIP_NONE},
        {"mirrored over the left edge", {0, 0, 40, 30}, {-9, 9, 40, 30}, none, SDL_FLIP_HORIZONTAL},
        {"upside down, stretched", {3, 7, 30, 20}, {5, 3, 45, 37}, none, SDL_FLIP_VERTICAL},
        {"stretched down alone, over the left edge", {5, 4, 20, 15}, {-6, 5, 20, 41}, none, SDL_FLIP_NONE},
        {"upside down alone, cut by the viewport", {5, 4, 20, 15}, {10, 5, 20, 15}, {12, 8, 40, 9}, SDL_FLIP_VERTICAL},
        {"mirrored both ways, small", {3, 7, 12, 9}, {50, 30, 11, 14}, {0, 0, 58, 40}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
    };
    const Color32 tints[] = {{255, 255, 255, 255}, {200, 150, 100, 180}};
    const RectInt screen{0, 0, W, H};
    for (const auto& c : cases) {
        for (const auto& [picture, atlas, pixels] : pictures) {
            for (const Color32 tint : tints) {
                SdlSoftwareReference reference(W, H);
                ASSERT_TRUE(reference.Ready());
                reference.Clear({20, 40, 60, 255});
                reference.Copy(pixels, 80, 60, c.source, c.rect, tint, c.clip.width < 0 ? nullptr : &c.clip, c.flip);
                auto backend = SdlRenderBackend::CreateOffscreen(W, H);
                ASSERT_TRUE(backend);
                for (const char* frame : {"first frame", "second frame"}) {
                    backend->BeginFrame();
                    backend->Clear({20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f}, screen);
                    backend->SetViewport(c.clip.width < 0 ? screen : c.clip);
                    backend->Draw(CopyOnto(atlas, c.source, c.rect, tint, c.flip));
                    backend->EndFrame();
                    const auto held = backend->ReadPixels();
                    ASSERT_TRUE(held);
                    EXPECT_EQ(PixelsDiffering(held->Pixels(), reference.Pixels(), W), "")
                        << picture << ", " << c.what << (tint.a == 255 ? ", untinted, " : ", tinted, ") << frame;
                }
            }
        }
    }
}

// A copy turned by a quarter, either way and mirrored or not, lands as the
// same picture turned in memory and drawn upright: stretched as that one,
// cut by the screen and the viewport as that one; at a size worth it,
// turned once and then drawn from that copy.
TEST(SoftwareBlendTest, AQuarterTurnedCopyLandsAsThePictureTurnedAndDrawnUpright)
{
    constexpr int W = 64;
    constexpr int H = 48;
    const RectInt screen{0, 0, W, H};
    // Half translucent, and opaque throughout (copied whole where untinted).
    auto opaque = Pattern("opaque atlas", 40, 30, 11);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            Color32 p = opaque->GetPixel(x, y);
            p.a = 255;
            opaque->SetPixel(x, y, p);
        }
    for (const auto& [what, atlas] :
        {std::pair{"half translucent", Pattern("atlas", 40, 30, 11)}, std::pair{"opaque", opaque}}) {
        const RectInt source{4, 3, 20, 12};
        // The source turned: across the screen its y, down the screen its x.
        auto turned = std::make_shared<Texture2D>("turned", source.height, source.width);
        for (int y = 0; y < source.width; ++y)
            for (int x = 0; x < source.height; ++x)
                turned->SetPixel(x, y, atlas->GetPixel(source.x + y, source.y + x));
        const RectInt none{0, 0, -1, -1};
        const struct {
            const char* what;
            RectInt rect;
            int flip; // which way the turned picture's axes run back
            RectInt clip;
        } cases[] = {
            {"same size", {10, 8, 12, 20}, SDL_FLIP_NONE, none},
            {"the other way", {10, 8, 12, 20}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, none},
            {"mirrored", {10, 8, 12, 20}, SDL_FLIP_HORIZONTAL, none},
            {"mirrored the other way", {10, 8, 12, 20}, SDL_FLIP_VERTICAL, none},
            {"stretched over the right edge", {50, 5, 25, 33}, SDL_FLIP_NONE, none},
            {"stretched, mirrored the other way", {6, 4, 40, 38}, SDL_FLIP_VERTICAL, none},
            {"shrunk, cut by the viewport", {20, 10, 7, 13}, SDL_FLIP_HORIZONTAL, {22, 12, 30, 5}},
        };
        const Color32 tints[] = {{255, 255, 255, 255}, {200, 150, 100, 180}};
        for (const auto& c : cases) {
            for (const Color32 tint : tints) {
                const float x0 = static_cast<float>(c.rect.x);
                const float y0 = static_cast<float>(c.rect.y);
                const float w = static_cast<float>(c.rect.width);
                const float h = static_cast<float>(c.rect.height);
                DrawCommand quarter;
                quarter.texture = atlas;
                quarter.source = source;
                const Vector2 origin{c.flip & SDL_FLIP_HORIZONTAL ? x0 + w : x0, c.flip & SDL_FLIP_VERTICAL ? y0 + h : y0};
                const Vector2 alongX{0.0f, c.flip & SDL_FLIP_VERTICAL ? -h : h};
                const Vector2 alongY{c.flip & SDL_FLIP_HORIZONTAL ? -w : w, 0.0f};
                quarter.corners[0] = origin;
                quarter.corners[1] = origin + alongX;
                quarter.corners[2] = origin + alongX + alongY;
                quarter.corners[3] = origin + alongY;
                quarter.color = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f};
                const DrawCommand upright
                    = CopyOnto(turned, {0, 0, source.height, source.width}, c.rect, tint, c.flip);
                const std::string named = std::string(what) + ", " + c.what + (tint.a == 255 ? ", untinted" : ", tinted");
                const auto frame = [&](SdlRenderBackend& backend, const DrawCommand* draw) {
                    backend.BeginFrame();
                    backend.Clear({20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f}, screen);
                    backend.SetViewport(c.clip.width < 0 ? screen : c.clip);
                    if (draw)
                        backend.Draw(*draw);
                    backend.EndFrame();
                    const auto held = backend.ReadPixels();
                    return held ? held->Pixels() : std::vector<std::uint8_t>{};
                };
                auto backend = SdlRenderBackend::CreateOffscreen(W, H);
                auto reference = SdlRenderBackend::CreateOffscreen(W, H);
                ASSERT_TRUE(backend && reference);
                const auto drawnUpright = frame(*reference, &upright);
                ASSERT_FALSE(drawnUpright.empty());
                // Sampled at the first draw, then turned once and drawn from
                // that copy (at a size worth one).
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(PixelsDiffering(frame(*backend, &quarter), drawnUpright, W), "") << named << ", frame " << i;
                if (std::max(c.rect.width, c.rect.height) >= 32) {
                    EXPECT_EQ(backend->ScaledCopiesMade(), 1u) << named << ": turned once and kept";
                }
                EXPECT_NE(frame(*backend, nullptr), drawnUpright) << named << ": nothing drawn";
            }
        }
    }
}

// Forwards every call to a backend, counting the clears.
class ClearCounter final : public IRenderBackend {
public:
    explicit ClearCounter(IRenderBackend& to) : _to(to) {}
    int clears = 0;
    const char* Name() const override { return "clear counter"; }
    int Width() const override { return _to.Width(); }
    int Height() const override { return _to.Height(); }
    void BeginFrame() override { _to.BeginFrame(); }
    void SetTarget(const std::string& name) override { _to.SetTarget(name); }
    void Clear(Color color, RectInt viewport) override
    {
        ++clears;
        _to.Clear(color, viewport);
    }
    void SetViewport(RectInt viewport) override { _to.SetViewport(viewport); }
    void Draw(const DrawCommand& command) override { _to.Draw(command); }
    void EndFrame() override { _to.EndFrame(); }
    std::shared_ptr<Texture2D> ReadPixels(const std::string& target = {}) override { return _to.ReadPixels(target); }
    bool CoversWhole(const DrawCommand& command, RectInt& covered) const override
    {
        return _to.CoversWhole(command, covered);
    }

private:
    IRenderBackend& _to;
};

// A clear that the first draw after it paints over whole (an opaque picture,
// untinted, over all of it) is left out when a frame is replayed; any other
// is made. Either way the screen ends as the same calls made one by one, over
// a screen that held other pixels, leave it.
TEST(ClearPaintedOverTest, AClearLostUnderTheFirstDrawIsLeftOut)
{
    constexpr int W = 64;
    constexpr int H = 48;
    const RectInt screen{0, 0, W, H};
    auto opaque = std::make_shared<Texture2D>("opaque", 16, 16);
    opaque->Fill(RED);
    auto holed = std::make_shared<Texture2D>("holed", 16, 16);
    holed->Fill(RED);
    holed->SetPixel(7, 9, {255, 0, 0, 128});
    const Color backdrop{0.0f, 1.0f, 0.0f, 1.0f};
    const Color cleared{0.0f, 0.0f, 1.0f, 1.0f};
    const RectInt area{8, 8, 32, 24};
    const auto picture = [&](std::shared_ptr<Texture2D> texture, RectInt rect, Color32 tint = {255, 255, 255, 255}) {
        return CopyOnto(std::move(texture), {0, 0, 16, 16}, rect, tint);
    };
    struct Call {
        RectInt rect; // a clear's or a viewport's
        std::optional<DrawCommand> draw;
        bool viewport = false;
    };
    const auto clear = [](RectInt rect) { return Call{rect, std::nullopt, false}; };
    const auto viewport = [](RectInt rect) { return Call{rect, std::nullopt, true}; };
    const auto draw = [](DrawCommand command) { return Call{{}, std::move(command), false}; };
    const RectInt whole{0, 0, -1, -1};
    const struct {
        const char* what;
        std::vector<Call> calls;
        std::size_t replayedSteps; // of the calls, from the first
        RectInt inside;            // replayed inside it alone
        int clears;
    } cases[] = {
        {"a picture over all of it", {clear(area), viewport(area), draw(picture(opaque, area))}, 3, whole, 0},
        {"a bigger picture cut by the viewport to it", {clear(area), viewport(area), draw(picture(opaque, screen))}, 3,
            whole, 0},
        {"a picture a pixel short of it", {clear(area), viewport(area), draw(picture(opaque, {9, 8, 31, 24}))}, 3,
            whole, 1},
        {"a viewport inside it cutting the picture", {clear(area), viewport({10, 10, 20, 20}), draw(picture(opaque, screen))},
            3, whole, 1},
        {"a picture with a pixel not opaque", {clear(area), viewport(area), draw(picture(holed, area))}, 3, whole, 1},
        {"a picture tinted", {clear(area), viewport(area), draw(picture(opaque, area, {255, 255, 255, 200}))}, 3, whole, 1},
        {"a small picture drawn before",
            {clear(area), viewport(area), draw(picture(opaque, {8, 8, 4, 4})), draw(picture(opaque, area))}, 4, whole, 1},
        {"the picture after the steps replayed", {clear(area), viewport(area), draw(picture(opaque, area))}, 2, whole, 1},
        {"inside a rectangle the picture covers", {clear(area), viewport(area), draw(picture(opaque, {8, 8, 20, 20}))}, 3,
            {10, 10, 12, 12}, 0},
    };
    // The screen holding the backdrop, every picture uploaded once.
    const auto start = [&](SdlRenderBackend& backend) {
        backend.BeginFrame();
        backend.Draw(picture(opaque, area));
        backend.Draw(picture(holed, area));
        backend.Clear(backdrop, screen);
    };
    const auto call = [&cleared](IRenderBackend& backend, const Call& c) {
        if (c.draw)
            backend.Draw(*c.draw);
        else if (c.viewport)
            backend.SetViewport(c.rect);
        else
            backend.Clear(cleared, c.rect);
    };
    for (const auto& c : cases) {
        auto replayed = SdlRenderBackend::CreateOffscreen(W, H);
        auto oneByOne = SdlRenderBackend::CreateOffscreen(W, H);
        ASSERT_TRUE(replayed && oneByOne);
        start(*replayed);
        FrameRecorder recorder;
        recorder.Begin(*replayed);
        for (const Call& step : c.calls)
            call(recorder, step);
        ClearCounter counter(*replayed);
        if (c.inside.width < 0)
            recorder.Replay(counter, 0, c.replayedSteps);
        else
            recorder.Replay(counter, c.inside);
        replayed->EndFrame();
        start(*oneByOne);
        for (std::size_t i = 0; i < c.replayedSteps; ++i)
            call(*oneByOne, c.calls[i]);
        oneByOne->EndFrame();
        EXPECT_EQ(counter.clears, c.clears) << c.what;
        const auto got = replayed->ReadPixels();
        const auto want = oneByOne->ReadPixels();
        ASSERT_TRUE(got && want);
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool in = c.inside.width < 0 || c.inside.Contains({x, y, 1, 1});
                wrong += got->GetPixel(x, y) == (in ? want->GetPixel(x, y) : Color32::From(backdrop)) ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

// A copy turned by an angle that is not a quarter takes, for each screen
// pixel whose middle it covers, the source pixel under that middle: turned a
// hair off a quarter (or none), either way and mirrored or not, it lands as
// the copy along the axes does; turned further, a clip only cuts it.
TEST(SoftwareBlendTest, ACopyTurnedByAnyAngleTakesTheSourcePixelUnderEachMiddle)
{
    constexpr int W = 64;
    constexpr int H = 48;
    const RectInt screen{0, 0, W, H};
    auto atlas = Pattern("atlas", 40, 30, 11);
    const RectInt source{4, 3, 20, 12};
    const auto turnedBy = [](DrawCommand command, float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        const Vector2 middle = (command.corners[0] + command.corners[2]) * 0.5f;
        for (Vector2& c : command.corners) {
            const Vector2 d = c - middle;
            c = middle + Vector2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
        }
        return command;
    };
    const auto drawn = [&](const std::vector<DrawCommand>& commands, RectInt clip) {
        auto backend = SdlRenderBackend::CreateOffscreen(W, H);
        EXPECT_TRUE(backend);
        if (!backend)
            return std::vector<std::uint8_t>{};
        backend->BeginFrame();
        backend->Clear({20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f}, screen);
        backend->SetViewport(clip);
        for (const DrawCommand& command : commands)
            backend->Draw(command);
        backend->EndFrame();
        const auto held = backend->ReadPixels();
        return held ? held->Pixels() : std::vector<std::uint8_t>{};
    };
    // Exactly, unlike a turn by sines and cosines.
    const auto quartersTurned = [](DrawCommand command, int quarters) {
        const Vector2 middle = (command.corners[0] + command.corners[2]) * 0.5f;
        for (Vector2& c : command.corners)
            for (int q = 0; q < quarters; ++q)
                c = middle + Vector2{middle.y - c.y, c.x - middle.x};
        return command;
    };
    const Color32 tints[] = {{255, 255, 255, 255}, {200, 150, 100, 180}};
    // Turned by a quarter or none and then by a hair: the middles the copy
    // covers and the source pixels under them are the same.
    const struct {
        const char* what;
        RectInt rect;
        int flip;
        int quarters; // turned by this many quarters first
    } nearAxes[] = {
        {"upright", {10, 8, 20, 12}, SDL_FLIP_NONE, 0},
        {"upright, stretched twice", {10, 8, 40, 24}, SDL_FLIP_NONE, 0},
        {"mirrored", {10, 8, 20, 12}, SDL_FLIP_HORIZONTAL, 0},
        {"upside down", {10, 8, 20, 12}, SDL_FLIP_VERTICAL, 0},
        {"a quarter turned", {10, 8, 20, 12}, SDL_FLIP_NONE, 1},
        {"half turned, over the right edge", {50, 8, 20, 12}, SDL_FLIP_NONE, 2},
        {"three quarters turned, mirrored", {10, 8, 20, 12}, SDL_FLIP_HORIZONTAL, 3},
    };
    for (const auto& c : nearAxes) {
        for (const Color32 tint : tints) {
            const DrawCommand axis = quartersTurned(CopyOnto(atlas, source, c.rect, tint, c.flip), c.quarters);
            for (const float hair : {0.02f, -0.02f}) {
                const std::vector<std::uint8_t> expected = drawn({axis}, screen);
                EXPECT_EQ(PixelsDiffering(drawn({turnedBy(axis, hair)}, screen), expected, W), "")
                    << c.what << ", turned " << hair << " more" << (tint.a == 255 ? ", untinted" : ", tinted");
            }
        }
    }
    // Turned a sixth and cut by a clip: the whole copy's pixels inside the
    // clip, the screen's own outside it, whatever else was drawn before.
    const RectInt clip{18, 10, 21, 17};
    const DrawCommand under = CopyOnto(atlas, {0, 0, 40, 30}, {0, 0, 40, 30}, {255, 255, 255, 255});
    for (const Color32 tint : tints) {
        const DrawCommand turned = turnedBy(CopyOnto(atlas, source, {14, 10, 30, 18}, tint), 30.0f);
        const std::vector<std::uint8_t> whole = drawn({under, turned}, screen);
        const std::vector<std::uint8_t> alone = drawn({under}, screen);
        const std::vector<std::uint8_t> cut = drawn({under, turned}, clip);
        const std::vector<std::uint8_t> cutAlone = drawn({under}, clip);
        ASSERT_EQ(whole.size(), cut.size());
        ASSERT_NE(whole, alone) << "nothing drawn";
        std::size_t differing = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool inside = x >= clip.x && x < clip.x + clip.width && y >= clip.y && y < clip.y + clip.height;
                const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 4;
                const auto& expected = inside ? whole : cutAlone;
                differing += !std::equal(cut.begin() + static_cast<std::ptrdiff_t>(i),
                    cut.begin() + static_cast<std::ptrdiff_t>(i) + 4, expected.begin() + static_cast<std::ptrdiff_t>(i));
            }
        EXPECT_EQ(differing, 0u) << (tint.a == 255 ? "untinted" : "tinted");
        // It covers about its own area: 30 x 18 pixels, give or take its edge.
        std::size_t covered = 0;
        for (std::size_t i = 0; i < whole.size(); i += 4)
            covered += !std::equal(whole.begin() + static_cast<std::ptrdiff_t>(i),
                whole.begin() + static_cast<std::ptrdiff_t>(i) + 4, alone.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_NEAR(static_cast<double>(covered), 30.0 * 18.0, 2.0 * (30 + 18));
    }
    // Far off the screen, or with a corner that is not a number: nothing.
    const std::vector<std::uint8_t> blank = drawn({}, screen);
    DrawCommand far = turnedBy(CopyOnto(atlas, source, {14, 10, 30, 18}, tints[0]), 30.0f);
    for (Vector2& c : far.corners)
        c = c + Vector2{3.0e12f, -2.0e12f};
    DrawCommand broken = turnedBy(CopyOnto(atlas, source, {14, 10, 30, 18}, tints[0]), 30.0f);
    broken.corners[2].x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(drawn({far}, screen), blank);
    EXPECT_EQ(drawn({broken}, screen), blank);
}

// On a named target the renderer turns a copy itself: one whose middle lies
// past what whole pixels hold, or is not at a number, draws nothing there
// either, beside a copy that draws as it does alone.
TEST(SoftwareBlendTest, ACopyTurnedFarOffATargetOrNotAtANumberDrawsNothingThere)
{
    constexpr int W = 64;
    constexpr int H = 48;
    auto atlas = Pattern("atlas", 40, 30, 11);
    // 80 x 48 turned a sixth, over the target's edges (a small one the
    // renderer's passing surface holds whatever its place); the third
    // corner, across from the first, sets the middle.
    DrawCommand turned = CopyOnto(atlas, {4, 3, 20, 12}, {0, 0, 80, 48}, {255, 255, 255, 255});
    turned.corners[0] = {30.0f, 6.0f};
    turned.corners[1] = {99.2f, 46.0f};
    turned.corners[2] = {75.2f, 87.6f};
    turned.corners[3] = {6.0f, 47.6f};
    const auto drawn = [&](const std::vector<DrawCommand>& commands) {
        auto backend = SdlRenderBackend::CreateOffscreen(W, H);
        EXPECT_TRUE(backend);
        if (!backend)
            return std::vector<std::uint8_t>{};
        backend->BeginFrame();
        backend->SetTarget("rt");
        backend->Clear({20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f}, {0, 0, W, H});
        for (const DrawCommand& command : commands)
            backend->Draw(command);
        backend->EndFrame();
        const auto held = backend->ReadPixels("rt");
        return held ? held->Pixels() : std::vector<std::uint8_t>{};
    };
    const std::vector<std::uint8_t> alone = drawn({turned});
    ASSERT_NE(alone, drawn({})) << "nothing drawn";
    const struct {
        const char* what;
        float x;
    } middles[] = {
        {"past an int to the right", 1.0e10f},
        {"past an int to the left", -1.0e10f},
        {"at infinity", std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& m : middles) {
        DrawCommand off = turned;
        off.corners[2].x = m.x;
        EXPECT_EQ(PixelsDiffering(drawn({turned, off}), alone, W), "") << m.what;
    }
}

// A stretched copy drawn before the screen was kept is on the screen while
// the kept pixels are put back, though not drawn, and while frames are left
// alone: its scaled copy stays. Frames drawn without it let it go.
// A segment of a line from a to b, half as wide as given: two triangles, as
// the line renderer makes them.
std::vector<Vector2> Segment(Vector2 a, Vector2 b, float half)
{
    const Vector2 along = (b - a) * (1.0f / (b - a).Magnitude());
    const Vector2 n{-along.y * half, along.x * half};
    return {a + n, b + n, b - n, a + n, b - n, a - n};
}

// Triangles blended on the screen in memory leave the bits the renderer's
// own blended fill leaves: thin segments turned and upright, an outline's
// segments overlapping at its corners, triangles sharing edges, a fan, ones
// over the screen's edges and cut by the viewport, corners on pixel
// centres and edges; opaque, translucent and nearly clear; on the offscreen
// screen and on surfaces of a software window's formats. An untextured quad
// lands as its two triangles.
TEST(SoftwareBlendTest, TrianglesLandAsTheRenderersOwnFill)
{
    constexpr int W = 64;
    constexpr int H = 48;
    const auto join = [](std::initializer_list<std::vector<Vector2>> parts) {
        std::vector<Vector2> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    std::vector<Vector2> fan;
    const Vector2 middle{31.3f, 22.7f};
    for (int i = 0; i < 9; ++i) {
        const auto at = [&](int k) {
            const float a = static_cast<float>(k) * 0.7f;
            return Vector2{middle.x + 19.0f * std::cos(a), middle.y + 15.0f * std::sin(a)};
        };
        fan.insert(fan.end(), {middle, at(i), at(i + 1)});
    }
    const RectInt none{0, 0, -1, -1};
    const struct {
        const char* what;
        std::vector<Vector2> corners;
        RectInt clip; // none: the whole screen
        bool quad;    // the four corners of an untextured quad
    } cases[] = {
        {"a thin segment turned", Segment({5.3f, 7.1f}, {50.7f, 31.4f}, 0.75f), none, false},
        {"a thin segment nearly upright", Segment({10.2f, 3.3f}, {11.1f, 44.6f}, 1.0f), none, false},
        {"an upright segment", Segment({4.0f, 10.5f}, {60.0f, 10.5f}, 1.5f), none, false},
        {"an outline's segments meeting at its corners",
            join({Segment({8.4f, 8.2f}, {40.6f, 8.2f}, 1.25f), Segment({40.6f, 8.2f}, {40.6f, 30.9f}, 1.25f),
                Segment({40.6f, 30.9f}, {8.4f, 30.9f}, 1.25f), Segment({8.4f, 30.9f}, {8.4f, 8.2f}, 1.25f)}),
            none, false},
        {"two triangles sharing an edge", {{3.2f, 4.9f}, {41.7f, 9.3f}, {20.1f, 39.8f}, {41.7f, 9.3f},
            {58.4f, 37.2f}, {20.1f, 39.8f}}, none, false},
        {"a fan", fan, none, false},
        {"two triangles over each other", {{5.0f, 5.0f}, {50.0f, 12.0f}, {15.0f, 40.0f}, {10.0f, 30.0f},
            {55.0f, 2.0f}, {45.0f, 45.0f}}, none, false},
        {"over the screen's edges", {{-20.5f, -9.0f}, {80.0f, 20.0f}, {10.0f, 70.25f}}, none, false},
        {"wholly off the screen", {{-30.0f, 5.0f}, {-2.0f, 9.0f}, {-15.0f, 30.0f}}, none, false},
        {"cut by the viewport", Segment({2.0f, 40.0f}, {60.0f, 6.0f}, 3.5f), {12, 9, 30, 21}, false},
        {"over the edge of a viewport over the screen's", {{30.0f, 20.0f}, {90.0f, 30.0f}, {40.0f, 80.0f}},
            {25, 15, 60, 60}, false},
        {"corners on pixel centres and edges", {{10.5f, 10.5f}, {30.0f, 10.0f}, {10.0f, 30.5f}, {30.0f, 10.0f},
            {30.5f, 30.5f}, {10.0f, 30.5f}}, none, false},
        {"a triangle, then an upright rectangle",
            {{40.0f, 40.0f}, {60.0f, 44.0f}, {50.0f, 20.0f}, {6.5f, 7.0f}, {30.0f, 7.0f}, {30.0f, 25.25f}, {6.5f, 7.0f},
                {30.0f, 25.25f}, {6.5f, 25.25f}},
            none, false},
        {"left over vertices", {{5.0f, 5.0f}, {25.0f, 5.0f}, {5.0f, 25.0f}, {40.0f, 40.0f}}, none, false},
        {"an untextured quad turned", {{20.0f, 3.5f}, {45.25f, 18.0f}, {30.0f, 44.0f}, {4.75f, 29.5f}}, none, true},
        {"an untextured quad upright", {{6.5f, 7.0f}, {50.0f, 7.0f}, {50.0f, 33.25f}, {6.5f, 33.25f}}, none, true},
    };
    const Color32 colours[] = {{255, 40, 0, 255}, {30, 200, 90, 128}, {250, 250, 10, 1}};
    const std::shared_ptr<Texture2D> backdrop = Pattern("under", W, H, 3);
    const std::vector<std::uint8_t> backdropPixels = backdrop->Pixels();
    const RectInt screen{0, 0, W, H};
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888};
    for (const Uint32 format : formats) {
        SDL_Surface* surface
            = format == SDL_PIXELFORMAT_RGBA32 ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format);
        auto backend = surface ? SdlRenderBackend::CreateOnSurface(surface) : SdlRenderBackend::CreateOffscreen(W, H);
        ASSERT_TRUE(backend);
        for (const auto& c : cases) {
            for (const Color32 colour : colours) {
                const RectInt* clip = c.clip.width < 0 ? nullptr : &c.clip;
                const std::vector<Vector2> triangles = c.quad
                    ? std::vector<Vector2>{c.corners[0], c.corners[1], c.corners[2], c.corners[0], c.corners[2],
                          c.corners[3]}
                    : c.corners;
                SdlSoftwareReference reference(W, H, format);
                ASSERT_TRUE(reference.Ready());
                reference.Clear({20, 40, 60, 255});
                reference.Copy(backdropPixels, W, H, screen, screen, {255, 255, 255, 255});
                reference.Triangles(triangles, colour, clip);
                DrawCommand command;
                command.kind = c.quad ? EDrawKind::Quad : EDrawKind::Triangles;
                if (c.quad)
                    std::copy_n(c.corners.begin(), 4, command.corners);
                else
                    command.vertices = c.corners;
                command.color = {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f};
                const std::uint64_t before = backend->TrianglesFilledInPlace();
                backend->BeginFrame();
                backend->Clear({20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f}, screen);
                backend->SetViewport(screen);
                backend->Draw(CopyOnto(backdrop, screen, screen, {255, 255, 255, 255}));
                backend->SetViewport(clip ? *clip : screen);
                backend->Draw(command);
                backend->EndFrame();
                const std::vector<std::uint8_t> drawn = ScreenBytes(*backend, surface);
                const std::string where = std::string(SDL_GetPixelFormatName(format)) + ", " + c.what + ", alpha "
                    + std::to_string(colour.a);
                EXPECT_EQ(PixelsDiffering(drawn, reference.Pixels(), W), "") << where;
                // Not by the renderer's blended triangle fill.
                EXPECT_EQ(backend->TrianglesFilledInPlace() - before, triangles.size() / 3) << where;
            }
        }
        backend.reset();
        if (surface)
            SDL_FreeSurface(surface);
    }
}

// Copies scaled one after another on one backend, larger, then smaller,
// then wider but shorter, mirrored or not, land as each scaled alone does:
// what an earlier, larger copy left where they are scaled does not show.
TEST(ScaledCopyBudgetTest, CopiesScaledInTurnLandAsEachScaledAlone)
{
    constexpr int W = 96;
    constexpr int H = 72;
    const std::shared_ptr<Texture2D> atlas = Pattern("atlas", 40, 30, 11);
    const std::vector<std::uint8_t> pixels = atlas->Pixels();
    const struct {
        const char* what;
        RectInt source;
        RectInt rect;
        int flip;
    } copies[] = {
        {"large", {0, 0, 40, 30}, {3, 2, 90, 68}, SDL_FLIP_NONE},
        {"smaller, mirrored", {5, 4, 20, 15}, {10, 10, 47, 33}, SDL_FLIP_HORIZONTAL},
        {"wider still, shorter", {2, 3, 30, 10}, {1, 40, 95, 20}, SDL_FLIP_NONE},
        {"small, upside down", {0, 0, 12, 9}, {60, 5, 33, 35}, SDL_FLIP_VERTICAL},
        {"tall and narrow, both ways", {7, 1, 9, 28}, {40, 0, 17, 71}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
        {"shrunk", {0, 0, 40, 30}, {20, 20, 33, 25}, SDL_FLIP_NONE},
    };
    const RectInt screen{0, 0, W, H};
    auto backend = SdlRenderBackend::CreateOffscreen(W, H);
    ASSERT_TRUE(backend);
    for (const auto& c : copies) {
        SdlSoftwareReference reference(W, H);
        ASSERT_TRUE(reference.Ready());
        reference.Clear({20, 40, 60, 255});
        reference.Copy(pixels, 40, 30, c.source, c.rect, {255, 255, 255, 255}, nullptr, c.flip);
        const std::uint64_t made = backend->ScaledCopiesMade();
        // Sampled as drawn in its first frame, scaled once in the next.
        for (const char* frame : {"first frame", "second frame", "third frame"}) {
            backend->BeginFrame();
            backend->Clear({20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f}, screen);
            backend->SetViewport(screen);
            backend->Draw(CopyOnto(atlas, c.source, c.rect, {255, 255, 255, 255}, c.flip));
            backend->EndFrame();
            const auto held = backend->ReadPixels();
            ASSERT_TRUE(held);
            EXPECT_EQ(PixelsDiffering(held->Pixels(), reference.Pixels(), W), "") << c.what << ", " << frame;
        }
        EXPECT_EQ(backend->ScaledCopiesMade() - made, 1u) << c.what;
    }
}

// A small copy (sparks of one picture) is scaled once when drawn again in
// the same frame, and lands as sampled; one drawn once a frame, as a size
// animated frame to frame is, is not scaled once.
TEST(ScaledCopyBudgetTest, ASmallCopyIsScaledOnceWhenDrawnAgainInAFrame)
{
    constexpr int W = 64;
    constexpr int H = 48;
    const std::shared_ptr<Texture2D> spark = Pattern("spark", 32, 32, 5);
    const RectInt screen{0, 0, W, H};
    const RectInt source{0, 0, 32, 32};
    const Color32 fading{255, 255, 255, 160};
    const struct {
        const char* what;
        std::vector<RectInt> rects; // each frame's draws
        std::uint64_t made;
    } cases[] = {
        {"five alike in a frame", {{2, 3, 7, 7}, {20, 5, 7, 7}, {21, 9, 7, 7}, {40, 30, 7, 7}, {57, 41, 7, 7}}, 1},
        {"one a frame", {{10, 10, 9, 9}}, 0},
        {"two sizes, each twice", {{2, 2, 5, 5}, {30, 2, 12, 12}, {9, 2, 5, 5}, {30, 20, 12, 12}}, 2},
    };
    for (const auto& c : cases) {
        SdlSoftwareReference reference(W, H);
        ASSERT_TRUE(reference.Ready());
        reference.Clear({20, 40, 60, 255});
        for (const RectInt& rect : c.rects)
            reference.Copy(spark->Pixels(), 32, 32, source, rect, fading, nullptr, SDL_FLIP_NONE);
        auto backend = SdlRenderBackend::CreateOffscreen(W, H);
        ASSERT_TRUE(backend);
        for (const char* frame : {"first frame", "second frame", "third frame"}) {
            backend->BeginFrame();
            backend->Clear({20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f}, screen);
            backend->SetViewport(screen);
            for (const RectInt& rect : c.rects)
                backend->Draw(CopyOnto(spark, source, rect, fading));
            backend->EndFrame();
            const auto held = backend->ReadPixels();
            ASSERT_TRUE(held);
            EXPECT_EQ(PixelsDiffering(held->Pixels(), reference.Pixels(), W), "") << c.what << ", " << frame;
        }
        EXPECT_EQ(backend->ScaledCopiesMade(), c.made) << c.what;
    }
}

TEST(ScaledCopyKeepTest, ACopyStillOnTheScreenStaysUndrawn)
{
    auto picture = Pattern("stretched", 20, 20, 3);
    const RectInt screen{0, 0, 64, 48};
    enum class EThen { PutBack, LeftAlone, DrawnWithout, RedrawnElsewhere, RedrawnElsewhereThenWhole };
    const struct {
        const char* what;
        EThen then;
        std::uint64_t madeAgain;
    } cases[] = {
        {"the kept screen put back", EThen::PutBack, 0},
        {"frames left alone", EThen::LeftAlone, 0},
        {"frames drawn without it", EThen::DrawnWithout, 1},
        {"frames redrawn in part elsewhere", EThen::RedrawnElsewhere, 0},
        {"frames redrawn in part, then one drawn whole without it", EThen::RedrawnElsewhereThenWhole, 1},
    };
    for (const auto& c : cases) {
        auto backend = SdlRenderBackend::CreateOffscreen(64, 48);
        ASSERT_TRUE(backend);
        const auto drawStretched = [&] {
            backend->BeginFrame();
            backend->Clear(Color::Black(), screen);
            backend->SetViewport(screen);
            backend->Draw(CopyOnto(picture, {0, 0, 20, 20}, {4, 4, 40, 40}, {255, 255, 255, 255}));
        };
        // Sampled in its first frame at that size, scaled once in the next.
        drawStretched();
        backend->EndFrame();
        EXPECT_EQ(backend->ScaledCopiesMade(), 0u);
        drawStretched();
        ASSERT_NE(backend->KeepScreen(), 0u);
        backend->EndFrame();
        const std::uint64_t made = backend->ScaledCopiesMade();
        EXPECT_EQ(made, 1u);
        // Far longer than a copy is kept undrawn.
        for (int frame = 0; frame < 300; ++frame) {
            backend->BeginFrame();
            if (c.then == EThen::PutBack) {
                backend->DrawKeptScreen(screen);
                backend->EndFrameChangedIn({screen});
            } else if (c.then == EThen::DrawnWithout || (c.then == EThen::RedrawnElsewhereThenWhole && frame == 299)) {
                backend->Clear(Color::Black(), screen);
                backend->EndFrame();
            } else if (c.then != EThen::LeftAlone) {
                // A dot beside the copy, which the frame does not draw.
                const RectInt dot{50, 2, 4, 4};
                backend->SetViewport(dot);
                backend->Draw(QuadAt(50, 2, 4, 4));
                backend->EndFrameChangedIn({dot});
            }
        }
        // Dropped, it would be sampled once more and then scaled again.
        for (int frame = 0; frame < 2; ++frame) {
            drawStretched();
            backend->EndFrame();
        }
        EXPECT_EQ(backend->ScaledCopiesMade() - made, c.madeAgain) << c.what;
    }
}

// A draw at no alpha changes no pixel: it is no change of the frame, and a
// frame that differs by one alone is left alone.
TEST_F(RenderTest, ADrawAtNoAlphaIsNoChangeOfTheFrame)
{
    MakeCamera();
    SpriteRenderer* ghost = MakeSprite("ghost", RED, {1.0f, 0.0f, 0.0f});
    ghost->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
    ASSERT_TRUE(backend);
    SceneRenderer renderer;
    const auto drawn = [&] {
        const std::uint64_t before = backend->KeptFrame();
        renderer.Render(*backend);
        return backend->KeptFrame() != before;
    };
    EXPECT_TRUE(drawn());
    EXPECT_TRUE(drawn()); // the first one recorded
    EXPECT_FALSE(drawn());
    ghost->GetTransform().SetPosition({-2.0f, 1.0f, 0.0f});
    EXPECT_FALSE(drawn()) << "moved at no alpha";
    ghost->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_TRUE(drawn()) << "seen again";
    auto held = backend->ReadPixels();
    auto fresh = Shoot();
    ASSERT_TRUE(held && fresh);
    EXPECT_EQ(held->Pixels(), fresh->Pixels());
    EXPECT_EQ(held->GetPixel(30, 40).g, 0) << "half the ghost's red over the black backdrop";
    EXPECT_GT(held->GetPixel(30, 40).r, 100);
}

// A frame's start that stays the same is kept as its pixels once a good
// part of the screen is drawn again, and put back instead of drawn; when a
// draw in it changes, the copy is not used again and a new one is taken.
// Every frame holds a fresh frame's pixels.
TEST_F(RenderTest, AKeptStartOfTheFrameIsPutBackUntilADrawInItChanges)
{
    MakeCamera();
    const auto place = [](const char* name, std::uint8_t seed, Vector3 at, float scale, int order) {
        auto* renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::make_shared<Sprite>(Pattern(name, 10, 10, seed)));
        renderer->GetTransform().SetPosition(at);
        renderer->GetTransform().SetLocalScale({scale, scale, 1.0f});
        renderer->SetSortingOrder(order);
        return renderer;
    };
    // A stretched backdrop and a few tiles under a large piece that moves.
    place("backdrop", 1, {}, 100.0f, 0);
    std::vector<SpriteRenderer*> tiles;
    for (int i = 0; i < 4; ++i)
        tiles.push_back(place("tile", static_cast<std::uint8_t>(10 + i), {-3.0f + 2.0f * i, 2.0f, 0.0f}, 15.0f, 1));
    auto* piece = place("piece", 30, {-2.0f, 0.0f, 0.0f}, 30.0f, 2);
    piece->SetColor({1.0f, 1.0f, 1.0f, 0.7f});
    auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
    ASSERT_TRUE(backend);
    SceneRenderer renderer;
    int steps = 0;
    const auto step = [&](const char* what) {
        // Back and forth across the middle.
        const float x = -2.0f + 0.13f * static_cast<float>(++steps % 30);
        piece->GetTransform().SetPosition({x, 0.1f * x, 0.0f});
        renderer.Render(*backend);
        EXPECT_TRUE(HoldsAFreshFrame(*backend)) << what << " at " << x;
    };
    renderer.Render(*backend);
    renderer.Render(*backend);
    for (int i = 0; i < 4; ++i)
        step("the piece moving");
    const std::uint64_t first = backend->KeptScreen();
    EXPECT_NE(first, 0u) << "the start was kept";
    for (int i = 0; i < 4; ++i)
        step("the piece moving over the kept start");
    EXPECT_EQ(backend->KeptScreen(), first);

    const FrameChange changes[] = {
        {"a tile tinted", [&] { tiles[1]->SetColor({1.0f, 0.4f, 0.4f, 1.0f}); }},
        {"a tile moved", [&] { tiles[2]->GetTransform().SetPosition({1.4f, 2.3f, 0.0f}); }},
        {"a tile hidden", [&] { tiles[0]->GetGameObject().SetActive(false); }},
        {"a tile's texture edited",
            [&] {
                auto texture = std::const_pointer_cast<Texture2D>(tiles[3]->GetSprite()->Texture());
                texture->SetPixel(3, 3, RED);
            }},
    };
    // A start kept short after a change is kept whole again after a while.
    std::uint64_t last = first;
    for (const auto& c : changes) {
        c.apply();
        step(c.change);
        for (int i = 0; i < 70; ++i)
            step(c.change);
        EXPECT_NE(backend->KeptScreen(), last) << c.change << ": a new start kept";
        last = backend->KeptScreen();
    }
}

// A camera's clear fills its whole viewport, whatever viewport the camera
// drawn before it left the draws cut to.
TEST_F(RenderTest, AClearFillsItsViewportPastTheViewportOfTheCameraBefore)
{
    struct Case {
        const char* name;
        Rect front;
        RectInt cleared; // the front camera's viewport in pixels
    };
    const Case cases[] = {
        {"the whole screen", {0.0f, 0.0f, 1.0f, 1.0f}, {0, 0, 100, 100}},
        {"over one corner of the back camera's", {0.0f, 0.0f, 0.6f, 0.6f}, {0, 0, 60, 60}},
    };
    for (const Case& c : cases) {
        SceneManager::Reset();
        SceneCamera* back = MakeCamera("back", 0.0f);
        back->SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
        back->SetViewportRect({0.3f, 0.3f, 0.4f, 0.4f});
        MakeSprite("drawn by the back camera", RED, {0.0f, 0.0f, 0.0f});
        SceneCamera* front = MakeCamera("front", 1.0f);
        front->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
        front->SetViewportRect(c.front);
        front->SetCullingMask(0u);
        auto shot = Shoot();
        ASSERT_TRUE(shot) << c.name;
        int wrong = 0;
        for (int y = c.cleared.y; y < c.cleared.y + c.cleared.height; ++y)
            for (int x = c.cleared.x; x < c.cleared.x + c.cleared.width; ++x)
                wrong += shot->GetPixel(x, y) == BLUE ? 0 : 1;
        EXPECT_EQ(wrong, 0) << c.name << ": pixels of the front camera's viewport not cleared";
        EXPECT_EQ(shot->GetPixel(65, 35), c.cleared.width == 100 ? BLUE : RED) << c.name << ": beside the clear";
    }
}

// Without a clear of the whole target a frame draws over what the one
// before left, so it is drawn every time.
TEST_F(RenderTest, AFrameThatDoesNotClearItsTargetIsAlwaysDrawn)
{
    for (const bool wholeViewport : {false, true}) {
        SceneManager::Reset();
        SceneCamera* camera = MakeCamera();
        if (wholeViewport)
            camera->SetClearFlags(SceneCamera::EClearFlags::Nothing);
        else
            camera->SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});
        MakeSprite("half", RED, {})->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
        auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
        ASSERT_TRUE(backend);
        SceneRenderer renderer;
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t before = backend->KeptFrame();
            renderer.Render(*backend);
            EXPECT_NE(backend->KeptFrame(), before) << "frame " << i << (wholeViewport ? ", no clear" : ", half clear");
        }
    }
}

TEST_F(RenderTest, NullBackendRecordsByCameraLayerAndOrder)
{
    SceneRenderer renderer({"Background", "Default", "Board"});
    MakeCamera("second", 1.0f);
    MakeCamera("first", 0.0f);
    MakeSprite("board-0", RED, {}, 0)->SetSortingLayerName("Board");
    MakeSprite("bg", RED, {}, 9)->SetSortingLayerName("Background");
    MakeSprite("default-2", RED, {}, 2);
    MakeSprite("default-1", RED, {}, 1);
    MakeSprite("unknown-layer", RED, {}, 0)->SetSortingLayerName("Nope");
    NullRenderBackend backend(100, 100);
    renderer.Render(backend);
    std::vector<std::string> seen;
    for (const auto& draw : backend.Draws())
        seen.push_back(draw.camera + ":" + draw.object);
    const std::vector<std::string> once{"bg", "unknown-layer", "default-1", "default-2", "board-0"};
    std::vector<std::string> expected;
    for (const char* camera : {"first", "second"})
        for (const auto& name : once)
            expected.push_back(std::string(camera) + ":" + name);
    EXPECT_EQ(seen, expected);
}

TEST_F(RenderTest, ALayerRenamedAfterAFrameSortsByItsNewName)
{
    SceneRenderer renderer({"Background", "Default", "Board"});
    MakeCamera();
    SpriteRenderer* moved = MakeSprite("moved", RED, {}, 0);
    MakeSprite("default", RED, {}, 5);
    NullRenderBackend backend(100, 100);
    auto order = [&] {
        renderer.Render(backend);
        std::vector<std::string> seen;
        for (const auto& draw : backend.Draws())
            seen.push_back(draw.object);
        return seen;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"moved", "default"}));
    moved->SetSortingLayerName("Board");
    EXPECT_EQ(order(), (std::vector<std::string>{"default", "moved"}));
    renderer.SetSortingLayers({"Board", "Default"});
    EXPECT_EQ(order(), (std::vector<std::string>{"moved", "default"}));
}

TEST_F(RenderTest, InactiveParentHidesItsChildrenAndGroupsSortAsOne)
{
    MakeCamera();
    auto* parent = GameObject::Create("parent");
    MakeSprite("child", RED, {}, 0, &parent->GetTransform());
    // The group sits at order 5: its members draw after "loose-3" even though
    // their own orders are lower, and sort among themselves by their orders.
    auto* group = GameObject::Create("group");
    group->AddComponent<SortingGroup>()->SetSortingOrder(5);
    MakeSprite("member-1", RED, {}, 1, &group->GetTransform());
    MakeSprite("member-0", RED, {}, 0, &group->GetTransform());
    MakeSprite("loose-3", RED, {}, 3);
    MakeSprite("loose-9", RED, {}, 9);
    NullRenderBackend backend(100, 100);
    SceneRenderer renderer;
    auto names = [&] {
        renderer.Render(backend);
        std::vector<std::string> out;
        for (const auto& draw : backend.Draws())
            out.push_back(draw.object);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"child", "loose-3", "member-0", "member-1", "loose-9"}));
    parent->SetActive(false);
    group->GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"member-0", "member-1", "loose-3", "loose-9"}));
}

TEST_F(RenderTest, ClipsCutTheirSubtreeAndIntersectWhenNested)
{
    MakeCamera();
    // A parent at world (-2, 0) clips to its local x in [0, 3): world -2..1,
    // pixels 30..59. A nested clip keeps y >= 0 of world: pixels 0..49.
    auto* clipped = GameObject::Create("clipped");
    clipped->GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
    clipped->AddComponent<RectClip>()->SetLocalRect({0.0f, -5.0f, 3.0f, 10.0f});
    // A 4 by 4 unit square centred on world (0, 0): pixels 30..69.
    SpriteRenderer* wide = MakeSprite("wide", RED, {0.0f, 0.0f, 0.0f}, 0, &clipped->GetTransform());
    wide->GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    auto* inner = GameObject::Create("inner", &clipped->GetTransform());
    inner->AddComponent<RectClip>()->SetLocalRect({-10.0f, 0.0f, 20.0f, 10.0f});
    SpriteRenderer* top = MakeSprite("top", BLUE, {0.0f, 0.0f, 0.0f}, 1, &inner->GetTransform());
    top->GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    // Wholly outside a clip: not drawn at all.
    auto* gone = GameObject::Create("gone", &clipped->GetTransform());
    gone->AddComponent<RectClip>()->SetLocalRect({10.0f, 0.0f, 1.0f, 1.0f});
    MakeSprite("hidden", RED, {}, 2, &gone->GetTransform());
    MakeSprite("free", RED, {4.0f, 4.0f, 0.0f}, 3);

    auto shot = Shoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetPixel(35, 60), RED);   // the parent's clip, lower half
    EXPECT_EQ(shot->GetPixel(65, 60), BLACK); // cut at world x 1
    EXPECT_EQ(shot->GetPixel(35, 40), BLUE);  // both clips
    EXPECT_EQ(shot->GetPixel(65, 40), BLACK); // the parent's clip holds inside the child's
    EXPECT_EQ(shot->GetPixel(90, 10), RED);   // no clip above it
    NullRenderBackend backend(100, 100);
    SceneRenderer renderer;
    renderer.Render(backend);
    std::vector<std::string> drawn;
    for (const auto& draw : backend.Draws())
        drawn.push_back(draw.object);
    EXPECT_EQ(drawn, (std::vector<std::string>{"wide", "top", "free"}));
    EXPECT_EQ(backend.Draws()[1].viewport, (RectInt{30, 0, 30, 50}));
    EXPECT_EQ(backend.Draws()[2].viewport, (RectInt{0, 0, 100, 100}));
}

TEST_F(RenderTest, BoundsFollowTheTransform)
{
    auto* renderer = MakeSprite("s", RED, {2.0f, 3.0f, 0.0f});
    renderer->GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    const Rect b = renderer->Bounds();
    EXPECT_FLOAT_EQ(b.x, 1.0f);
    EXPECT_FLOAT_EQ(b.y, 2.5f);
    EXPECT_FLOAT_EQ(b.width, 2.0f);
    EXPECT_FLOAT_EQ(b.height, 1.0f);
}

TEST(SpriteTest, RejectsARectOutsideItsTexture)
{
    auto texture = std::make_shared<Texture2D>("t", 10, 10);
    for (const RectInt outside :
         {RectInt{5, 5, 6, 5}, RectInt{0, 6, 5, 5}, RectInt{-1, 0, 5, 5}, RectInt{0, -1, 5, 5}, RectInt{0, 0, 0, 5},
          RectInt{0, 0, 5, 0},
          // Ends past the largest int, as a package's manifest may give them.
          RectInt{1, 0, std::numeric_limits<int>::max(), 5}, RectInt{0, 1, 5, std::numeric_limits<int>::max()},
          RectInt{std::numeric_limits<int>::max(), 0, 1, 1}})
        EXPECT_THROW(Sprite(texture, outside, {0.5f, 0.5f}), std::invalid_argument)
            << outside.x << "," << outside.y << " " << outside.width << "x" << outside.height;
    EXPECT_THROW(Sprite(texture, RectInt{0, 0, 10, 10}, {0.5f, 0.5f}, 0.0f), std::invalid_argument);
    const Sprite sprite(texture, RectInt{0, 0, 10, 5}, {0.0f, 0.0f}, 10.0f);
    EXPECT_EQ(sprite.Size(), (Vector2{1.0f, 0.5f}));
    EXPECT_EQ(Texture2D::LoadPng("/nonexistent/x.png"), nullptr);
}

TEST(LineRendererTest, ALoopJoinsTheLastPointBackToTheFirst)
{
    SceneManager::Reset();
    auto* line = GameObject::Create("outline")->AddComponent<LineRenderer>();
    line->SetPositions({{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 0.0f}});
    const CameraProjection projection{{0.0f, 0.0f, 100.0f, 100.0f}, {0.0f, 0.0f}, 0.1f};
    // One list through every frame, as the scene renderer keeps it: a slot
    // used again starts without the last frame's vertices.
    DrawCommandList commands;
    for (const bool loop : {true, false, true}) {
        line->SetLoop(loop);
        commands.Clear();
        line->Collect(projection, commands);
        ASSERT_EQ(commands.Size(), 1u);
        // Two triangles a segment.
        EXPECT_EQ(commands[0].vertices.size(), (loop ? 3u : 2u) * 6u) << loop;
    }
    SceneManager::Reset();
}

// In memory a copy's pixels are a place on a page kept for copies. A copy
// made where a dropped one was (in part, or cut by the viewport) lands as
// on a fresh backend; copies of many sizes drawn together land as each
// alone; and copies that come and go, round after round at other sizes,
// take their places on the page already held, not new pages.
TEST(ScaledCopyBudgetTest, CopiesComeAndGoOnThePagesHeldForThem)
{
    // Opaque, then one with clear and half clear pixels.
    auto opaque = std::make_shared<Texture2D>("opaque", 10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            opaque->SetPixel(x, y, {static_cast<std::uint8_t>(x * 25), 200, static_cast<std::uint8_t>(y * 25), 255});
    const std::shared_ptr<const Texture2D> clear = Pattern("clear", 9, 7, 4);
    constexpr int SIDE = 160;
    const RectInt screen{0, 0, SIDE, SIDE};
    const auto frame = [&](SdlRenderBackend& backend, const std::shared_ptr<const Texture2D>& picture,
                           const std::vector<RectInt>& rects, RectInt viewport) {
        backend.BeginFrame();
        backend.Clear({0.2f, 0.3f, 0.4f, 1.0f}, screen);
        backend.SetViewport(viewport);
        for (const RectInt& rect : rects)
            backend.Draw(CopyOnto(picture, {0, 0, picture->Width(), picture->Height()}, rect, {255, 255, 255, 255}));
        backend.EndFrame();
    };
    const auto dropAll = [&](SdlRenderBackend& backend) {
        for (int i = 0; i < 125; ++i)
            frame(backend, clear, {}, screen);
        ASSERT_EQ(backend.ScaledBytes(), 0u);
    };
    const struct {
        const char* what;
        RectInt rect;     // where the new copy is drawn
        RectInt viewport; // what it is cut by
    } cases[] = {
        {"a square a little smaller", {3, 5, 36, 36}, screen},
        {"narrower and as tall", {10, 2, 33, 40}, screen},
        {"cut by the viewport", {3, 5, 36, 36}, {8, 9, 20, 17}},
        {"far smaller", {3, 5, 32, 32}, screen},
        {"wider", {3, 5, 41, 30}, screen},
        {"too large for a page", {0, 0, 150, 300}, screen},
    };
    for (const auto& c : cases) {
        auto backend = SdlRenderBackend::CreateOffscreen(SIDE, SIDE);
        auto fresh = SdlRenderBackend::CreateOffscreen(SIDE, SIDE);
        ASSERT_TRUE(backend && fresh);
        // The old copy, scaled once in its second frame, then left out of
        // the frames until it goes.
        frame(*backend, opaque, {{2, 2, 40, 40}}, screen);
        frame(*backend, opaque, {{2, 2, 40, 40}}, screen);
        ASSERT_EQ(backend->ScaledBytes(), 40u * 40u * 4u);
        dropAll(*backend);
        for (int i = 0; i < 3; ++i) {
            frame(*backend, clear, {c.rect}, c.viewport);
            frame(*fresh, clear, {c.rect}, c.viewport);
            EXPECT_EQ(backend->ReadPixels()->Pixels(), fresh->ReadPixels()->Pixels()) << c.what << ", frame " << i;
        }
        EXPECT_EQ(backend->ScaledBytes(), static_cast<std::size_t>(c.rect.width) * c.rect.height * 4u) << c.what;
    }
    // Rounds of copies at other sizes each, many on a shelf and shelves of
    // several heights, drawn two frames together and then dropped.
    auto backend = SdlRenderBackend::CreateOffscreen(SIDE, SIDE);
    ASSERT_TRUE(backend);
    std::size_t pageBytes = 0;
    // Each round takes about a third of the first page, in rows of other
    // heights.
    for (int round = 0; round < 12; ++round) {
        std::vector<RectInt> rects;
        for (int i = 0; i < 40; ++i) {
            const int w = 60 + (i * 37 + round * 13) % 68;
            const int h = 60 + (i * 23 + round * 29) % 68;
            rects.push_back({(i % 8) * 15, (i / 8) * 24, w, h});
        }
        // Sampled, scaled once, then drawn from the copies alone.
        for (int i = 0; i < 3; ++i)
            frame(*backend, clear, rects, screen);
        auto fresh = SdlRenderBackend::CreateOffscreen(SIDE, SIDE);
        ASSERT_TRUE(fresh);
        frame(*fresh, clear, rects, screen);
        frame(*fresh, clear, rects, screen);
        std::size_t bytes = 0;
        for (const RectInt& r : rects)
            bytes += static_cast<std::size_t>(r.width) * r.height * 4u;
        EXPECT_EQ(backend->ScaledBytes(), bytes) << "round " << round;
        EXPECT_EQ(PixelsDiffering(backend->ReadPixels()->Pixels(), fresh->ReadPixels()->Pixels(), SIDE), "")
            << "round " << round;
        if (round == 0)
            pageBytes = backend->CopyPageBytes();
        EXPECT_GT(pageBytes, 0u);
        EXPECT_EQ(backend->CopyPageBytes(), pageBytes) << "round " << round;
        dropAll(*backend);
    }
}

// Past the entries made with the backend, copies are kept, scaled and let go
// as those within them are.
TEST(ScaledCopyBudgetTest, CopiesPastTheEntriesMadeAheadComeAndGoAsThoseWithin)
{
    const std::shared_ptr<const Texture2D> strip = Pattern("strip", 8, 1, 5);
    const struct {
        const char* what;
        int sizes;
    } cases[] = {
        {"within the entries made ahead", static_cast<int>(SdlRenderBackend::SCALED_ENTRIES_ROOM / 2)},
        {"past them", static_cast<int>(SdlRenderBackend::SCALED_ENTRIES_ROOM) + 100},
    };
    for (const auto& c : cases) {
        auto backend = SdlRenderBackend::CreateOffscreen(24, 4);
        ASSERT_TRUE(backend);
        // The strip at each width from 32 on, a pixel high, one over another.
        const auto frame = [&](int sizes) {
            backend->BeginFrame();
            backend->Clear(Color::Black(), {0, 0, 24, 4});
            backend->SetViewport({0, 0, 24, 4});
            for (int i = sizes - 1; i >= 0; --i)
                backend->Draw(CopyOnto(strip, {0, 0, 8, 1}, {-i % 7, 1, 32 + i, 1}, {255, 255, 255, 255}));
            backend->EndFrame();
        };
        std::size_t bytes = 0;
        for (int i = 0; i < c.sizes; ++i)
            bytes += static_cast<std::size_t>(32 + i) * 4u;
        // Each size is seen in one frame and scaled once in the next.
        frame(c.sizes);
        EXPECT_EQ(backend->ScaledCopiesMade(), 0u) << c.what;
        frame(c.sizes);
        EXPECT_EQ(backend->ScaledCopiesMade(), static_cast<std::uint64_t>(c.sizes)) << c.what;
        EXPECT_EQ(backend->ScaledBytes(), bytes) << c.what;
        const std::vector<std::uint8_t> drawn = backend->ReadPixels()->Pixels();
        // Unused past their keep they all go; drawn again, they are scaled anew.
        for (int i = 0; i < 130; ++i)
            frame(0);
        EXPECT_EQ(backend->ScaledBytes(), 0u) << c.what;
        frame(c.sizes);
        frame(c.sizes);
        EXPECT_EQ(backend->ScaledCopiesMade(), 2u * static_cast<std::uint64_t>(c.sizes)) << c.what;
        EXPECT_EQ(backend->ScaledBytes(), bytes) << c.what;
        EXPECT_EQ(backend->ReadPixels()->Pixels(), drawn) << c.what;
    }
}

// A line's vertices are kept in its list's store and in each record's. A
// line longer than their room, or one that makes a record's store grow under
// the draws before it, draws whole, as its segments drawn as lines apart do:
// straight, through the recorder whole, and again in part.
TEST_F(RenderTest, ALineLongerThanItsStoresRoomDrawsAsItsSegmentsApart)
{
    // A spiral: segments running every way across the screen.
    const auto spiral = [](std::size_t count, float turn) {
        std::vector<Vector3> points;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            const float angle = turn + t * 40.0f;
            points.push_back({std::cos(angle) * 4.6f * t, std::sin(angle) * 4.6f * t, 0.0f});
        }
        return points;
    };
    // Six vertices a segment: more than the room.
    const std::size_t longer = DrawVertexStore::ROOM / 6 + 40;
    const struct {
        const char* what;
        std::vector<std::size_t> points; // of each line, in drawing order
    } cases[] = {
        {"a short line", {12}},
        {"a line longer than the room", {longer}},
        {"a short line, then one longer than the room", {12, longer}},
        {"two lines longer than the room", {longer, longer + 7}},
    };
    for (const auto& c : cases) {
        SceneManager::Reset();
        MakeCamera();
        std::vector<LineRenderer*> lines;
        std::vector<std::vector<LineRenderer*>> segments;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const std::vector<Vector3> points = spiral(c.points[i], static_cast<float>(i));
            auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
            line->SetPositions(points);
            line->SetWidth(0.3f);
            lines.push_back(line);
            segments.emplace_back();
            for (std::size_t p = 0; p + 1 < points.size(); ++p) {
                auto* segment = GameObject::Create("segment")->AddComponent<LineRenderer>();
                segment->SetPositions(std::vector<Vector3>{points[p], points[p + 1]});
                segment->SetWidth(0.3f);
                segment->GetGameObject().SetActive(false);
                segments.back().push_back(segment);
            }
        }
        const auto colour = [&](std::size_t line, Color color) {
            lines[line]->SetColor(color);
            for (LineRenderer* segment : segments[line])
                segment->SetColor(color);
        };
        const auto apart = [&] {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                lines[i]->GetGameObject().SetActive(false);
                for (LineRenderer* segment : segments[i])
                    segment->GetGameObject().SetActive(true);
            }
            auto shot = Shoot();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                lines[i]->GetGameObject().SetActive(true);
                for (LineRenderer* segment : segments[i])
                    segment->GetGameObject().SetActive(false);
            }
            return shot;
        };
        auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
        ASSERT_TRUE(backend);
        SceneRenderer renderer;
        const char* const frames[] = {"drawn straight", "recorded and drawn whole", "its last line recoloured"};
        for (std::size_t f = 0; f < std::size(frames); ++f) {
            const char* frame = frames[f];
            if (f == 2)
                colour(lines.size() - 1, {0.0f, 0.5f, 1.0f, 1.0f});
            renderer.Render(*backend);
            const auto drawn = backend->ReadPixels();
            const auto expected = apart();
            ASSERT_TRUE(drawn && expected);
            EXPECT_EQ(drawn->Pixels(), expected->Pixels()) << c.what << ", " << frame;
        }
        // Not an empty frame matching an empty one.
        const auto last = backend->ReadPixels();
        int lit = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                lit += last->GetPixel(x, y) != BLACK ? 1 : 0;
        EXPECT_GT(lit, 500) << c.what;
    }
}

// An upload no frame drawn whole has shown for a while is given back and
// comes again from its file when drawn; frames shown unchanged or redrawn in
// part keep it, as its pixels may still be on the screen.
TEST(UploadKeepTest, APageOffTheScreenAWhileIsGivenBackAndComesBackWhenDrawn)
{
    auto backend = SdlRenderBackend::CreateOffscreen(16, 16);
    ASSERT_TRUE(backend);
    TestSupport::TempDir dir;
    const std::string file = (dir.Path() / "page.png").string();
    ASSERT_TRUE(Pattern("page", 8, 8, 5)->SavePng(file));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::shared_ptr<const Texture2D> page = Texture2D::DeferPng(bytes, file);
    ASSERT_TRUE(page);
    const std::shared_ptr<const Texture2D> other = Pattern("other", 4, 4, 9);
    const auto copy = [](const std::shared_ptr<const Texture2D>& texture, float x) {
        DrawCommand command;
        command.texture = texture;
        command.source = {0, 0, texture->Width(), texture->Height()};
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        command.corners[0] = {x, 0.0f};
        command.corners[1] = {x + w, 0.0f};
        command.corners[2] = {x + w, h};
        command.corners[3] = {x, h};
        return command;
    };
    // OverTheKeptCopy: drawn whole over a copy of the screen that still
    // shows the page, as the scene renderer does with a frame's steady start.
    enum class Shown { Whole, InPart, Unchanged, OverTheKeptCopy };
    const auto frame = [&](Shown shown, bool withPage) {
        backend->BeginFrame();
        if (shown == Shown::Unchanged)
            return;
        if (shown == Shown::OverTheKeptCopy)
            backend->DrawKeptScreen({0, 0, 16, 16});
        else
            backend->Clear(Color::Black(), {0, 0, 16, 16});
        if (withPage)
            backend->Draw(copy(page, 0.0f));
        backend->Draw(copy(other, 10.0f));
        if (shown == Shown::Whole || shown == Shown::OverTheKeptCopy)
            backend->EndFrame();
        else
            backend->EndFrameChangedIn({{0, 0, 16, 16}});
    };
    constexpr std::size_t BOTH = (8 * 8 + 4 * 4) * 4;
    constexpr std::size_t OTHER = 4 * 4 * 4;
    constexpr auto KEEP = static_cast<int>(SdlRenderBackend::UPLOAD_KEEP_FRAMES);

    frame(Shown::Whole, true);
    EXPECT_EQ(backend->UploadedBytes(), BOTH);
    const std::vector<std::uint8_t> drawn = backend->ReadPixels()->Pixels();
    for (int i = 0; i < KEEP; ++i)
        frame(Shown::Whole, false);
    EXPECT_EQ(backend->UploadedBytes(), BOTH) << "kept a while after it left the screen";
    frame(Shown::Whole, false);
    EXPECT_EQ(backend->UploadedBytes(), OTHER) << "given back after that";

    frame(Shown::Whole, true);
    EXPECT_EQ(backend->UploadedBytes(), BOTH);
    EXPECT_EQ(backend->ReadPixels()->Pixels(), drawn) << "uploaded again from its file";
    ASSERT_NE(backend->KeepScreen(), 0u);

    for (const Shown shown : {Shown::Unchanged, Shown::InPart, Shown::OverTheKeptCopy}) {
        for (int i = 0; i < 2 * KEEP; ++i)
            frame(shown, false);
        EXPECT_EQ(backend->UploadedBytes(), BOTH) << static_cast<int>(shown);
    }
    frame(Shown::Whole, false);
    frame(Shown::Unchanged, false);
    EXPECT_EQ(backend->UploadedBytes(), OTHER);
}

// Copies scaled once are kept within their budget, the oldest frame's going
// first; a copy that went is scaled again to the pixels it had.
TEST(ScaledCopyBudgetTest, CopiesBeyondTheBudgetGoOldestFirstAndComeBackTheSame)
{
    auto backend = SdlRenderBackend::CreateOffscreen(24, 24);
    ASSERT_TRUE(backend);
    const std::shared_ptr<const Texture2D> tile = Pattern("tile", 8, 8, 3);
    // A side whose copy weighs a little over a third of the budget, so three
    // frames' copies are more than it holds.
    const auto third = static_cast<int>(std::sqrt(static_cast<double>(SdlRenderBackend::SCALED_KEEP_BYTES) / 12.0)) + 1;
    const auto bytes = [](int side) { return static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4u; };
    // Placed so texel edges cross the target, where a scaling differs first.
    // A size is scaled once only when drawn again in a later frame, so each
    // is drawn in two; what the second starts with is what the budget kept.
    const auto frame = [&](int side) {
        std::size_t kept = 0;
        for (int pass = 0; pass < 2; ++pass) {
            backend->BeginFrame();
            kept = backend->ScaledBytes();
            backend->Clear(Color::Black(), {0, 0, 24, 24});
            DrawCommand command;
            command.texture = tile;
            command.source = {0, 0, 8, 8};
            const float from = 12.0f - static_cast<float>(side) / 8.0f;
            const float to = from + static_cast<float>(side);
            command.corners[0] = {from, from};
            command.corners[1] = {to, from};
            command.corners[2] = {to, to};
            command.corners[3] = {from, to};
            backend->Draw(command);
            backend->EndFrame();
        }
        return kept;
    };
    const int first = third;
    frame(first);
    ASSERT_EQ(backend->ScaledBytes(), bytes(first)) << "the copy is kept";
    const std::vector<std::uint8_t> drawn = backend->ReadPixels()->Pixels();
    std::size_t held = bytes(first);
    for (int side = first + 1; side <= first + 4; ++side) {
        const std::size_t kept = frame(side);
        EXPECT_LE(kept, SdlRenderBackend::SCALED_KEEP_BYTES) << side << ": earlier frames' copies within the budget";
        held = kept + bytes(side);
        EXPECT_EQ(backend->ScaledBytes(), held) << side << ": the frame's own copy kept";
    }
    EXPECT_LT(held, bytes(first) + bytes(first + 1) + bytes(first + 2) + bytes(first + 3) + bytes(first + 4))
        << "the oldest copies went";
    frame(first);
    EXPECT_EQ(backend->ReadPixels()->Pixels(), drawn) << "scaled again to the same pixels";
}

// Commands keep their vertices, in order, whatever the store took after
// them: past its room it grows, and every command's vertices move with it.
TEST(DrawCommandListTest, EachCommandKeepsItsVerticesAsTheStoreGrows)
{
    const std::size_t room = DrawVertexStore::ROOM;
    const struct {
        const char* what;
        std::vector<std::size_t> counts; // vertices of each command, added six at a time
    } cases[] = {
        {"within the room", {6, 600, 12}},
        {"the last one past the room", {6, 600, room}},
        {"one alone past the room", {room + 6}},
        {"several past the room, some with none", {room / 2, 0, room, 3 * room}},
    };
    for (const auto& c : cases) {
        DrawCommandList list;
        // Twice: the second time in slots and a store used before.
        for (int pass = 0; pass < 2; ++pass) {
            list.Clear();
            float next = 0.0f;
            for (const std::size_t count : c.counts) {
                list.Add().kind = EDrawKind::Triangles;
                for (std::size_t i = 0; i < count; i += 6, next += 1.0f)
                    list.AddVertices({{next, 0.0f}, {next, 1.0f}, {next, 2.0f}, {next, 3.0f}, {next, 4.0f},
                        {next, 5.0f}});
            }
            ASSERT_EQ(list.Size(), c.counts.size()) << c.what;
            float expected = 0.0f;
            for (std::size_t k = 0; k < c.counts.size(); ++k) {
                const auto& vertices = list[k].vertices;
                ASSERT_EQ(vertices.size(), (c.counts[k] + 5) / 6 * 6) << c.what << ", command " << k;
                for (std::size_t i = 0; i < vertices.size(); ++i)
                    EXPECT_EQ(vertices[i], (Vector2{expected + static_cast<float>(i / 6), static_cast<float>(i % 6)}))
                        << c.what << ", command " << k << ", vertex " << i;
                expected += static_cast<float>(vertices.size() / 6);
            }
        }
    }
}

TEST(DrawCommandListTest, ASlotUsedAgainIsAFreshCommandAndLetsItsTextureGo)
{
    DrawCommandList list;
    auto texture = std::make_shared<Texture2D>("page", 4, 4);
    const std::weak_ptr<Texture2D> page = texture;
    DrawCommand& first = list.Add();
    first.kind = EDrawKind::Text;
    first.texture = std::move(texture);
    first.source = {1, 2, 3, 4};
    list.AddVertices({{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 1.0f}});
    first.color = Color::Black();
    first.text = "a text longer than a short string's own buffer";
    first.pixelHeight = 12.0f;
    first.align = ETextAlignment::Left;
    list.Add().text = "second";
    ASSERT_EQ(list.Size(), 2u);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(page.expired());
    const DrawCommand& again = list.Add();
    const DrawCommand fresh;
    EXPECT_EQ(list.Size(), 1u);
    EXPECT_EQ(again.kind, fresh.kind);
    EXPECT_EQ(again.texture, nullptr);
    EXPECT_EQ(again.source, fresh.source);
    EXPECT_TRUE(again.vertices.empty());
    EXPECT_EQ(again.color, fresh.color);
    EXPECT_TRUE(again.text.empty());
    EXPECT_EQ(again.pixelHeight, fresh.pixelHeight);
    EXPECT_EQ(again.align, fresh.align);
    int walked = 0;
    for (const DrawCommand& command : list)
        walked += command.text.empty() ? 1 : 100;
    EXPECT_EQ(walked, 1);
}

// A name from a save or a server answer may be a megabyte long: a line wider
// than a texture is refused from its measure, without the room its pixels
// would take being asked for first. A line a texture holds is still set.
TEST(TextRasterizerTest, ALineWiderThanATextureIsRefusedWithoutSettingIt)
{
    TextRasterizer rasterizer;
    const std::string name(200000, 'N');
    ASSERT_GT(rasterizer.MeasureWidth(name, 24), Texture2D::MAX_SIDE);
    const TestSupport::SdlAllocationLimit memory(64 * 1024 * 1024);
    EXPECT_EQ(rasterizer.Rasterize(name, 24), nullptr);
    EXPECT_LE(memory.Largest(), 64u * 1024 * 1024) << "room asked for the whole line";
    const auto fitting = rasterizer.Rasterize("Mira", 24);
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(fitting->Width(), rasterizer.MeasureWidth("Mira", 24));
}

} // namespace

} // namespace RenderTests
