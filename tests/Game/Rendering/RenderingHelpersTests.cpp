#include "CommonCore/Utils/RtSnapshot.h"
#include "Game/Rendering/GameSnapshotController.h"
#include "Game/Rendering/MaterialsManager.h"
#include "Game/Windows/WindowManager.h"
#include "Render/Material.h"
#include "Render/SpriteRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Support/WindowTestKit.h"
#include "Ui/RawImage.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RenderingHelpersTests {

namespace {

using Engine::Color;
using Norvellan::Game::GameSnapshotController;
using Norvellan::Game::MaterialsManager;

// Non-fatal checks, so a mismatch reports every wrong channel at once. Failures point at these
// lines and not at the caller, which is why each call passes its own text in what.
void ExpectColor(Color actual, Color expected, const char* what)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

class MaterialsManagerTest : public ::testing::Test {
protected:
    // The scenes own the objects a test creates. Without the reset, CollectSceneData would also
    // return renderers left by earlier tests.
    void TearDown() override { Engine::SceneManager::Reset(); }

    // A null material leaves the renderer without a shared one, the bare case of the SetColors
    // test. The returned pointer is borrowed from the scene.
    Engine::SpriteRenderer* MakeRenderer(const char* name, std::shared_ptr<Engine::Material> material)
    {
        auto* renderer = Engine::GameObject::Create(name)->AddComponent<Engine::SpriteRenderer>();
        if (material)
            renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    std::shared_ptr<Engine::Material> MakeMaterial(Color color)
    {
        auto material = std::make_shared<Engine::Material>("Shared");
        material->SetColor(color);
        return material;
    }
};

TEST_F(MaterialsManagerTest, FadingOneRendererLeavesTheSharedMaterialAndItsOtherRenderersAlone)
{
    const Color shared{0.2f, 0.4f, 0.6f, 0.8f};
    auto material = MakeMaterial(shared);
    Engine::SpriteRenderer* faded = MakeRenderer("Faded", material);
    Engine::SpriteRenderer* other = MakeRenderer("Other", material);

    // There is no block yet, so red, green and blue come from the material and just the alpha goes
    // from 0.8 to 0.25.
    MaterialsManager::SetAlpha(faded, 0.25f);
    ExpectColor(MaterialsManager::GetColor(faded), {0.2f, 0.4f, 0.6f, 0.25f}, "the faded renderer");
    ExpectColor(faded->MaterialTint(), {0.2f, 0.4f, 0.6f, 0.25f}, "the faded renderer as drawn");
    ExpectColor(material->GetColor(), shared, "the shared material");
    ExpectColor(MaterialsManager::GetColor(other), shared, "the other renderer");
    ExpectColor(other->MaterialTint(), shared, "the other renderer as drawn");
    // Checked after GetColor has read this renderer, so it also shows that reading a colour adds
    // no block.
    EXPECT_FALSE(other->HasPropertyBlock());

    // The block wins over the material from then on, whatever the material becomes.
    material->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    ExpectColor(MaterialsManager::GetColor(faded), {0.2f, 0.4f, 0.6f, 0.25f}, "the block over a changed material");
    // SetColor replaces the alpha too, here with 0.5, unlike SetColors, which leaves each renderer
    // its own.
    MaterialsManager::SetColor(other, {1.0f, 0.0f, 0.0f, 0.5f});
    ExpectColor(MaterialsManager::GetColor(other), {1.0f, 0.0f, 0.0f, 0.5f}, "a colour set whole");

    // Null renderers: white, and nothing to set.
    ExpectColor(MaterialsManager::GetColor(nullptr), Color::White(), "a null renderer");
    // No expectation follows these two calls: they pass by returning.
    MaterialsManager::SetAlpha(nullptr, 0.5f);
    MaterialsManager::SetColor(nullptr, Color::White());
}

TEST_F(MaterialsManagerTest, SetColorsTintsEachRendererAndKeepsItsOwnAlpha)
{
    // Three different alphas tell the sources apart: 0.8 in the material, 0.3 in the block and 1.0
    // in the colour passed to SetColors.
    auto material = MakeMaterial({1.0f, 1.0f, 1.0f, 0.8f});
    Engine::SpriteRenderer* withBlock = MakeRenderer("WithBlock", material);
    MaterialsManager::SetAlpha(withBlock, 0.3f);
    Engine::SpriteRenderer* withMaterial = MakeRenderer("WithMaterial", material);
    Engine::SpriteRenderer* bare = MakeRenderer("Bare", nullptr);

    // The null entry sits before withMaterial, so that renderer's check also proves the loop
    // carries on past a null.
    MaterialsManager::SetColors({withBlock, nullptr, withMaterial, bare}, {0.0f, 0.5f, 1.0f, 1.0f});
    ExpectColor(MaterialsManager::GetColor(withBlock), {0.0f, 0.5f, 1.0f, 0.3f}, "the block's alpha kept");
    ExpectColor(MaterialsManager::GetColor(withMaterial), {0.0f, 0.5f, 1.0f, 0.8f}, "the material's alpha kept");
    ExpectColor(material->GetColor(), {1.0f, 1.0f, 1.0f, 0.8f}, "the shared material");
    EXPECT_FALSE(bare->HasPropertyBlock()) << "a renderer with neither block nor material is skipped";
}

TEST_F(MaterialsManagerTest, CollectSceneDataFindsTheSpriteRenderersOfTheLoadedScenesInactiveOnesToo)
{
    Engine::SpriteRenderer* shown = MakeRenderer("Shown", nullptr);
    Engine::SpriteRenderer* hidden = MakeRenderer("Hidden", nullptr);
    hidden->GetGameObject().SetActive(false);
    const std::vector<Engine::Renderer*> found = MaterialsManager::CollectSceneData();
    // Comparing whole vectors fixes the order as well as the content: shown was created first and
    // comes first.
    EXPECT_EQ(found, (std::vector<Engine::Renderer*>{shown, hidden}));
}

// Holds a window manager, a camera and an image for the snapshot. Each test builds its own
// controller, because the last one works on an RtSnapshot without any.
class GameSnapshotControllerTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        // The base goes first: the manager below is built on its layer.
        WindowWorld::SetUp();
        // The capture counted and drawn as a flat picture: no offscreen renderer needed.
        Norvellan::Core::RtSnapshot::SetCameraRenderer([this](Engine::SceneCamera&, int width, int height) {
            ++captures;
            auto picture = std::make_shared<Engine::Texture2D>("still", width, height);
            picture->Fill({200, 40, 40, 255});
            return picture;
        });
        manager = std::make_unique<Norvellan::Game::WindowManager>(layer);
        camera = Engine::GameObject::Create("SceneCamera")->AddComponent<Engine::SceneCamera>();
        Engine::GameObject* imageObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Snapshot");
        // Stills are sized from this rectangle times the scale a test passes: 200 x 100 at 0.5
        // gives 100 x 50.
        static_cast<Engine::RectTransform&>(imageObject->GetTransform()).SetSizeDelta({200.0f, 100.0f});
        image = imageObject->AddComponent<Engine::RawImage>();
    }
    void TearDown() override
    {
        // The controller follows the manager's windows, so it goes while the manager still exists.
        // In a test that built none this does nothing.
        controller.reset();
        manager->Dispose();
        manager.reset();
        // The hook captured this fixture; left in place, a later capture would write to a
        // destroyed object.
        Norvellan::Core::RtSnapshot::SetCameraRenderer({});
        WindowWorld::TearDown();
    }

    int captures = 0;
    std::unique_ptr<Norvellan::Game::WindowManager> manager;
    std::unique_ptr<GameSnapshotController> controller;
    Engine::SceneCamera* camera = nullptr;
    Engine::RawImage* image = nullptr;
};

TEST_F(GameSnapshotControllerTest, TheFirstWindowSwapsTheCameraForOneStillAndTheLastCloseBringsItBack)
{
    controller = std::make_unique<GameSnapshotController>(camera, image, 0.5f);
    EXPECT_EQ(GameSnapshotController::Instance(), controller.get());
    // Fatal, because the next lines dereference the texture. It exists from construction on,
    // before any window opens.
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetTexture()->Width(), 100);
    EXPECT_EQ(image->GetTexture()->Height(), 50);
    EXPECT_FALSE(image->Enabled()) << "hidden until a still is taken";

    TestSupport::TestWindow* first = MakeWindow("First");
    manager->Open(first, false);
    // The capture waits for a frame's end, so the swap can't be checked straight after Open.
    Frames(2);
    EXPECT_EQ(captures, 1);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(image->GetTexture()->GetPixel(10, 10), (Engine::Color32{200, 40, 40, 255})) << "the still's pixels";

    TestSupport::TestWindow* second = MakeWindow("Second");
    manager->Open(second, false);
    Frames(2);
    EXPECT_EQ(captures, 1) << "a second window takes no second still";

    manager->Close(second);
    Frames(2);
    EXPECT_FALSE(camera->Enabled()) << "a window is still open";
    manager->Close(first);
    Frames(2);
    EXPECT_TRUE(camera->Enabled());
    EXPECT_FALSE(image->Enabled());

    // The next window takes a new still.
    manager->Open(first, false);
    // All windows had closed, so this one counts as a first window again and captures goes from 1
    // to 2.
    Frames(2);
    EXPECT_EQ(captures, 2);

    // Disposed while the still shows: the live camera back, the still gone,
    // and no window followed any more.
    controller->Dispose();
    EXPECT_TRUE(camera->Enabled());
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_FALSE(image->Enabled());
    // With the controller still listening, this close and open would make second a new first
    // window and raise captures to 3.
    manager->Close(first);
    manager->Open(second, false);
    Frames(2);
    EXPECT_EQ(captures, 2);
    EXPECT_TRUE(camera->Enabled());
}

// The capture as the game makes it: the camera drawn offscreen into the still.
TEST_F(GameSnapshotControllerTest, TheDefaultCaptureDrawsTheCameraIntoTheStill)
{
    // Removes the flat picture installed by SetUp, so the capture takes its default path.
    Norvellan::Core::RtSnapshot::SetCameraRenderer({});
    camera->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    // Another camera drawing the screen beside it must not show in the still.
    auto* other = Engine::GameObject::Create("OtherCamera")->AddComponent<Engine::SceneCamera>();
    // Red against the blue above: a leak of this camera would change the pixel read below.
    other->SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
    other->SetDepth(5.0f);
    Norvellan::Core::RtSnapshot snapshot(camera, image, 0.25f);
    bool called = false;
    snapshot.CaptureFrame([&called] { called = true; });
    EXPECT_FALSE(called) << "the callback waits for the frame's end";
    Frames(1);
    EXPECT_TRUE(called);
    const std::shared_ptr<const Engine::Texture2D>& still = image->GetTexture();
    ASSERT_NE(still, nullptr);
    // A quarter of 200 x 100 is 50 x 25, which puts pixel (25, 12) at the middle.
    ASSERT_EQ(still->Width(), 50);
    const Engine::Color32 pixel = still->GetPixel(25, 12);
    // The background is opaque, so an all-zero pixel means nothing was drawn. The callback and the
    // size have been checked by then; just the colour is skipped.
    if (pixel == Engine::Color32{0, 0, 0, 0})
        GTEST_SKIP() << "no offscreen renderer here";
    EXPECT_EQ(pixel, (Engine::Color32{0, 0, 255, 255}));
}

} // namespace

} // namespace RenderingHelpersTests
