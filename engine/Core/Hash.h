#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

// Words folded into one for a hash key, each step a multiply by the golden
// ratio's 64-bit fraction, so keys that differ in any word mostly differ.
constexpr std::uint64_t FoldWords(std::initializer_list<std::uint64_t> words)
{
    std::uint64_t folded = 0;
    for (const std::uint64_t word : words)
        folded = (folded ^ word) * 0x9E3779B97F4A7C15ull;
    return folded ^ (folded >> 32);
}

// An int as a word of FoldWords (its 32 bits, not sign-extended).
constexpr std::uint64_t HashWord(int value)
{
    return static_cast<std::uint32_t>(value);
}

} // namespace Engine
