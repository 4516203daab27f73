/*
 * Shows a tutorial hider with hand-made forms and checks where its pointers land, which finger
 * animation is chosen, when the hint appears and how long its own canvas lives. Each form is a
 * rectangle with a pointer type, and Show turns the whole list into placed pointers. Tests call
 * Show several times on one hider, so every call also has to clear what the one before it left.
 * Coordinates grow to the right and upwards.
 */
#include "Game/Tutorial/TutorialHider.h"

#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/RawImage.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"
#include "../UI/GameUiWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TutorialHiderTests {

namespace {

using namespace Norvellan;
using Game::TutorialHider;
using Game::TutorialHiderElementForm;
using Game::TutorialPointerType;

// A tutorial hider with its four pointers and the hint line as children.
class TutorialHiderTest : public TestSupport::GameUiWorld {
protected:
    // The image, the pointers and the hint are all in place, under the hider's own name constants,
    // before Init runs. The pointers start switched off, so one found active later was switched on
    // by a Show.
    void SetUp() override
    {
        GameUiWorld::SetUp();
        canvas->SetSizeDelta({1280.0f, 720.0f});
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("TutorialHider", canvas);
        object->AddComponent<Engine::RawImage>();
        for (const char* name : {TutorialHider::FINGER_NAME, TutorialHider::DIAGONAL_ARROW_NAME,
                                 TutorialHider::HORIZONTAL_ARROW_NAME, TutorialHider::VERTICAL_ARROW_NAME})
            Engine::GameObject::CreateWith<Engine::RectTransform>(name, &object->GetTransform())->SetActive(false);
        Engine::GameObject::CreateWith<Engine::RectTransform>(TutorialHider::TAP_DESCRIPTION_NAME,
                                                              &object->GetTransform())
            ->AddComponent<Engine::Text>();
        hider = object->AddComponent<TutorialHider>();
        object->SetActive(false);
        hider->Init();
    }
    // No element stands behind the form; the null leaves only the rectangle and the pointer type
    // to work with.
    static std::shared_ptr<Game::LevelHiderElementForm> Form(float x, float y, float w, float h,
                                                             TutorialPointerType type)
    {
        return std::make_shared<TutorialHiderElementForm>(nullptr, Engine::Rect{x, y, w, h}, type);
    }
    static Engine::Vector2 At(const Engine::RectTransform* pointer) { return pointer->AnchoredPosition(); }

    TutorialHider* hider = nullptr;
};

TEST_F(TutorialHiderTest, ArrowsAndTapFingerSitOnTheirCornersAndASecondArrowIsACopy)
{
    hider->Show({Form(100, 200, 40, 60, TutorialPointerType::DiagonalArrow),
                 Form(300, 400, 40, 60, TutorialPointerType::DiagonalArrow),
                 Form(500, 100, 40, 60, TutorialPointerType::HorizontalArrow),
                 Form(600, 100, 40, 60, TutorialPointerType::VerticalArrow),
                 Form(700, 100, 40, 60, TutorialPointerType::FingerTap),
                 Form(800, 100, 40, 60, TutorialPointerType::FingerTap),
                 Form(900, 100, 40, 60, TutorialPointerType::None)},
                false, false, true, false);
    // The diagonal arrow sits on the upper right corner: 100 + 40 = 140 and 200 + 60 = 260. The
    // second form gets a copy at 300 + 40 and 400 + 60.
    EXPECT_EQ(At(hider->DiagonalArrowPointer()), (Engine::Vector2{140, 260}));
    ASSERT_EQ(hider->AdditionalPointers().size(), 1u);
    EXPECT_EQ(At(hider->AdditionalPointers()[0]), (Engine::Vector2{340, 460}));
    EXPECT_TRUE(hider->AdditionalPointers()[0]->GetGameObject().ActiveSelf());
    // The left edge at half height: x stays 500 and y is 100 + 60 / 2 = 130.
    EXPECT_EQ(At(hider->HorizontalArrowPointer()), (Engine::Vector2{500, 130}));
    // The top edge at half width: 600 + 40 / 2 = 620 and 100 + 60 = 160.
    EXPECT_EQ(At(hider->VerticalArrowPointer()), (Engine::Vector2{620, 160}));
    // One finger: the first placement counts.
    EXPECT_EQ(At(hider->FingerPointer()), (Engine::Vector2{720, 130}));
    // Its place, 720 and 130, is the centre of the form at 700; the form at 800 would have given
    // 820.
    EXPECT_TRUE(hider->FingerPointer()->GetGameObject().ActiveSelf());
    // The next show removes the copy.
    hider->Show({Form(100, 200, 40, 60, TutorialPointerType::None)}, false, false, true, false);
    // The only form now has the type None, so the pointers of the earlier show must be switched
    // off as well.
    EXPECT_TRUE(hider->AdditionalPointers().empty());
    EXPECT_FALSE(hider->DiagonalArrowPointer()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hider->FingerPointer()->GetGameObject().ActiveSelf());
}

TEST_F(TutorialHiderTest, TheSwapFingerTakesTheUpperOrLeftCellAndItsAnimationFollowsThePartner)
{
    struct Case {
        const char* name;
        std::vector<Engine::Vector2> cells;
        Engine::Vector2 finger;
        const char* state;
    };
    const std::vector<Case> cases{
        {"side by side", {{300, 200}, {370, 200}}, {300, 200}, "swapH"},
        {"side by side, right first", {{370, 200}, {300, 200}}, {300, 200}, "swapH"},
        {"stacked", {{300, 200}, {300, 270}}, {300, 270}, "swapV"},
        {"alone above the bottom", {{300, 200}}, {300, 200}, "swapV"},
    };
    // One hider runs through all the cases with no Hide between them, so a finger or state left
    // over from the case before would fail the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::LevelHiderForms forms;
        // The forms have no size, so corner, edge and centre fall on one point and the finger's
        // place equals the cell itself.
        for (Engine::Vector2 cell : c.cells)
            forms.push_back(Form(cell.x, cell.y, 0, 0, TutorialPointerType::FingerSwap));
        hider->Show(forms, false, false, true, false);
        // The order of the cells does not matter: with 370 listed first the finger still goes to
        // 300. For the stacked pair it takes y 270, the higher one.
        EXPECT_EQ(At(hider->FingerPointer()), c.finger);
        EXPECT_EQ(hider->FingerState(), c.state);
    }
}

TEST_F(TutorialHiderTest, TheHintShowsForATapStepUnderTheDimAndTheOwnCanvasGoesWithHide)
{
    Engine::GameObject& hint = hider->TapDescription()->GetGameObject();
    // Neither the first flag alone nor the third alone brings the hint up; the call with the first
    // three set does.
    hider->Show({}, true, false, false, false);
    EXPECT_FALSE(hint.ActiveSelf());
    hider->Show({}, false, false, true, false);
    EXPECT_FALSE(hint.ActiveSelf());
    hider->Show({}, true, true, true, false);
    EXPECT_TRUE(hint.ActiveSelf());
    ASSERT_NE(hider->OwnCanvas(), nullptr);
    EXPECT_TRUE(hider->OwnCanvas()->OverrideSorting());
    EXPECT_EQ(hider->OwnCanvas()->SortingLayerName(), "ParticleVFX");
    // The bubble's own canvas uses 130 on the same sorting layer, which keeps it above the dim.
    EXPECT_EQ(hider->OwnCanvas()->SortingOrder(), 120);
    hider->Hide();
    EXPECT_FALSE(hint.ActiveSelf());
    // The hider lets go of its canvas at once, but the component leaves the object only with the
    // next frame, hence the step before the last check.
    EXPECT_EQ(hider->OwnCanvas(), nullptr);
    Frames(1);
    EXPECT_EQ(hider->GetGameObject().GetComponent<Engine::Canvas>(), nullptr);
}

} // namespace

} // namespace TutorialHiderTests
