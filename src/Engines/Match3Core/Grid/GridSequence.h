#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace Norvellan::Match3Core {

// A lazy, re-walkable sequence of grid values computed from their index: the
// enumerations of rectangles. TGen is a small value with Count() and At(i);
// iterators carry their own copy, so they never dangle and never allocate.
template <class TGen>
class GridSequence {
public:
    using value_type = decltype(std::declval<const TGen&>().At(0));

    class iterator {
    public:
        // Values are computed, so the legacy category is input; the C++20
        // concept is forward.
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;
        using value_type = GridSequence::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        constexpr iterator() = default;
        constexpr iterator(const TGen& gen, int index) : _gen(gen), _index(index) {}

        constexpr value_type operator*() const { return _gen.At(_index); }
        constexpr iterator& operator++()
        {
            ++_index;
            return *this;
        }
        constexpr iterator operator++(int)
        {
            iterator previous = *this;
            ++_index;
            return previous;
        }
        friend constexpr bool operator==(const iterator& a, const iterator& b) { return a._index == b._index; }

    private:
        TGen _gen{};
        int _index = 0;
    };

    constexpr explicit GridSequence(const TGen& gen) : _gen(gen) {}

    constexpr iterator begin() const { return iterator(_gen, 0); }
    constexpr iterator end() const { return iterator(_gen, size()); }
    constexpr int size() const
    {
        const int count = _gen.Count();
        return count > 0 ? count : 0;
    }
    constexpr bool empty() const { return size() == 0; }
    constexpr value_type operator[](int index) const { return _gen.At(index); }

private:
    TGen _gen;
};

} // namespace Norvellan::Match3Core
