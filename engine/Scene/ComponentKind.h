#pragma once

#include <cstdint>
#include <type_traits>

namespace Engine {

class Component;

// Kinds of component the scene walks of every frame look up. A kind's class
// marks its instances in its constructor and names itself as its
// ComponentKindClass, so GetComponent of that class tests a bit where a
// dynamic_cast would compare type names on every miss.
namespace ComponentKind {
inline constexpr std::uint16_t CAMERA = 1u << 0;
inline constexpr std::uint16_t RENDERER = 1u << 1;
inline constexpr std::uint16_t SORTING_GROUP = 1u << 2;
inline constexpr std::uint16_t RECT_CLIP = 1u << 3;
inline constexpr std::uint16_t CANVAS = 1u << 4;
inline constexpr std::uint16_t GRAPHIC = 1u << 5;
inline constexpr std::uint16_t CANVAS_GROUP = 1u << 6;
inline constexpr std::uint16_t RECT_MASK = 1u << 7;
} // namespace ComponentKind

// A class that declares its own kind (not one inherited from a base).
template <typename T>
concept MarkedComponentKind = requires {
    T::COMPONENT_KIND;
    typename T::ComponentKindClass;
} && std::is_same_v<typename T::ComponentKindClass, std::remove_const_t<T>>;

template <MarkedComponentKind T>
bool HasComponentKind(const Component& component);

} // namespace Engine
