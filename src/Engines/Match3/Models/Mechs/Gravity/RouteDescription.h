#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Norvellan::Match3 {

// What a load's routes read or laid, as numbers written through a pointer
// into room made first. The room outlives the description and is made anew
// only when it grows: a load describes every cell, and filling the bound
// with zeros first cost about as much as the description.
class RouteDescription {
public:
    // Room for at most bound numbers; the description starts empty.
    int* Begin(std::size_t bound)
    {
        if (_numbers.size() < bound)
            _numbers.resize(bound);
        _size = 0;
        return _numbers.data();
    }
    // The description is the numbers written before end.
    void End(const int* end) { _size = static_cast<std::size_t>(end - _numbers.data()); }
    // The description of one number.
    void Assign(int number)
    {
        *Begin(1) = number;
        _size = 1;
    }
    void Clear() { _size = 0; }
    std::size_t Size() const { return _size; }

    bool operator==(const RouteDescription& other) const
    {
        const auto begin = _numbers.begin();
        return _size == other._size && std::equal(begin, begin + static_cast<std::ptrdiff_t>(_size), other._numbers.begin());
    }

private:
    std::vector<int> _numbers;
    std::size_t _size = 0;
};

} // namespace Norvellan::Match3
