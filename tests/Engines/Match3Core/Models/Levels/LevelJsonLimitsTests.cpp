/*
 * Feeds the same texts to LevelData::TryParseJsonData and LevelJsonFields::ParseObject and expects
 * both to hold the same limits on nesting and text size. The first reports a refusal by returning
 * false with an error text, the second by throwing LevelFormatError, and both must contain the
 * case's phrase.
 */
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelFileData.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"
#include "Json/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace LevelJsonLimitsTests {

namespace {

using namespace Norvellan::Match3Core;

// The outer object counts as one level, so Deep(3) gives {"a":[[]]}. A depth below 2 would leave
// the key without a value.
std::string Deep(int depth)
{
    return "{\"a\":" + std::string(static_cast<std::size_t>(depth - 1), '[')
           + std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
}

// Level files and each block's data text are outside JSON: the container and
// the block records are held to the JSON limits with a clear error.
TEST(LevelJsonLimitsTests, ContainerAndBlockTextsPastTheLimitsAreRefused)
{
    const int limit = Engine::Json::MAX_DEPTH;
    const std::string tooLong(Engine::Json::MAX_TEXT_SIZE + 1, ' ');
    struct Case {
        std::string text;
        const char* error;
    };
    // The depth pair sits on both sides of the limit. The million open braces are never closed, so
    // the nesting error has to win over the one for an unfinished text.
    const Case cases[] = {
        {Deep(limit), nullptr},
        {Deep(limit + 1), "nested deeper than 128 levels"},
        {"{\"blocks\":[" + std::string(1'000'000, '{'), "nested deeper than 128 levels"},
        {tooLong, "over the limit"},
    };
    for (const Case& c : cases) {
        // Cut short, since the failing texts can be huge.
        SCOPED_TRACE(c.text.substr(0, 40));
        LevelData data;
        std::string error;
        EXPECT_EQ(LevelData::TryParseJsonData(c.text, data, error), c.error == nullptr);
        if (c.error == nullptr) {
            EXPECT_NO_THROW(LevelJsonFields::ParseObject(c.text));
            continue;
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        try {
            LevelJsonFields::ParseObject(c.text);
            ADD_FAILURE() << "block text accepted";
        } catch (const LevelFormatError& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.error), std::string::npos) << fault.what();
        }
    }
}

} // namespace

} // namespace LevelJsonLimitsTests
