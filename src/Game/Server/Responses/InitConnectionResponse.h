#pragma once

#include "Json/Json.h"
#include "Game/Server/Responses/ResponseTargeting.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game::Server {

// The reply of "initV3": where the session goes on, the player's server ids,
// the A/B tests on offer, the control data and the library entries.
struct InitConnectionResponse {
    struct GameData {
        struct AuthvarsData {
            std::string platformId;
            std::string locale;
            std::string currency;
            bool try_ = false;
            std::string ref;
        };
        std::string apiUrl;
        std::string staticUrl;
        std::string pid;
        std::uint32_t userId = 0;
        AuthvarsData authvars;
    };

    struct LibraryData {
        std::string version;
        std::string overrideVersion;
        std::string url;
        std::string name;
    };

    struct AbTestingItemData {
        std::int32_t id = 0;
        std::vector<LibraryData> library;
        // Who may enter, and who must leave; none when the reply leaves them out.
        std::optional<std::vector<ResponseTargeting>> targeting;
        std::optional<std::vector<ResponseTargeting>> exitTargeting;
        bool available = false;
    };

    struct InitControlData {
        struct VersionControlData {
            std::string title;
            std::string description;
            std::string selectBtn;
            std::string date;
        };
        struct VersionAlertData {
            std::string title;
            std::string confirmLabel;
            std::string okLabel;
            std::string cancelBtn;
            std::string confirmBtn;
            std::vector<std::string> confirmationDictionary;
        };
        struct AppVersionData {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        struct LibraryUpdateData {
            std::string title;
            std::string description;
            std::string okBtn;
            std::string cancelBtn;
        };
        struct LibraryErrorData {
            std::string title;
            std::string description;
            std::string tryLater;
            std::string retry;
            std::string support;
        };
        struct DiskFullData {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        // A block the reply leaves out is none.
        struct WindowData {
            std::optional<VersionControlData> versionControl;
            std::optional<VersionAlertData> versionAlert;
            std::optional<AppVersionData> appVersion;
            std::optional<LibraryUpdateData> libraryUpdate;
            std::optional<LibraryErrorData> libraryError;
            std::optional<DiskFullData> diskFull;
        };

        std::int32_t chaptersCountForPreloading = 0;
        std::optional<WindowData> window;
        std::string appVersionV2;
        std::string libraryUpdateVersionV2;
        std::string softLibraryUpdateVersionV2;
        std::string marketUrl;
        std::string downloadSizeFormat;
        float afAttributionWaitingTime = 0.0f;

        static constexpr const char* DEFAULT_DOWNLOAD_SIZE_FORMAT = "mb";
        static constexpr float DEFAULT_ATTRIBUTION_WAITING_TIME = 5.0f;
        // Declared here and defaulted out of line: the optional below asks
        // whether the record is default-constructible before clang has read
        // the member defaults of a class nested in one still open.
        InitControlData();
        // 5 when not positive.
        float AttributionWaitingTime() const;
    };

    GameData game;
    // None when the reply has no test list at all.
    std::optional<std::vector<AbTestingItemData>> abTesting;
    std::optional<InitControlData> initControl;
    std::vector<std::string> localeAvailable;
    std::vector<LibraryData> libraryList;
};

QM_JSON_RECORD(InitConnectionResponse)
QM_JSON_RECORD(InitConnectionResponse::GameData)
QM_JSON_RECORD(InitConnectionResponse::GameData::AuthvarsData)
QM_JSON_RECORD(InitConnectionResponse::LibraryData)
QM_JSON_RECORD(InitConnectionResponse::AbTestingItemData)
QM_JSON_RECORD(InitConnectionResponse::InitControlData)
QM_JSON_RECORD(InitConnectionResponse::InitControlData::VersionControlData)
QM_JSON_RECORD(InitConnectionResponse::InitControlData::VersionAlertData)
QM_JSON_RECORD(InitConnectionResponse::InitControlData::AppVersionData)
QM_JSON_RECORD(InitConnectionResponse::InitControlData::LibraryUpdateData)
QM_JSON_RECORD(InitConnectionResponse::InitControlData::LibraryErrorData)
QM_JSON_RECORD(InitConnectionResponse::InitControlData::DiskFullData)
QM_JSON_RECORD(InitConnectionResponse::InitControlData::WindowData)

} // namespace Norvellan::Game::Server
