/*
 * Saves, clears and sets the process's locale variables on construction and restores them on
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Sets the locale variables for the test's life and puts them back after.
class LocaleVariables {
public:
    explicit LocaleVariables(std::vector<std::pair<const char*, const char*>> values)
    {
        // Clearing comes before setting, so a name left out of values is unset for the test.
        // Restoring covers NAMES alone, so values should stay within it.
        for (const char* name : NAMES) {
            const char* value = std::getenv(name);
            // Copied, as later environment changes may overwrite getenv's text; nullopt keeps
            // unset apart from empty.
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        for (const auto& [name, value] : values)
            ::setenv(name, value, 1);
    }
    ~LocaleVariables()
    {
        for (const auto& [name, value] : _saved) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

private:
    static constexpr const char* NAMES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

} // namespace TestSupport
