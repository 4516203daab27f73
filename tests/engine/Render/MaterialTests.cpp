/*
 * Checks how materials, property blocks and render queues decide what is drawn and in which order,
 * along with scene lookups, viewport mapping and animator reset. The drawing tests build sprites
 * on shared materials, render the scene into a recording backend and read the draw records back in
 * order. All of them work on the one global scene, which the fixture resets and gives a camera
 * before each test.
 */
#include "Animation/Animator.h"
#include "Render/Material.h"
#include "Render/MaterialPropertyBlock.h"
#include "Render/NullRenderBackend.h"
#include "Render/SceneRenderer.h"
#include "Render/Shader.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/NavMeshAgent.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

namespace MaterialTests {

namespace {

using namespace Engine;

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        auto* camera = GameObject::Create("camera")->AddComponent<SceneCamera>();
        camera->SetOrthographicSize(5.0f);
    }
    void TearDown() override { SceneManager::Reset(); }

    // The sprites all stay at the origin with the same white picture, so records differ only
    // through material, property block and sorting.
    SpriteRenderer* MakeSprite(const char* name, int order, std::shared_ptr<Material> material)
    {
        auto texture = std::make_shared<Texture2D>("solid", 10, 10);
        texture->Fill({255, 255, 255, 255});
        auto* renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::make_shared<Sprite>(texture));
        renderer->SetSortingOrder(order);
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    std::vector<NullRenderBackend::DrawRecord> Draw()
    {
        // A new backend and renderer for each call, so nothing carries over from an earlier frame;
        // the records are returned by value and outlive both.
        NullRenderBackend backend(100, 100);
        SceneRenderer renderer;
        renderer.Render(backend);
        return backend.Draws();
    }
};

TEST_F(MaterialTest, APropertyBlockTintsOneRendererAndLeavesTheSharedMaterial)
{
    auto shared = std::make_shared<Material>("wall");
    shared->SetColor({1.0f, 0.5f, 1.0f, 1.0f});
    SpriteRenderer* faded = MakeSprite("faded", 0, shared);
    SpriteRenderer* plain = MakeSprite("plain", 1, shared);
    MaterialPropertyBlock block;
    faded->GetPropertyBlock(block);
    block.SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.25f});
    faded->SetPropertyBlock(block);

    const auto draws = Draw();
    ASSERT_EQ(draws.size(), 2u);
    // The faded sprite has the lower order and is recorded first. Its green tells replacing from
    // multiplying: the material's 0.5 times the block's 1.0 would give 0.5, not 1.0.
    EXPECT_FLOAT_EQ(draws[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(draws[0].color.g, 1.0f) << "the block's colour replaces the material's";
    EXPECT_FLOAT_EQ(draws[1].color.g, 0.5f);
    EXPECT_EQ(shared->GetColor(), (Color{1.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(faded->SharedMaterial(), shared);

    // An instance material is this renderer's own copy.
    plain->GetMaterial()->SetColor(Color::White());
    // GetMaterial() has put a copy in place of the shared material on this renderer, so the white
    // colour set through it does not reach the shared one.
    EXPECT_NE(plain->SharedMaterial(), shared);
    EXPECT_EQ(shared->GetColor(), (Color{1.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(plain->GetMaterial(), plain->SharedMaterial().get()) << "made once";
}

TEST_F(MaterialTest, ACopyWithANamedShaderAndAHigherQueueDrawsInTheNewOrder)
{
    auto opaque = std::make_shared<Shader>("Norvellan/Opaque", EShaderDrawMode::Opaque);
    auto fading = std::make_shared<Shader>("Norvellan/Transparent", EShaderDrawMode::Transparent);
    auto dithered = std::make_shared<Shader>("Norvellan/Dither", EShaderDrawMode::Dithered);
    struct Case {
        std::shared_ptr<Shader> shader;
        int queue;
    };
    // No queue is set here, so each value comes from the shader's draw mode; dithered sits between
    // opaque and transparent.
    for (const Case& c : {Case{opaque, 2000}, Case{fading, 3000}, Case{dithered, 2450}}) {
        Material m;
        m.SetShader(c.shader);
        EXPECT_EQ(m.RenderQueue(), c.queue) << c.shader->Name();
    }

    auto wall = std::make_shared<Material>("wall");
    wall->SetShader(opaque);
    SpriteRenderer* front = MakeSprite("front", 5, wall); // drawn last by order alone
    SpriteRenderer* back = MakeSprite("back", 0, wall);
    (void)back;
    // Renders again at each call, so the names reflect the materials assigned at that moment.
    auto names = [this] {
        std::vector<std::string> out;
        for (const auto& d : Draw())
            out.push_back(d.object);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"back", "front"}));

    auto hide = wall->Copy();
    hide->SetShader(fading);
    // 2000 from the opaque shader plus 1000 gives 3000. The wall material must keep its own
    // shader, as checked below, since Copy() made a separate one.
    hide->SetRenderQueue(wall->RenderQueue() + 1000);
    front->SetSharedMaterial(hide);
    EXPECT_EQ(hide->GetShader()->Name(), "Norvellan/Transparent");
    EXPECT_EQ(hide->RenderQueue(), 3000);
    EXPECT_EQ(wall->GetShader(), opaque);
    // Queue 3000 and order 5 both put the front sprite last, so this order alone does not show
    // which of them counts first.
    EXPECT_EQ(names(), (std::vector<std::string>{"back", "front"}));

    // The opaque one moves above the transparent queue: drawn after it now.
    front->SetSharedMaterial(wall);
    back->SetSharedMaterial(hide);
    // Now they disagree: back has queue 3000 and order 0, front has 2000 and 5. Back is drawn
    // last, so the queue is compared before the sorting order.
    EXPECT_EQ(names(), (std::vector<std::string>{"front", "back"}));
}

TEST_F(MaterialTest, SceneQueriesByTagTypeNameAndLayer)
{
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->GetTransform());
    GameObject* hidden = GameObject::Create("hidden", &root->GetTransform());
    GameObject* deep = GameObject::Create("deep", &hidden->GetTransform());
    a->SetTag("HideByCamera");
    deep->SetTag("HideByCamera");
    deep->AddComponent<NavMeshAgent>();
    a->AddComponent<NavMeshAgent>()->SetEnabled(false);
    hidden->SetActive(false);

    // The deep object carries the tag too, but its parent is inactive, so the search leaves it
    // out.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("HideByCamera"), (std::vector<GameObject*>{a}));
    // The camera, root and hidden objects all keep the default tag; the camera was created first,
    // in SetUp(), and is the one returned.
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), GameObject::Find("camera"));
    // A disabled component on an active object still counts, so this one is a's agent. The agent
    // on deep is enabled but sits under an inactive parent, and passing true adds it.
    EXPECT_EQ(SceneManager::FindObjectsOfType<NavMeshAgent>().size(), 1u);
    EXPECT_EQ(SceneManager::FindObjectsOfType<NavMeshAgent>(true).size(), 2u);
    EXPECT_EQ(root->FindInChildren("deep"), nullptr);
    EXPECT_EQ(root->FindInChildren("deep", true), deep);

    auto* renderer = deep->AddComponent<SpriteRenderer>();
    root->SetLayerRecursively(9);
    // The layer reaches two levels down, through the inactive parent.
    EXPECT_EQ(deep->Layer(), 9);
    EXPECT_EQ(renderer->RenderingLayer(), 9) << "a renderer takes its object's layer";

    // Viewport points of a camera whose viewport is the right half of the
    // target: 100 x 100 pixels, 10 to a unit.
    auto* camera = GameObject::Find("camera")->GetComponent<SceneCamera>();
    camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    const Vector2 target{200, 100};
    struct Case {
        Vector3 world;
        Vector2 viewport;
    };
    // Viewport points run from 0 to 1 within the camera's own rectangle, not the whole target,
    // with y growing upwards. The view is 10 units wide, so x 2.5 gives 2.5 / 10 + 0.5 = 0.75, and
    // the world origin gives 0.5 although it lies at three quarters of the target's width.
    for (const Case& c : {Case{{0, 0, 0}, {0.5f, 0.5f}}, Case{{-5, -5, 0}, {0, 0}}, Case{{5, 5, 0}, {1, 1}}, Case{{2.5f, 0, 0}, {0.75f, 0.5f}}}) {
        const Vector2 v = camera->WorldToViewportPoint(c.world, target);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
        // The inverse must lead back to the starting point; z is not compared.
        const Vector3 back = camera->ViewportToWorldPoint(c.viewport, target);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST_F(MaterialTest, AnimatorRebindReturnsToTheDefaults)
{
    auto* animator = GameObject::Create("hero")->AddComponent<Animator>();
    // The run parameter names no default and is expected to return to false, while speed returns
    // to its stated 0.5.
    animator->SetController(AnimatorController::Parse(R"({"parameters": [{"name": "run", "type": "bool"},
        {"name": "speed", "type": "float", "default": 0.5}], "defaultState": "idle", "states": [{"name": "idle"}, {"name": "wave", "length": 1}]})"));
    animator->SetBool("run", true);
    animator->SetFloat("speed", 2.0f);
    animator->Play("wave");
    // Half of the one second wave state, so Rebind() is called in the middle of a state other than
    // the default.
    animator->Update(0.5f);
    EXPECT_TRUE(animator->GetBool("run"));
    animator->Rebind();
    EXPECT_FALSE(animator->GetBool("run"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    animator->GetTransform().SetPosition({3, 4, 0});
    // Read straight after the move with no Update() between, so the target position follows the
    // transform at once.
    EXPECT_FLOAT_EQ(animator->TargetPosition().x, 3.0f);
}

} // namespace

} // namespace MaterialTests
