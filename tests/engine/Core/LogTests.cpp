/*
 * Checks how a rich-text log message becomes terminal text: PlainText strips the tags, and
 * TerminalLine puts the type's label in front, coloured on request.
 */
#include "Core/Log.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Log;
using Engine::LogType;

namespace LogTests {

// The game's rich-text tags never reach a terminal; text that only looks
// like a tag stays.
TEST(LogTest, PlainTextDropsTheRichTextTagsAndKeepsTheRest)
{
    // Text stays for different reasons: "3 < 4" holds no tag, "<colour>" is not a known name and
    // "<color=red" is never closed.
    const struct {
        const char* rich;
        const char* plain;
    } cases[] = {
        {"<color=black>AssetsController: ui/main loaded</color>", "AssetsController: ui/main loaded"},
        {"#GLT > <b>bold</b> and <i>slanted</i>", "#GLT > bold and slanted"},
        {"<color=#FF8000AA><size=20>big</size></color>", "big"},
        {"3 < 4 and <colour> is no tag", "3 < 4 and <colour> is no tag"},
        {"an unclosed <color=red", "an unclosed <color=red"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Log::PlainText(c.rich), c.plain) << c.rich;
}

TEST(LogTest, ATerminalLineIsPlainOrColouredByItsType)
{
    EXPECT_EQ(Log::TerminalLine(LogType::Log, "<color=black>loaded</color>", false), "Log: loaded");
    EXPECT_EQ(Log::TerminalLine(LogType::Error, "<b>broken</b>", false), "Error: broken");
    // The colour covers only the label and its colon; the reset code comes before the message,
    // which keeps the terminal's own colour.
    EXPECT_EQ(Log::TerminalLine(LogType::Warning, "late", true), "\x1b[33mWarning:\x1b[0m late");
    EXPECT_EQ(Log::TerminalLine(LogType::Exception, "thrown", true), "\x1b[31mException:\x1b[0m thrown");
    // Information lines stay uncoloured on a terminal too.
    EXPECT_EQ(Log::TerminalLine(LogType::Log, "<color=red>step</color>", true), "Log: step");
}

} // namespace LogTests
