#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Norvellan::Match3 {

// Cells by their place in a walk (0 .. size-1), taken in increasing order:
// what lets the move control visit only the cells that asked for it, in the
// order a walk over all of them would. Up to INLINE_SIZE places live inline,
// so a mech made for each load allocates nothing for them.
class GravityCellIndexSet {
public:
    static constexpr std::size_t INLINE_SIZE = 256;

    // Empty, for places 0 .. size-1.
    void Reset(std::size_t size)
    {
        _size = size;
        _wordCount = (size + WORD_BITS - 1) / WORD_BITS;
        _mayHoldAny = false;
        if (size <= INLINE_SIZE) {
            _overflow.clear();
            _inline.fill(0);
            _words = _inline.data();
        } else {
            _overflow.assign(_wordCount, 0);
            _words = _overflow.data();
        }
    }
    // Every place.
    void AddAll()
    {
        for (std::size_t i = 0; i < _wordCount; ++i)
            _words[i] = ~std::uint64_t{0};
        _mayHoldAny = _wordCount != 0;
        if (const std::size_t tail = _size % WORD_BITS; tail != 0)
            _words[_wordCount - 1] = (std::uint64_t{1} << tail) - 1;
    }

    // No place.
    void Clear()
    {
        if (!_mayHoldAny)
            return;
        for (std::size_t i = 0; i < _wordCount; ++i)
            _words[i] = 0;
        _mayHoldAny = false;
    }

    void Add(std::size_t index)
    {
        _words[index / WORD_BITS] |= Bit(index);
        _mayHoldAny = true;
    }
    // The places word * 64 + b for every bit b of bits.
    void AddWord(std::size_t word, std::uint64_t bits)
    {
        _words[word] |= bits;
        _mayHoldAny = true;
    }
    void Remove(std::size_t index) { _words[index / WORD_BITS] &= ~Bit(index); }
    bool Contains(std::size_t index) const { return index < _size && (_words[index / WORD_BITS] & Bit(index)) != 0; }

    // The first place from `from` on in the set; Size() when none.
    std::size_t NextFrom(std::size_t from) const
    {
        std::size_t word = from / WORD_BITS;
        if (word >= _wordCount)
            return _size;
        std::uint64_t bits = _words[word] & (~std::uint64_t{0} << (from % WORD_BITS));
        while (bits == 0) {
            if (++word == _wordCount)
                return _size;
            bits = _words[word];
        }
        return word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(bits));
    }

    // Visits the places in increasing order, as the walk by NextFrom does: a
    // place the visit adds ahead is visited, one it removes ahead is not.
    template <class TVisit>
    void ForEach(TVisit&& visit)
    {
        // Most walks find the set empty. Raised again below by what stays,
        // and by the visits' additions.
        if (!_mayHoldAny)
            return;
        _mayHoldAny = false;
        bool kept = false;
        for (std::size_t word = 0; word < _wordCount; ++word) {
            std::uint64_t bits = _words[word];
            while (bits != 0) {
                const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
                visit(word * WORD_BITS + bit);
                // Reread: the visit may have changed this word.
                bits = _words[word] & ~((std::uint64_t{2} << bit) - 1);
            }
            kept |= _words[word] != 0;
        }
        _mayHoldAny |= kept;
    }

    // Empties the set, visiting first the places it holds that `other` (of
    // the same size) also holds, and answers how many it held that `other`
    // does not (0 unless counted: the count is a library call without a
    // popcount instruction); the visit may change neither set.
    template <class TVisit>
    std::size_t TakeEachIn(const GravityCellIndexSet& other, TVisit&& visit, bool countOthers = true)
    {
        std::size_t notInOther = 0;
        if (!_mayHoldAny)
            return notInOther;
        _mayHoldAny = false;
        for (std::size_t word = 0; word < _wordCount; ++word) {
            const std::uint64_t bits = _words[word];
            if (bits == 0)
                continue;
            if (countOthers)
                notInOther += static_cast<std::size_t>(std::popcount(bits & ~other._words[word]));
            for (std::uint64_t shared = bits & other._words[word]; shared != 0; shared &= shared - 1)
                visit(word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(shared)));
            _words[word] = 0;
        }
        return notInOther;
    }

    std::size_t Size() const { return _size; }

    GravityCellIndexSet() = default;
    // The words may live inline: a copy would point into its source.
    GravityCellIndexSet(const GravityCellIndexSet&) = delete;
    GravityCellIndexSet& operator=(const GravityCellIndexSet&) = delete;

private:
    static constexpr std::size_t WORD_BITS = 64;
    static std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << (index % WORD_BITS); }

    std::size_t _size = 0;
    std::size_t _wordCount = 0;
    std::array<std::uint64_t, INLINE_SIZE / WORD_BITS> _inline{};
    std::vector<std::uint64_t> _overflow;
    std::uint64_t* _words = _inline.data();
    // False only while no word holds a place: set by every addition, lowered
    // by what empties the set and by a walk that leaves it empty.
    bool _mayHoldAny = false;
};

} // namespace Norvellan::Match3
