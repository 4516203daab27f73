#pragma once

#include "Core/Random.h"
#include "Core/Vector.h"
#include "Helpers/IElementWithWeight.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvellan::Helpers {

// Small stateless helpers shared by the game: numbers, collections and random
// choice. Random numbers come from the engine's global generator
// (Engine::Random), never from a match-3 round's randomizer. The audio, UI
// rectangle and scene-object helpers arrive with those engine modules.
class NVExtension {
public:
    // The number in a numeric format ("0.000", "F2", ...), culture-free. With
    // truncateZeroesAtEnd, a text with a "." loses its trailing zeros and then a
    // trailing "." (2.500 -> 2.5, 3.000 -> 3).
    static std::string ToString(float input, std::string_view format, bool truncateZeroesAtEnd);

    // min(input, to), then raised to from (so from wins when from > to).
    static float ToLimited(float input, float from, float to);

    // A count or stamp worked out wide, held to what an int holds instead of
    // wrapping round.
    static constexpr std::int32_t ClampToInt32(std::int64_t value)
    {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
    // Two counts or stamps summed wide, held to what an int holds. Integers
    // only: a float would be cut to a whole number before the sum.
    template <std::integral TFirst, std::integral TSecond>
    static constexpr std::int32_t SumToInt32(TFirst first, TSecond second)
    {
        return ClampToInt32(std::int64_t{first} + std::int64_t{second});
    }
    // A float worked out from counts (or read from a save), truncated toward
    // zero and held to what an int holds; NaN is 0.
    static constexpr std::int32_t TruncateToInt32(float value)
    {
        if (value != value)
            return 0;
        if (value >= 2147483648.0f)
            return std::numeric_limits<std::int32_t>::max();
        if (value <= -2147483648.0f)
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(value);
    }
    // Negative, zero or positive as a is below, at or above b; a difference
    // of two ints would wrap round for far-apart values and flip the order.
    static constexpr int CompareInt32(std::int32_t a, std::int32_t b) { return (a > b) - (a < b); }
    // The opposite of a count, the smallest int's held to the largest.
    static constexpr std::int32_t OppositeInt32(std::int32_t value) { return ClampToInt32(-std::int64_t{value}); }

    static float Pow(float input, float n);
    static float Pow(float input, int n);

    // Each component to the nearest whole number, halves to the even neighbour.
    static Engine::Vector3 Round(Engine::Vector3 input);

    // The line through (x1, y1) and (x2, y2) at input; for |x1 - x2| <= 0.001,
    // y1 when |y1 - y2| <= 0.001, else not-a-number.
    static float LinearInterp(float x1, float y1, float x2, float y2, float input);
    // The same on the power-th powers of the x values.
    static float NonlinearInterp(float x1, float y1, float x2, float y2, float power, float input);

    template <typename T>
    static std::vector<int> AllIndexesOf(std::span<const T> input, const T& elem)
    {
        std::vector<int> indexes;
        for (std::size_t i = 0; i < input.size(); ++i)
            if (input[i] == elem)
                indexes.push_back(static_cast<int>(i));
        return indexes;
    }

    // In place, Fisher-Yates from the back; lists of 0 or 1 item draw nothing.
    template <typename T>
    static void Shuffle(std::vector<T>& list)
    {
        std::size_t n = list.size();
        while (n > 1) {
            std::size_t k = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // The default of T for an empty list.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& list)
    {
        if (list.empty())
            return T{};
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // Weighted choice: the items ordered by weight, largest first (equal
    // weights keep their order); r drawn from 0 to the total, both included; the
    // first item at which the running sum reaches r. Items are
    // IElementWithWeight values or pointers to them; none gives the default of T.
    template <typename Range>
    static auto GetRandomElementByWeight(const Range& source)
    {
        using T = std::decay_t<decltype(*std::begin(source))>;
        std::vector<const T*> ordered;
        for (const T& item : source)
            ordered.push_back(&item);
        if (ordered.empty())
            return T{};
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const T* a, const T* b) { return WeightOf(*a) > WeightOf(*b); });
        float total = 0.0f;
        for (const T* item : ordered)
            total += WeightOf(*item);
        const float r = Engine::Random::Range(0.0f, total);
        LogWeightRandom(total, r);
        float sum = 0.0f;
        for (const T* item : ordered) {
            sum += WeightOf(*item);
            if (sum >= r)
                return *item;
        }
        return T{};
    }

    // Moves the items that occur in first to the front, keeping their order in
    // list; the others keep their order behind them.
    template <typename T>
    static void SetToFirst(std::vector<T>& list, std::span<const T> first)
    {
        std::stable_partition(list.begin(), list.end(), [&first](const T& item) {
            return std::find(first.begin(), first.end(), item) != first.end();
        });
    }

    // Removes and returns the last item; an empty list throws std::out_of_range.
    template <typename T>
    static T Pop(std::vector<T>& list)
    {
        if (list.empty())
            throw std::out_of_range("Pop on an empty list");
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    // The items after the first offset, at most count of them, produced lazily
    // (the list must outlive the walk).
    template <typename Iterator>
    class SpliceRange {
    public:
        struct Sentinel {};
        class Cursor {
        public:
            Cursor(Iterator it, Iterator last, int left) : _it(it), _last(last), _left(left) {}
            decltype(auto) operator*() const { return *_it; }
            Cursor& operator++()
            {
                ++_it;
                --_left;
                return *this;
            }
            bool operator==(Sentinel) const { return _left <= 0 || _it == _last; }

        private:
            Iterator _it;
            Iterator _last;
            int _left;
        };

        SpliceRange(Iterator first, Iterator last, int offset, int count)
            : _first(first), _last(last), _offset(std::max(offset, 0)), _count(std::max(count, 0))
        {
        }
        Cursor begin() const
        {
            Iterator it = _first;
            for (int i = 0; i < _offset && it != _last; ++i)
                ++it;
            return Cursor(it, _last, _count);
        }
        Sentinel end() const { return {}; }

    private:
        Iterator _first;
        Iterator _last;
        int _offset;
        int _count;
    };

    template <typename Range>
    static auto Splice(Range& list, int offset, int count)
    {
        return SpliceRange<decltype(std::begin(list))>(std::begin(list), std::end(list), offset, count);
    }
    template <typename Range>
    static auto Splice(const Range&& list, int offset, int count) = delete;

    // A new dictionary with the same pairs in the same order; one draw from the generator.
    template <typename Map>
    static Map Shuffle(const Map& source)
    {
        Engine::Random::Range(0, static_cast<int>(source.size()) + 1);
        return Map(source);
    }

    // The value of the first pair in the dictionary's order; the default when empty.
    template <typename Map>
    static typename Map::mapped_type FirstValue(const Map& dict)
    {
        return dict.empty() ? typename Map::mapped_type{} : dict.begin()->second;
    }

    // Reorders dict so that the pairs whose key is a key of first come first,
    // in dict's order, then the others. Meaningful for insertion-ordered maps.
    template <typename Map, typename FirstMap>
    static void SetToFirst(Map& dict, const FirstMap& first)
    {
        std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> collected;
        for (const auto& [key, value] : dict)
            if (first.find(key) != first.end())
                collected.emplace_back(key, value);
        for (const auto& pair : collected)
            dict.erase(pair.first);
        for (const auto& [key, value] : dict)
            collected.emplace_back(key, value);
        dict.clear();
        for (auto& pair : collected)
            dict.emplace(std::move(pair.first), std::move(pair.second));
    }

    // An independent copy: records are plain values, so the copy shares nothing.
    template <typename T>
        requires std::copy_constructible<T>
    static T DeepClone(const T& a)
    {
        return T(a);
    }

private:
    template <typename T>
    static float WeightOf(const T& item)
    {
        if constexpr (std::is_pointer_v<T>)
            return static_cast<const IElementWithWeight&>(*item).Weight();
        else if constexpr (requires { item.get(); })
            return static_cast<const IElementWithWeight&>(*item.get()).Weight();
        else
            return static_cast<const IElementWithWeight&>(item).Weight();
    }

    static void LogWeightRandom(float total, float r);
};

} // namespace Norvellan::Helpers
