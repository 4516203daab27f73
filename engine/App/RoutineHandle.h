#pragma once

#include <cstdint>

namespace Engine {

// Names one started routine on its host. The empty handle names none (a start
// that was refused); stopping a finished or unknown routine does nothing.
class RoutineHandle {
public:
    constexpr RoutineHandle() = default;
    constexpr explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    constexpr std::uint64_t Id() const { return _id; }
    constexpr explicit operator bool() const { return _id != 0; }
    friend constexpr bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    std::uint64_t _id = 0;
};

} // namespace Engine
