/*
 * Checks the scale a ChildrenFitter gives its object for a measured size and a base size. The
 * bases pick the rule: a width alone, a height alone, or both for the aspect. For the width and
 * height rules SCALE_UPWARDS decides whether a ratio above 1 is kept or cut to 1. The scale is set
 * by Setup or by the first frame, and a later frame puts it back after a change from outside.
 */
#include "Game/Windows/ChildrenFitter.h"
#include "Support/WindowTestKit.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ChildrenFitterTests {

namespace {

using Norvellan::Game::ChildrenFitter;

class ChildrenFitterTest : public TestSupport::WindowWorld {
protected:
    // A base of 0 leaves that side out, so a caller picks the rule by the bases it passes.
    ChildrenFitter* Make(float width, float height, float baseWidth, float baseHeight, bool upwards,
                         bool byCanvas = false)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("fitted");
        static_cast<Engine::RectTransform&>(object->GetTransform()).SetSizeDelta({width, height});
        auto* fitter = object->AddComponent<ChildrenFitter>();
        fitter->BASE_WIDTH = baseWidth;
        fitter->BASE_HEIGHT = baseHeight;
        fitter->SCALE_UPWARDS = upwards;
        fitter->SCALE_BY_CANVAS = byCanvas;
        return fitter;
    }
    static float ScaleOf(ChildrenFitter* fitter) { return fitter->GetTransform().LocalScale().x; }
};

TEST_F(ChildrenFitterTest, EachRuleScalesToItsBase)
{
    // The expected scale is size over base: 1000 / 2000 = 0.5, and 3000 / 2000 = 1.5 is cut to 1
    // unless upwards. In the aspect rows the smaller ratio wins: 3000 x 600 over 2000 x 1000 gives
    // 1.5 and 0.6, so 0.6; 4000 x 2000 gives 2 on both sides and is cut to 1.
    const struct {
        const char* what;
        float width, height, baseWidth, baseHeight;
        bool upwards;
        ChildrenFitter::EFitRule rule;
        float scale;
    } cases[] = {
        {"narrower than the base", 1000, 500, 2000, 0, false, ChildrenFitter::EFitRule::ByWidth, 0.5f},
        {"wider, not upwards", 3000, 500, 2000, 0, false, ChildrenFitter::EFitRule::ByWidth, 1.0f},
        {"wider, upwards", 3000, 500, 2000, 0, true, ChildrenFitter::EFitRule::ByWidth, 1.5f},
        {"lower than the base", 500, 300, 0, 1200, false, ChildrenFitter::EFitRule::ByHeight, 0.25f},
        {"higher, upwards", 500, 1800, 0, 1200, true, ChildrenFitter::EFitRule::ByHeight, 1.5f},
        {"higher, not upwards", 500, 1800, 0, 1200, false, ChildrenFitter::EFitRule::ByHeight, 1.0f},
        // Wider than the aspect: the height decides, upwards or not.
        {"wide aspect", 3000, 600, 2000, 1000, false, ChildrenFitter::EFitRule::ByAspect, 0.6f},
        {"tall aspect", 1000, 1000, 2000, 1000, false, ChildrenFitter::EFitRule::ByAspect, 0.5f},
        {"the same aspect", 4000, 2000, 2000, 1000, false, ChildrenFitter::EFitRule::ByAspect, 1.0f},
    };
    for (const auto& c : cases) {
        ChildrenFitter* fitter = Make(c.width, c.height, c.baseWidth, c.baseHeight, c.upwards);
        fitter->Setup();
        EXPECT_EQ(fitter->Rule(), c.rule) << c.what;
        EXPECT_FLOAT_EQ(ScaleOf(fitter), c.scale) << c.what;
        EXPECT_FLOAT_EQ(fitter->GetTransform().LocalScale().y, c.scale) << c.what;
        EXPECT_FLOAT_EQ(fitter->GetTransform().LocalScale().z, 1.0f) << c.what;
        EXPECT_FLOAT_EQ(fitter->Scale(), c.scale) << c.what;
    }
}

TEST_F(ChildrenFitterTest, TheFirstFrameFitsAndAScaleChangedFromOutsideIsPutBack)
{
    ChildrenFitter* fitter = Make(1000, 500, 2000, 0, false);
    // Setup is not called here: the first frame has to do the fitting.
    app->StepFrames(1, 0.016f);
    EXPECT_FLOAT_EQ(ScaleOf(fitter), 0.5f);
    fitter->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    app->StepFrames(1, 0.016f);
    EXPECT_FLOAT_EQ(ScaleOf(fitter), 0.5f);
}

TEST_F(ChildrenFitterTest, TheCanvasCanBeTheMeasure)
{
    Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
    static_cast<Engine::RectTransform&>(canvas->GetTransform()).SetSizeDelta({1500, 900});
    // The canvas is not passed in; the fitter finds the one made above. 1500 / 2000 gives 0.75,
    // while the object's own width of 100 would give 0.05.
    ChildrenFitter* fitter = Make(100, 100, 2000, 0, false, true);
    fitter->Setup();
    EXPECT_FLOAT_EQ(ScaleOf(fitter), 0.75f);
}

TEST_F(ChildrenFitterTest, NoBaseFailsWithItsMessage)
{
    ChildrenFitter* fitter = Make(1000, 500, 0, 0, false);
    try {
        fitter->Setup();
        // Reached only when Setup returns normally; FAIL then ends the test.
        FAIL() << "no base must throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Child fitter must have at least one non zero field");
    }
}

} // namespace

} // namespace ChildrenFitterTests
