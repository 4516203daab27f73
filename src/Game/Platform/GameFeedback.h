#pragma once

#include <string>
#include <vector>

namespace Norvellan::Game {

// The help-desk feedback form. This platform has none: each request is
// logged and kept, so a form can be plugged in behind it and tests can see
// what was asked.
class GameFeedback {
public:
    GameFeedback() = delete;

    static void Open(const std::string& mailBodyPrefix);
    // The mail prefixes of the forms asked for, in order.
    static const std::vector<std::string>& OpenedForms();
    static void ResetForTests();
};

} // namespace Norvellan::Game
