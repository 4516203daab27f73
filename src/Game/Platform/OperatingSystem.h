#pragma once

#include <string>

namespace Norvellan::Game {

// The device and platform facade of the game.
class OperatingSystem {
public:
    // The platform name the server is told: "and" on Android, "n/a" here.
    static std::string ExternalPlatformName();
    // The build's version code, decimal text (a build setting).
    static std::string VersionCode();
    // The project version, ".", and the version code: "0.1.0.1".
    static std::string GameVersion();
    static std::string DeviceModel();
    // The device language as an ISO 639 code; empty when unknown.
    static std::string SystemLanguage();
};

} // namespace Norvellan::Game
