/*
 * A fixed set of six values, one named field per tile colour, reached by field, by name or by id.
 * NameOf turns an id into a name and GetFieldByName turns the name into a field, so a lookup by id
 * passes through both. Load fills the set from a maker function.
 */
#pragma once

#include "Core/Color.h"
#include "Core/CompositeFormat.h"

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {
// Forward declarations are enough, as the aliases at the end hold only pointers to these types.
class Prefab;
class Sprite;
} // namespace Engine

namespace Norvellan::Game {

// One item per tile colour, by colour id (1 red to 6 purple) or name.
template <typename T>
class M3ColorItemSet {
public:
    static constexpr std::array<int, 6> COLOR_IDS{1, 2, 3, 4, 5, 6};
    // In id order, so the name of an id sits at index id - 1.
    static constexpr std::array<std::string_view, 6> COLOR_NAMES{"red", "orange", "yellow", "green", "blue", "purple"};

    // Throws std::out_of_range "unknown colorId: {0}".
    T& operator[](int colorId) { return GetFieldByName(NameOf(colorId)); }
    // The cast only reuses the lookup above; nothing is written.
    const T& operator[](int colorId) const { return const_cast<M3ColorItemSet&>(*this)[colorId]; }

    // Throws std::out_of_range "unknown name: " and the name.
    T& GetFieldByName(std::string_view name)
    {
        if (name == "blue")
            return blue;
        if (name == "green")
            return green;
        if (name == "orange")
            return orange;
        if (name == "purple")
            return purple;
        if (name == "red")
            return red;
        if (name == "yellow")
            return yellow;
        throw std::out_of_range("unknown name: " + std::string(name));
    }
    void SetFieldByName(std::string_view name, T value) { GetFieldByName(name) = std::move(value); }

    void Load(const std::function<T(int colorId)>& itemCreateMethod)
    {
        // If the maker throws, the colours already done keep their new items and the rest stay as
        // they were.
        for (const int colorId : COLOR_IDS)
            SetFieldByName(NameOf(colorId), itemCreateMethod(colorId));
    }

    // The items in colour id order.
    std::array<T, 6> Items() const { return {red, orange, yellow, green, blue, purple}; }

    static std::string_view NameOf(int colorId)
    {
        // Checked before the subtraction, so 0 or 7 never index the array; 1 gives index 0, "red".
        if (colorId < 1 || colorId > static_cast<int>(COLOR_NAMES.size()))
            throw std::out_of_range(Engine::CompositeFormat("unknown colorId: {0}", {colorId}));
        return COLOR_NAMES[static_cast<std::size_t>(colorId - 1)];
    }

    // The fields stand in alphabetical order, not id order, so a braced list would fill blue
    // first.
    T blue{};
    T green{};
    T orange{};
    T purple{};
    T red{};
    T yellow{};
};

using M3ColorSprites = M3ColorItemSet<std::shared_ptr<const Engine::Sprite>>;
using M3ColorGameObjects = M3ColorItemSet<const Engine::Prefab*>;
using M3Colors = M3ColorItemSet<Engine::Color>;

} // namespace Norvellan::Game
