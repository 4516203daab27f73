/*
 * Pins the exact text numbers turn into, both through Format directly and through CompositeFormat,
 * which places arguments into a template. Tables of value, format and expected text carry many of
 * the cases, while malformed formats and templates have to throw std::invalid_argument. One test
 * switches the process-wide C locale and must put it back, because the other tests share it.
 */
#include "Core/CompositeFormat.h"
#include "Core/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>

namespace NumberFormatTests {

namespace {

using Engine::NumberFormat::Format;

TEST(NumberFormatTests, StandardAndCustomFormats)
{
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Rounding is expected to go by the decimal text, halves away from zero: the double nearest
    // 2.675 lies just below it, yet F2 gives 2.68, and -1.25 becomes -1.3. A result that rounds to
    // zero loses its minus sign, as -0.004 does.
    const Case cases[] = {
        {2.5, "0.000", "2.500"},  {3, "0.###", "3"},         {1234.5, "#,##0.00", "1,234.50"}, {0.5, "#.##", ".5"},
        {7, "00", "07"},          {123, "00", "123"},        {-1.25, "0.0", "-1.3"},           {-0.004, "0.00", "0.00"},
        {2.675, "F2", "2.68"},    {1.005, "F2", "1.01"},     {1234567.891, "N2", "1,234,567.89"},
        {0.125, "P1", "12.5 %"},  {12345.678, "E2", "1.23E+004"}, {0.5, "0%", "50%"},       {9.995, "0.00", "10.00"},
        {1e-7, "", "1E-07"},      {123.456, "", "123.456"},  {0.1, "", "0.1"},              {1.0, "G", "1"},
        {1234.5, "G3", "1.23E+03"}, {2.0, "0.0 s", "2.0 s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " " << c.format;

    // Single precision uses the float's own shortest text.
    EXPECT_EQ(Format(0.1f), "0.1");
    // Widened to double this float is about 2.67499995, which would round to 2.67; 2.68 needs the
    // float's own short text, 2.675.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(std::int64_t{42}, "D5"), "00042");
    EXPECT_EQ(Format(std::int64_t{-42}, "D5"), "-00042");
    EXPECT_EQ(Format(std::int64_t{255}, "X4"), "00FF");
    // A 64-bit -1 is expected as eight hex digits, not sixteen.
    EXPECT_EQ(Format(std::int64_t{-1}, "x"), "ffffffff");
    EXPECT_EQ(Format(std::int64_t{1234567}, "N0"), "1,234,567");
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Format(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_THROW(Format(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(Format(1.5, "0.0.0"), std::invalid_argument);
}

TEST(NumberFormatTests, IntegersWithoutAPrecisionAreWrittenWhole)
{
    struct Case {
        std::int64_t value;
        const char* format;
        const char* expected;
    };
    // The minimum is the edge case for the sign, as its magnitude does not fit in int64_t. A
    // nonzero precision brings the exponent back: 12345 has more than three digits, so G3 gives
    // 1.23E+04.
    const Case cases[] = {
        {1'000'000'000'000'000'000, "", "1000000000000000000"},
        {-2'000'000'000'000'000, "G", "-2000000000000000"},
        {638'400'000'000'000'000, "G0", "638400000000000000"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {12345, "G3", "1.23E+04"},
        {1'000'000'000'000'000, "G2", "1E+15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    EXPECT_EQ(Engine::CompositeFormat("{0}", {std::int64_t{5'000'000'000'000'000}}), "5000000000000000");
}

// Unsigned arguments above the signed range print as themselves, not as the
// negative number of the same bits.
TEST(CompositeFormatTests, UnsignedArgumentsKeepTheirValue)
{
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    // 2^63 is the first value past the signed range; the same bits read as int64_t are its
    // minimum.
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    struct Case {
        const char* format;
        Engine::FormatArg arg;
        const char* expected;
    };
    const Case cases[] = {
        {"{0}", top, "18446744073709551615"},
        {"{0:N0}", half, "9,223,372,036,854,775,808"},
        {"{0:D21}", half, "009223372036854775808"},
        {"{0:X}", top, "FFFFFFFFFFFFFFFF"},
        {"{0:x}", half, "8000000000000000"},
        {"{0}", 7u, "7"},
        {"{0:X}", std::uint32_t{0xFFFFFFFF}, "FFFFFFFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::CompositeFormat(c.format, {c.arg}), c.expected) << c.format << " " << c.expected;
}

TEST(NumberFormatTests, TheProcessLocaleChangesNothing)
{
    // A locale with a decimal comma, when the machine has one.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    std::string saved = previous ? previous : "C";
    bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(Format(0.25f), "0.25");
    EXPECT_EQ(Engine::CompositeFormat("[{0:0.00}s]", {1.5f}), "[1.50s]");
    // Restored before the skip, since GTEST_SKIP returns from the test at once.
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched)
        GTEST_SKIP() << "no locale with a decimal comma installed; checked under the C locale only";
}

TEST(CompositeFormatTests, FillsPlaceholders)
{
    using Engine::CompositeFormat;
    EXPECT_EQ(CompositeFormat("{0}-{1}-{2}", {2024, "03", 5}), "2024-03-5");
    EXPECT_EQ(CompositeFormat("{00:00}:{1:00}", {1, 2}), "01:02");
    // Doubled braces give one literal brace. Width 4 puts three spaces before the 7, after the
    // template's own space; True is longer than its width of 3 and is not cut.
    EXPECT_EQ(CompositeFormat("{{{0}}} {1,4}|{2,-3}|", {"x", 7, true}), "{x}    7|True|");
    EXPECT_EQ(CompositeFormat("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(CompositeFormat("no args", {}), "no args");
    // Rejected in turn: an index past the arguments, an unclosed placeholder, a lone closing brace
    // and an index that is not a number.
    EXPECT_THROW(CompositeFormat("{1}", {"only one"}), std::invalid_argument);
    EXPECT_THROW(CompositeFormat("{0", {"x"}), std::invalid_argument);
    EXPECT_THROW(CompositeFormat("a}b", {}), std::invalid_argument);
    EXPECT_THROW(CompositeFormat("{x}", {"x"}), std::invalid_argument);
}

} // namespace

} // namespace NumberFormatTests
