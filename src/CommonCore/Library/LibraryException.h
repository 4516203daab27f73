#pragma once

#include <stdexcept>

namespace Norvellan::Core {

// A malformed section, a broken invariant of the library or a misuse of it;
// the text is one of the library's fixed messages.
class LibraryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Norvellan::Core
