#pragma once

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
        const std::int64_t state = _currentSeed;
        if (state >= 0 && state < MODULUS) [[likely]] {
            // The product is below 2^46; as 2^31 is 1 modulo 2^31 - 1, its high
            // and low 31 bits add up to the same remainder, at most one modulus
            // too big. No division on the path every draw takes.
            const std::int64_t product = state * MULTIPLIER;
            const std::int64_t sum = (product & MODULUS) + (product >> 31);
            _currentSeed = sum >= MODULUS ? sum - MODULUS : sum;
        } else {
            ReduceOutOfRangeState();
        }
        const float value = static_cast<float>(_currentSeed) * (1.0f / 2147483648.0f);
        return value >= 1.0f ? MAX_VALUE : value;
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
    int GetInt(int variantCount)
    {
        const float product = GetValue() * static_cast<float>(variantCount);
        return static_cast<int>(product);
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
