#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Norvellan::Match3 {

// Cells by their place in a walk (0 .. size-1), taken in increasing order:
// what lets the move control visit only the cells that asked for it, in the
// order a walk over all of them would. The words are kept from load to load.
class GravityCellIndexSet {
public:
    // Empty, for places 0 .. size-1.
    void Reset(std::size_t size)
    {
        _size = size;
        _words.assign((size + WORD_BITS - 1) / WORD_BITS, 0);
    }
    // Every place.
    void AddAll()
    {
        for (std::uint64_t& word : _words)
            word = ~std::uint64_t{0};
        if (const std::size_t tail = _size % WORD_BITS; tail != 0)
            _words.back() = (std::uint64_t{1} << tail) - 1;
    }

    void Add(std::size_t index) { _words[index / WORD_BITS] |= Bit(index); }
    void Remove(std::size_t index) { _words[index / WORD_BITS] &= ~Bit(index); }
    bool Contains(std::size_t index) const { return index < _size && (_words[index / WORD_BITS] & Bit(index)) != 0; }

    // The first place from `from` on in the set; Size() when none.
    std::size_t NextFrom(std::size_t from) const
    {
        std::size_t word = from / WORD_BITS;
        if (word >= _words.size())
            return _size;
        std::uint64_t bits = _words[word] & (~std::uint64_t{0} << (from % WORD_BITS));
        while (bits == 0) {
            if (++word == _words.size())
                return _size;
            bits = _words[word];
        }
        return word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(bits));
    }

    std::size_t Size() const { return _size; }

private:
    static constexpr std::size_t WORD_BITS = 64;
    static std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << (index % WORD_BITS); }

    std::size_t _size = 0;
    std::vector<std::uint64_t> _words;
};

} // namespace Norvellan::Match3
