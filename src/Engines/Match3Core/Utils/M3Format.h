#pragma once

#include <string>

namespace Norvellan::Match3Core {

// Culture-free text of numbers in the engine's log and error texts.
class M3Format {
public:
    // The shortest text that reads back as the same float: plain decimals for
    // magnitudes from 1E-05 up to 1E+15, else scientific with an upper-case E
    // (1E-05, 1E+15); "NaN", "Infinity" and "-Infinity" for the special values.
    static std::string Float(float value);
};

} // namespace Norvellan::Match3Core
