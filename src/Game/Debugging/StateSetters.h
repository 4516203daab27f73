#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class Player;

// The player's state a script or a test may set by name ("dailyBonus.available
// true"): one row a name, each with the kind of value it takes and the setter
// that writes it. Many names stand in for rules their controllers do not have
// yet; the work that gives a controller its rules keeps its names working on
// the real state, or removes them.
class StateSetters {
public:
    enum class EValue { Bool, Count, Text, Ids };
    struct Entry {
        const char* name;
        EValue value;
        const char* help;
        // Writes an already checked value.
        std::function<void(Player&, const std::string&)> set;
    };

    static const std::vector<Entry>& Entries();
    // None for an unknown name.
    static const Entry* Find(const std::string& name);
    // Why the pair cannot be set (an unknown name, a value of another kind);
    // empty when it can.
    static std::string Check(const std::string& name, const std::string& value);
    // Checks, then writes into the player's controllers; the error, or empty.
    static std::string Set(Player& player, const std::string& name, const std::string& value);
    // "NAME VALUE  help" lines, for --help and the README.
    static std::string Help();
};

} // namespace Norvellan::Game
