/*
 * Checks colour text through both entry points: TryParse, whose result is empty for bad text, and
 * Parse, which falls back to white and logs one warning.
 */
#include "Core/HtmlColor.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HtmlColorTests {

namespace {

using Engine::Color;
using Engine::HtmlColor;

void ExpectColor(const Color& actual, const Color& expected, const std::string& text)
{
    // The tolerance is far below one 8-bit step of 1/255, so a channel off by one still fails.
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << text;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << text;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << text;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << text;
}

TEST(HtmlColorTests, HexFormsAndNamesParse)
{
    // A short form doubles each digit: the 8 in "#F80" becomes 0x88, which is 136. Without alpha
    // digits the colour is opaque.
    const std::vector<std::pair<std::string, Color>> cases{
        {"#FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"#ff800080", {1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}},
        {"#F80", {1.0f, 136 / 255.0f, 0.0f, 1.0f}},
        {"#F808", {1.0f, 136 / 255.0f, 0.0f, 136 / 255.0f}},
        {"Red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1.0f}},
    };
    for (const auto& [text, expected] : cases) {
        auto parsed = HtmlColor::TryParse(text);
        ASSERT_TRUE(parsed) << text;
        ExpectColor(*parsed, expected, text);
    }
}

TEST(HtmlColorTests, TextThatIsNoColourGivesWhiteAndALogLine)
{
    for (const std::string text : {"", "FF8000", "#FF800", "#GG8000", "#FF800080FF", "rose", "#"}) {
        EXPECT_FALSE(HtmlColor::TryParse(text)) << text;
        // Created afresh for each text and after TryParse, so the count of 1 belongs to the Parse
        // call.
        TestSupport::LogCapture log;
        ExpectColor(HtmlColor::Parse(text), Color::White(), text);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "Not an HTML colour: \"" + text + "\""), 1) << text;
    }
}

} // namespace

} // namespace HtmlColorTests
