#pragma once

#include <string>

namespace Engine::Platform {

// The build branch this binary runs as; the game's platform factories choose
// their implementation by it.
const char* Name();

bool IsMobile();

// The device's model name as the platform reports it: on this build the
// machine's product name, "PC" when it gives none. Never the host or user name.
std::string DeviceModel();

// The user's language as a lower-case ISO 639 code ("de", "uk"), from the
// locale settings of the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the
// first that names one); empty when none does (unset, "C", "POSIX").
std::string SystemLanguage();

} // namespace Engine::Platform
