/*
 * Checks that a gradient blends its colour keys and its alpha keys separately, each by its own
 * times.
 */
#include "Core/ColorGradient.h"

#include <gtest/gtest.h>

namespace ColorGradientTests {

namespace {

TEST(ColorGradientTest, EvaluatesEachKeyListLinearlyAndHoldsPastItsEnds)
{
    Engine::ColorGradient gradient;
    // Without keys set, green and alpha read 1.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.3f).g, 1.0f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.3f).a, 1.0f);
    gradient.colorKeys = {{{1.0f, 0.0f, 0.0f, 1.0f}, 0.2f}, {{0.0f, 0.0f, 1.0f, 1.0f}, 0.6f}};
    gradient.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    struct Case {
        float time, r, b, a;
    };
    // At 0.5 the colour is (0.5 - 0.2) / (0.6 - 0.2) = 0.75 of the way to blue, while alpha has
    // fallen to 0.5.
    const Case cases[] = {{0.0f, 1.0f, 0.0f, 1.0f}, {0.4f, 0.5f, 0.5f, 0.6f}, {0.5f, 0.25f, 0.75f, 0.5f},
                          {1.0f, 0.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        const Engine::Color color = gradient.Evaluate(c.time);
        EXPECT_NEAR(color.r, c.r, 1e-5f) << c.time;
        EXPECT_NEAR(color.b, c.b, 1e-5f) << c.time;
        EXPECT_NEAR(color.a, c.a, 1e-5f) << c.time;
    }
}

} // namespace

} // namespace ColorGradientTests
