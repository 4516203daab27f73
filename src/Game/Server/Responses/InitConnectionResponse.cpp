#include "Game/Server/Responses/InitConnectionResponse.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

using Engine::Json::ReadField;
using Engine::Json::WriteField;

namespace {

void RequireObject(const nlohmann::json& json, const char* record)
{
    if (!json.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for ") + record + ", got "
                                          + json.type_name());
}

} // namespace

float InitConnectionResponse::InitControlData::AttributionWaitingTime() const
{
    return afAttributionWaitingTime > 0.0f ? afAttributionWaitingTime : DEFAULT_ATTRIBUTION_WAITING_TIME;
}

QM_JSON_RECORD_FIELDS(InitConnectionResponse::GameData, apiUrl, staticUrl, pid, userId, authvars)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::LibraryData, version, overrideVersion, url, name)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::AbTestingItemData, id, library, targeting, exitTargeting, available)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::VersionControlData, title, description, selectBtn, date)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::VersionAlertData, title, confirmLabel, okLabel,
                      cancelBtn, confirmBtn, confirmationDictionary)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::AppVersionData, title, description, okBtn)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::LibraryUpdateData, title, description, okBtn,
                      cancelBtn)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::LibraryErrorData, title, description, tryLater, retry,
                      support)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::DiskFullData, title, description, okBtn)

// "try" is a keyword here.
void to_json(nlohmann::json& json, const InitConnectionResponse::GameData::AuthvarsData& record)
{
    json = nlohmann::json::object();
    WriteField(json, "platformId", record.platformId);
    WriteField(json, "locale", record.locale);
    WriteField(json, "currency", record.currency);
    WriteField(json, "try", record.try_);
    WriteField(json, "ref", record.ref);
}

void from_json(const nlohmann::json& json, InitConnectionResponse::GameData::AuthvarsData& record)
{
    RequireObject(json, "AuthvarsData");
    ReadField(json, "platformId", record.platformId);
    ReadField(json, "locale", record.locale);
    ReadField(json, "currency", record.currency);
    ReadField(json, "try", record.try_);
    ReadField(json, "ref", record.ref);
}

void to_json(nlohmann::json& json, const InitConnectionResponse::InitControlData::WindowData& record)
{
    json = nlohmann::json::object();
    WriteField(json, "versionControl", record.versionControl);
    WriteField(json, "versionAlert", record.versionAlert);
    WriteField(json, "appVersion", record.appVersion);
    WriteField(json, "libraryUpdate", record.libraryUpdate);
    WriteField(json, "libraryError", record.libraryError);
    WriteField(json, "diskFull", record.diskFull);
}

void from_json(const nlohmann::json& json, InitConnectionResponse::InitControlData::WindowData& record)
{
    RequireObject(json, "WindowData");
    ReadField(json, "versionControl", record.versionControl);
    ReadField(json, "versionAlert", record.versionAlert);
    ReadField(json, "appVersion", record.appVersion);
    ReadField(json, "libraryUpdate", record.libraryUpdate);
    ReadField(json, "libraryError", record.libraryError);
    ReadField(json, "diskFull", record.diskFull);
}

void to_json(nlohmann::json& json, const InitConnectionResponse::InitControlData& record)
{
    json = nlohmann::json::object();
    WriteField(json, "chaptersCountForPreloading", record.chaptersCountForPreloading);
    WriteField(json, "window", record.window);
    WriteField(json, "appVersionV2", record.appVersionV2);
    WriteField(json, "libraryUpdateVersionV2", record.libraryUpdateVersionV2);
    WriteField(json, "softLibraryUpdateVersionV2", record.softLibraryUpdateVersionV2);
    WriteField(json, "marketUrl", record.marketUrl);
    WriteField(json, "downloadSizeFormat", record.downloadSizeFormat);
    WriteField(json, "afAttributionWaitingTime", record.afAttributionWaitingTime);
}

void from_json(const nlohmann::json& json, InitConnectionResponse::InitControlData& record)
{
    RequireObject(json, "InitControlData");
    ReadField(json, "chaptersCountForPreloading", record.chaptersCountForPreloading);
    ReadField(json, "window", record.window);
    ReadField(json, "appVersionV2", record.appVersionV2);
    ReadField(json, "libraryUpdateVersionV2", record.libraryUpdateVersionV2);
    ReadField(json, "softLibraryUpdateVersionV2", record.softLibraryUpdateVersionV2);
    ReadField(json, "marketUrl", record.marketUrl);
    ReadField(json, "downloadSizeFormat", record.downloadSizeFormat);
    ReadField(json, "afAttributionWaitingTime", record.afAttributionWaitingTime);
}

void to_json(nlohmann::json& json, const InitConnectionResponse& record)
{
    json = nlohmann::json::object();
    WriteField(json, "game", record.game);
    WriteField(json, "abTesting", record.abTesting);
    WriteField(json, "initControl", record.initControl);
    WriteField(json, "localeAvailable", record.localeAvailable);
    WriteField(json, "libraryList", record.libraryList);
}

void from_json(const nlohmann::json& json, InitConnectionResponse& record)
{
    RequireObject(json, "InitConnectionResponse");
    ReadField(json, "game", record.game);
    ReadField(json, "abTesting", record.abTesting);
    ReadField(json, "initControl", record.initControl);
    ReadField(json, "localeAvailable", record.localeAvailable);
    ReadField(json, "libraryList", record.libraryList);
}

} // namespace Norvellan::Game::Server
