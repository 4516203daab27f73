/*
 * Sends clicks through the toolkit button and checks what BaseButton does with them: the order of
 * hook and handlers, locking, and the use of a separate touch area. The hook and the handlers
 * append to one shared trace, so a single comparison covers both what ran and in which order.
 */
#include "Game/UI/Buttons/BaseButton.h"
#include "Support/WindowTestKit.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BaseButtonTests {

namespace {

using Norvellan::Game::BaseButton;

class TracedButton final : public BaseButton {
public:
    // The trace is borrowed, not owned, and has to outlive the button.
    explicit TracedButton(std::vector<std::string>* trace) : _trace(trace) {}

protected:
    void PerformOnClick() override { _trace->push_back("PerformOnClick"); }

private:
    std::vector<std::string>* _trace;
};

class BaseButtonTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("okBtn");
        toolkit = object->AddComponent<Engine::Button>();
        button = object->AddComponent<TracedButton>(&trace);
        Frames(1);
    }
    void Click()
    {
        Engine::PointerEventData data;
        // Calls the toolkit's click handler directly, so no pointer position or hit test is
        // involved.
        toolkit->OnPointerClick(data);
    }

    Engine::Button* toolkit = nullptr;
    TracedButton* button = nullptr;
    std::vector<std::string> trace;
};

TEST_F(BaseButtonTest, AClickRunsTheHookThenTheHandlersThenTheEndHandlersEachFromASnapshot)
{
    BaseButton::ListenerId second = 0;
    // Registered before the ordinary handlers, yet expected last: the kind of handler decides the
    // order, not the time of registration.
    button->AddListenerEnd([this](BaseButton*) { trace.push_back("end"); });
    // Captures the id by reference, because the second handler gets its id only after this one is
    // added.
    button->AddListener([this, &second](BaseButton* b) {
        trace.push_back("first");
        b->RemoveListener(second);
    });
    second = button->AddListener([this](BaseButton*) { trace.push_back("second"); });
    Click();
    EXPECT_EQ(trace, (std::vector<std::string>{"PerformOnClick", "first", "second", "end"}))
        << "a handler removed during the click still runs in it";
    trace.clear();
    Click();
    EXPECT_EQ(trace, (std::vector<std::string>{"PerformOnClick", "first", "end"}));

    trace.clear();
    button->Lock();
    Click();
    EXPECT_TRUE(trace.empty()) << "a locked button raises nothing";
    button->Unlock();
    // Clears both kinds of handler. The hook is a virtual method, not a listener, so it still
    // runs.
    button->RemoveAllListeners();
    Click();
    EXPECT_EQ(trace, std::vector<std::string>{"PerformOnClick"});
}

TEST_F(BaseButtonTest, ATouchAreaBecomesTheHitAreaAndTarget)
{
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("closeButton");
    auto* area = Engine::GameObject::CreateWith<Engine::RectTransform>("area", &object->GetTransform())
                     ->AddComponent<Engine::Image>();
    // Switched off first, so the true value checked below can only come from the button.
    area->SetRaycastTarget(false);
    auto* own = object->AddComponent<Engine::Button>();
    auto* traced = object->AddComponent<TracedButton>(&trace);
    traced->SetTouchArea(area);
    Frames(1);
    EXPECT_TRUE(area->RaycastTarget());
    EXPECT_EQ(own->TargetGraphic(), area);
    EXPECT_EQ(traced->Button(), own);
}

} // namespace

} // namespace BaseButtonTests
