#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"

#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Norvellan::Game {

// What flies to the goal panel: the tile a removal destroyed, or the object
// the view starting the flight passed (a box, a popcorn pack). A view asks
// for the kinds its own flights carry.
class GoalElement {
public:
    // A destroyed tile, of whatever tile class.
    GoalElement(const Match3::Tile& tile) : _tile(&tile), _object(&tile), _type(typeid(Match3::Tile)) {}

    template <class T>
    static GoalElement Of(const T& object)
    {
        if constexpr (std::is_base_of_v<Match3::Tile, T>)
            return GoalElement(static_cast<const Match3::Tile&>(object));
        else
            return GoalElement(&object, typeid(T));
    }

    // The tile; null for another object.
    const Match3::Tile* Tile() const { return _tile; }
    // The tile when it is a T, or the object when it was passed as a T; else null.
    template <class T>
    const T* As() const
    {
        if constexpr (std::is_base_of_v<Match3::Tile, T>)
            return _tile ? dynamic_cast<const T*>(_tile) : nullptr;
        else
            return _type == std::type_index(typeid(T)) ? static_cast<const T*>(_object) : nullptr;
    }

private:
    GoalElement(const void* object, const std::type_info& type) : _object(object), _type(type) {}

    const Match3::Tile* _tile = nullptr;
    const void* _object;
    std::type_index _type;
};

} // namespace Norvellan::Game
