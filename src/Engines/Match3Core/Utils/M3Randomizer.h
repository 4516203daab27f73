#pragma once

#include "Engines/Match3Core/Utils/M3CrossChecks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Match3Core {

// The engine's only source of chance: the Park-Miller minimal standard
// generator (multiplier 16807, modulus 2^31 - 1) with a fixed conversion to a
// fraction, in single-precision arithmetic, so a round plays the same way
// from the same seed on every device and build. Each round's mech API owns
// one; every operation below that draws performs exactly one draw per call
// (the shuffles one per swapped position).
class M3Randomizer {
public:
    static constexpr std::int64_t MULTIPLIER = 16807;
    static constexpr std::int64_t MODULUS = 2147483647;
    // The largest fraction: a state whose conversion rounds up to 2^31 gives this.
    static constexpr float MAX_VALUE = 0.999999f;

    M3Randomizer() = default;

    // A negative seed is an engine fault and keeps the state. Seeds 0 and
    // 2^31 - 1 give a constant stream; they are kept but logged as a warning.
    void SetSeed(std::int64_t seed);
    std::int64_t CurrentSeed() const { return _currentSeed; }

    // The fraction v of one draw, 0 <= v < 1. Inline with the draws built on
    // it: every generated tile, shuffle and diagonal step asks for one. The
    // build forbids contracting the float steps, so inlining changes no value.
    float GetValue()
    {
        if (IsMadeState(_currentSeed)) [[likely]]
            _currentSeed = NextMadeState(_currentSeed);
        else
            ReduceOutOfRangeState();
        return ValueOfState(_currentSeed);
    }
    float GetFloat(float minValue, float maxValue)
    {
        const float value = GetValue();
        const float range = maxValue - minValue;
        const float scaled = range * value;
        return scaled + minValue;
    }
    // Leaves the state where count draws would, without making them: n
    // steps multiply the state by the multiplier's n-th power, modulo.
    void SkipDraws(int count)
    {
        // A state the generator never makes is left to the draws themselves.
        for (; count > 0 && (_currentSeed < 0 || _currentSeed >= MODULUS); --count)
            GetValue();
        if (count <= 0)
            return;
        std::int64_t factor = 1;
        std::int64_t power = MULTIPLIER;
        for (unsigned left = static_cast<unsigned>(count); left != 0; left >>= 1) {
            if ((left & 1u) != 0)
                factor = MultiplyModulo(factor, power);
            power = MultiplyModulo(power, power);
        }
        _currentSeed = MultiplyModulo(_currentSeed, factor);
    }
    // 0 to variantCount - 1 for a positive count; 0 for 0.
    int GetInt(int variantCount) { return IntOfValue(GetValue(), variantCount); }

    // Development builds draw each tabled int by the arithmetic too and
    // fault where the two differ.
    static constexpr bool CROSS_CHECK_INT_TABLES = Match3Core::CROSS_CHECKS;

    // GetInt(variantCount) of a state the generator makes, for one count, by
    // a table of the state's top bits. The int only grows with the state, so
    // a range of states shorter than the steps between two ints holds one
    // step at most; the steps are found by searching with GetInt's own
    // arithmetic. Usable for counts up to MAX_COUNT.
    class IntTable {
    public:
        static constexpr int MAX_COUNT = 64;

        // False, and the table empty, for a count it cannot serve.
        bool Build(int variantCount);
        int VariantCount() const { return _variantCount; }
        int IntOf(std::int64_t madeState) const
        {
            const Range& range = _ranges[static_cast<std::size_t>(madeState >> RANGE_BITS)];
            return range.low + (madeState >= range.step ? 1 : 0);
        }

    private:
        static constexpr int RANGE_BITS = 24;
        static constexpr std::size_t RANGE_COUNT = std::size_t{1} << (31 - RANGE_BITS);
        struct Range {
            std::int32_t step = 0;
            std::int32_t low = 0;
        };
        std::array<Range, RANGE_COUNT> _ranges{};
        int _variantCount = 0;
    };

    // GetInt's draws from a copy of a state the generator makes, for a loop
    // that keeps the state in a register: the draws of such a state stay
    // among those it makes, so the range test each GetValue repeats is left
    // out. Made only where HasMadeState holds; GiveBack stores the state.
    class MadeStateDraws {
    public:
        explicit MadeStateDraws(const M3Randomizer& random) : _state(random._currentSeed) {}
        int GetInt(int variantCount)
        {
            _state = NextMadeState(_state);
            return IntOfMadeState(_state, variantCount);
        }
        // GetInt(table.VariantCount()).
        int GetInt(const IntTable& table)
        {
            _state = NextMadeState(_state);
            const int drawn = table.IntOf(_state);
            if constexpr (CROSS_CHECK_INT_TABLES) {
                if (drawn != IntOfMadeState(_state, table.VariantCount()))
                    throw std::logic_error("M3Randomizer: a tabled int differs from the drawn one");
            }
            return drawn;
        }
        void GiveBack(M3Randomizer& random) const { random._currentSeed = _state; }

    private:
        std::int64_t _state;
    };
    bool HasMadeState() const { return IsMadeState(_currentSeed); }
    // GetInt(variantCount) of a draw that reached the state.
    static int IntOfMadeState(std::int64_t state, int variantCount)
    {
        return IntOfValue(ValueOfState(state), variantCount);
    }
    // minValue to maxValue inclusive; minValue (or below) when maxValue < minValue.
    int GetInt(int minValue, int maxValue);
    // Strictly less: GetBool(0) is always false, GetBool(1) always true.
    bool GetBool(float trueProbability) { return GetValue() < trueProbability; }

    template <class T>
    T ChooseOneOf(T variant1, T variant2, float variant1Probability)
    {
        return GetValue() < variant1Probability ? std::move(variant1) : std::move(variant2);
    }

    // One of the list's elements; an empty list draws and then fails (out_of_range).
    template <class TList>
    auto& ChooseFromList(TList& list)
    {
        const int count = static_cast<int>(list.size());
        return ElementAt(list, GetInt(count), count);
    }
    // One of the first rangeSize elements; a range of 0, or one past the
    // list's end that yields a missing element, draws and then fails.
    template <class TList>
    auto& ChooseFromListRange(TList& list, int rangeSize)
    {
        return ElementAt(list, GetInt(rangeSize), rangeSize);
    }

    // Fisher-Yates from the back: count - 1 draws, one even when an element stays.
    template <class TList>
    void ShuffleList(TList& targetList)
    {
        ShuffleListRange(targetList, static_cast<int>(targetList.size()));
    }
    // Shuffles the first rangeSize elements; the rest are not touched.
    template <class TList>
    void ShuffleListRange(TList& targetList, int rangeSize)
    {
        if (rangeSize > static_cast<int>(targetList.size()))
            throw std::out_of_range("rangeSize");
        using std::swap;
        int n = rangeSize;
        while (n > 1) {
            const int j = GetInt(n);
            --n;
            if (j != n)
                swap(targetList[static_cast<std::size_t>(n)], targetList[static_cast<std::size_t>(j)]);
        }
    }

    // Into and from the snapshot record's randomizerSeed.
    template <class TState>
    void SaveState(TState& state) const
    {
        state.randomizerSeed = _currentSeed;
    }
    template <class TState>
    void LoadState(const TState& state)
    {
        _currentSeed = state.randomizerSeed;
    }

    std::string ToString() const { return "M3Randomizer"; }

private:
    static bool IsMadeState(std::int64_t state) { return state >= 0 && state < MODULUS; }
    // The product is below 2^46; as 2^31 is 1 modulo 2^31 - 1, its high and
    // low 31 bits add up to the same remainder, at most one modulus too big.
    // No division on the path every draw takes.
    static std::int64_t NextMadeState(std::int64_t state)
    {
        const std::int64_t product = state * MULTIPLIER;
        const std::int64_t sum = (product & MODULUS) + (product >> 31);
        return sum >= MODULUS ? sum - MODULUS : sum;
    }
    static float ValueOfState(std::int64_t state)
    {
        const float value = static_cast<float>(state) * (1.0f / 2147483648.0f);
        return value >= 1.0f ? MAX_VALUE : value;
    }
    static int IntOfValue(float value, int variantCount)
    {
        const float product = value * static_cast<float>(variantCount);
        return static_cast<int>(product);
    }
    // A state the generator never makes (a seed past the modulus).
    void ReduceOutOfRangeState();
    // a * b modulo MODULUS, both below it: the product's 31-bit halves
    // summed twice, as 2^31 is 1 modulo 2^31 - 1.
    static std::int64_t MultiplyModulo(std::int64_t a, std::int64_t b)
    {
        const std::uint64_t product = static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b);
        std::uint64_t sum = (product & MODULUS) + (product >> 31);
        sum = (sum & MODULUS) + (sum >> 31);
        return static_cast<std::int64_t>(sum >= static_cast<std::uint64_t>(MODULUS) ? sum - MODULUS : sum);
    }

    template <class TList>
    static auto& ElementAt(TList& list, int index, int rangeSize)
    {
        if (index < 0 || index >= rangeSize || static_cast<std::size_t>(index) >= list.size())
            throw std::out_of_range("index");
        return list[static_cast<std::size_t>(index)];
    }

    std::int64_t _currentSeed = 0;
};

} // namespace Norvellan::Match3Core
