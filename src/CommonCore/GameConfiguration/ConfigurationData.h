#pragma once

#include "CommonCore/GameConfiguration/ConfigurationAdsData.h"
#include "CommonCore/GameConfiguration/LibraryData.h"
#include "CommonCore/GameConfiguration/ServerData.h"

#include <memory>
#include <string>
#include <string_view>

namespace Norvellan::Core {

// The build's configuration, content/config/GameConfiguration.json, loaded on
// first use and kept for the run.
class ConfigurationData {
public:
    static constexpr const char* FILE_NAME = "GameConfiguration";

    // The help desk's mail ("support"): an empty address opens no mail.
    struct SupportSettings {
        std::string projectName = "quillmere";
        std::string mailAddress;
        std::string mailSubject = "Brackwater";
    };

    // Throws std::runtime_error "Can't load game configuration asset" when the
    // file is missing or malformed.
    static ConfigurationData& Instance();
    // Reads a configuration text; throws Engine::Json::JsonException.
    static std::unique_ptr<ConfigurationData> FromJson(std::string_view text);
    // Tests only: forgets the loaded configuration.
    static void ResetForTests();

    AdsData& Ads() { return _ads; }
    LibraryData& Library() { return _library; }
    ServerData& Server() { return _server; }
    SupportSettings& Support() { return _support; }
    const std::string& ProjectName() const { return _projectName; }

private:
    AdsData _ads;
    LibraryData _library;
    ServerData _server;
    SupportSettings _support;
    std::string _projectName;
};

} // namespace Norvellan::Core
