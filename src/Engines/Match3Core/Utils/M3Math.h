#pragma once

#include <climits>
#include <cstdint>
#include <optional>

namespace Norvellan::Match3Core {

// Deterministic engine arithmetic. Square roots and trigonometry are rounded
// to four decimals so that the last bits in which maths libraries differ can
// never change the course of a round.
class M3Math {
public:
    // Not full-precision constants: code that needs pi must not assume more.
    static constexpr float SQRT_2 = 1.4142f;
    static constexpr float PI = 3.1416f;

    static constexpr float Abs(float x) { return x >= 0.0f ? x : -x; }
    static constexpr int Abs(int x) { return x >= 0 ? x : -x; }
    static constexpr float Max(float a, float b) { return b > a ? b : a; }
    static constexpr int Max(int a, int b) { return b > a ? b : a; }
    static constexpr float Min(float a, float b) { return b < a ? b : a; }
    static constexpr int Min(int a, int b) { return b < a ? b : a; }
    static constexpr bool IsInRange(float value, float minValue, float maxValue) { return minValue <= value && value <= maxValue; }
    static constexpr bool IsInRange(int value, int minValue, int maxValue) { return minValue <= value && value <= maxValue; }
    static constexpr float Clamp(float value, float minValue, float maxValue)
    {
        return value < minValue ? minValue : (value > maxValue ? maxValue : value);
    }
    static constexpr int Clamp(int value, int minValue, int maxValue)
    {
        return value < minValue ? minValue : (value > maxValue ? maxValue : value);
    }
    // A count worked out wide, held to what an int holds instead of wrapping.
    static constexpr int ClampToInt(std::int64_t value)
    {
        return value < INT_MIN ? INT_MIN : (value > INT_MAX ? INT_MAX : static_cast<int>(value));
    }

    // Nearest integer, exact halves to the even one (2.5 -> 2, -3.5 -> -4).
    static int Round(float x);
    static int Ceil(float x);
    static int Floor(float x);

    static float Sqrt(float x);
    static float Sin(float x);
    static float Cos(float x);
    static float Tan(float x);
    static float Asin(float x);
    static float Acos(float x);
    static float Atan(float x);
    static float Atan2(float dy, float dx);

    static int Pow(int x, int y);
    // The squares and their sum are each rounded to float before the root.
    static float Dist(float d1, float d2);

    // x rounded to four decimal places, as the float nearest to that multiple of 0.0001.
    static float TruncateFloat(double x);

    // Nearest integer value, exact halves to the even neighbour.
    static double RoundHalfToEven(double x);

    // Truncation toward zero with a defined answer (INT_MIN) for NaN and for
    // values outside the int range, whatever the compiler or the machine.
    static constexpr int ToInt32(double x)
    {
        if (!(x > -2147483649.0 && x < 2147483648.0))
            return INT_MIN;
        return static_cast<int>(x);
    }

    // The sum of term(item) over items, added in 64 bits; none when it does
    // not fit an int (level-exact counts summed from a level file's levels).
    template <typename Items, typename Term>
    static std::optional<int> IntSum(const Items& items, Term term)
    {
        std::int64_t sum = 0;
        for (const auto& item : items)
            sum += static_cast<std::int64_t>(term(item));
        if (sum < INT_MIN || sum > INT_MAX)
            return std::nullopt;
        return static_cast<int>(sum);
    }
};

} // namespace Norvellan::Match3Core
