#pragma once

#include <stdexcept>
#include <string>

namespace Norvellan::Match3Core {

// A block's data text that does not hold the block's record: not JSON, not an
// object, or a key of the wrong type or range. The level importer turns it
// into a coded loading fault naming the block.
class LevelFormatError : public std::runtime_error {
public:
    explicit LevelFormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Norvellan::Match3Core
