#include "UiTestScene.h"

#include "App/App.h"
#include "Input/Input.h"
#include "Input/ScriptedInput.h"
#include "Scene/SceneDriver.h"
#include "Ui/EventSystem.h"
#include "Ui/RectMask2D.h"
#include "Ui/ScrollRect.h"

#include <vector>

namespace ScrollRectTests {

namespace {

using namespace Engine;

// A 200×300 vertical list view at the centre of a 400×600 screen whose
// canvas scale is 1, holding content 1000 units tall, its top at the view's.
class ScrollRectTest : public UiTestSupport::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        app.AddListener(script);
        canvas = MakeCanvas("canvas", {400, 600});
        events = GameObject::Create("events")->AddComponent<EventSystem>(input);
        Image* view = MakeImage("view", canvas->GetTransform(), {}, {200, 300});
        scroll = view->GetGameObject().AddComponent<ScrollRect>();
        view->GetGameObject().AddComponent<RectMask2D>();
        content = MakeRect("content", view->GetTransform(), {}, {200, 1000});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().Add([this](Vector2 v) { reported.push_back(v.y); });
    }

    // Frames of 1/50 s until the script has run and then `settle` more.
    void Run(int settle)
    {
        while (!script.Finished())
            app.StepFrame(0.02f);
        app.StepFrames(settle, 0.02f);
    }

    App app;
    SceneDriver driver{app};
    Input input;
    ScriptedInput script{app, input};
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, NormalizedPositionFollowsTheContent)
{
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f); // top in view
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 700.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 350.0f);
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.5f}));
}

TEST_F(ScrollRectTest, ADragOf300PixelsMovesTheContentAndReportsIt)
{
    scroll->SetInertia(false);
    // Screen y runs down: dragging up pulls the content up.
    script.Drag(0.02, {200, 400}, {200, 100}, 0.2, 6);
    Run(5);
    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 300.0f / 700.0f, 1e-4f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1.0f - 300.0f / 700.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ItSpringsBackWithinItsEnds)
{
    struct Case {
        const char* what;
        Vector2 from, to;
        float end;
    };
    const Case cases[] = {
        {"past the top", {200, 200}, {200, 500}, 1.0f},
        {"past the bottom", {200, 440}, {200, -900}, 0.0f},
    };
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        script.Drag(app.RealtimeSinceStartup() + 0.02, c.from, c.to, 0.1, 5);
        while (!script.Finished())
            app.StepFrame(0.02f);
        // Out past the end while held: elastic, but less than the pull.
        const float out = scroll->VerticalNormalizedPosition();
        EXPECT_TRUE(out > 1.0f || out < 0.0f) << c.what << " " << out;
        app.StepFrames(100, 0.02f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.end, 1e-3f) << c.what;
    }
}

TEST_F(ScrollRectTest, ADragCutOffBeforeTheReleaseSpringsBack)
{
    // Pulled past the top, then before the release: the view hidden (a window closed under the
    // finger) and shown again, or the UI no longer taking input (a transition).
    struct Case {
        const char* what;
        GameObject* cut;
    };
    const Case cases[] = {
        {"view hidden", &canvas->GetGameObject()},
        {"input off", &events->GetGameObject()},
    };
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        script.Drag(app.RealtimeSinceStartup() + 0.02, {200, 200}, {200, 500}, 0.2, 10);
        app.StepFrames(8, 0.02f);
        ASSERT_GT(scroll->VerticalNormalizedPosition(), 1.0f) << c.what;
        c.cut->SetActive(false);
        Run(2);
        canvas->GetGameObject().SetActive(true);
        app.StepFrames(100, 0.02f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f) << c.what;
        c.cut->SetActive(true);
    }
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndSlowsDown)
{
    script.Drag(0.02, {200, 400}, {200, 300}, 0.1, 5);
    Run(0);
    const float released = content->AnchoredPosition().y;
    app.StepFrames(5, 0.02f);
    const float glided = content->AnchoredPosition().y;
    EXPECT_GT(glided, released + 1.0f);
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    app.StepFrames(300, 0.02f);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_GE(scroll->VerticalNormalizedPosition(), -1e-3f);
    EXPECT_LE(scroll->VerticalNormalizedPosition(), 1.0f + 1e-3f);
}

TEST_F(ScrollRectTest, AViewWhoseContentIsDestroyedRestsTillItFindsContentAgain)
{
    Transform& view = scroll->GetTransform();
    RectTransform* viewport = MakeRect("viewport", view, {}, {200, 300});
    scroll->SetViewport(viewport);
    Object::Destroy(&content->GetGameObject());
    Object::Destroy(&viewport->GetGameObject());
    // Freed at the end of the first frame; the view still runs and takes drags.
    app.StepFrames(2, 0.02f);
    script.Drag(app.RealtimeSinceStartup() + 0.02, {200, 400}, {200, 100}, 0.1, 5);
    Run(5);
    EXPECT_EQ(scroll->Content(), nullptr);
    EXPECT_EQ(scroll->Viewport(), &view);
    // A content known by its path is found again once the list is rebuilt.
    scroll->SetContentPath("content");
    RectTransform* rebuilt = MakeRect("content", view, {}, {200, 1000});
    EXPECT_EQ(scroll->Content(), rebuilt);
    Object::Destroy(&rebuilt->GetGameObject());
    RectTransform* again = MakeRect("content", view, {}, {200, 1000});
    app.StepFrames(2, 0.02f);
    EXPECT_EQ(scroll->Content(), again);
}

TEST_F(ScrollRectTest, ContentOutsideTheMaskedViewTakesNoRays)
{
    // The content's bottom half hangs below the view (screen y 450 on).
    Image* item = MakeImage("item", *content, {0, 300}, {200, 400}); // centred on the content
    EXPECT_EQ(events->RaycastTop({200, 440}), item);
    EXPECT_EQ(events->RaycastTop({200, 500}), nullptr);
}

} // namespace

} // namespace ScrollRectTests
