#include "Game/Server/Responses/InitConnectionResponse.h"

#include "Game/Server/Responses/ResponseRecordMapping.h"

namespace Norvellan::Game::Server {

InitConnectionResponse::InitControlData::InitControlData() = default;

float InitConnectionResponse::InitControlData::AttributionWaitingTime() const
{
    return afAttributionWaitingTime > 0.0f ? afAttributionWaitingTime : DEFAULT_ATTRIBUTION_WAITING_TIME;
}

QM_JSON_RECORD_FIELDS(InitConnectionResponse::GameData, apiUrl, staticUrl, pid, userId, authvars)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::LibraryData, version, overrideVersion, url, name)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::VersionControlData, title, description, selectBtn, date)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::VersionAlertData, title, confirmLabel, okLabel,
                      cancelBtn, confirmBtn, confirmationDictionary)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::AppVersionData, title, description, okBtn)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::LibraryUpdateData, title, description, okBtn,
                      cancelBtn)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::LibraryErrorData, title, description, tryLater, retry,
                      support)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::DiskFullData, title, description, okBtn)

#define QM_AUTHVARS_FIELDS(X) X("platformId", platformId) X("locale", locale) X("currency", currency) X("try", try_) X("ref", ref)
QM_RESPONSE_RECORD(InitConnectionResponse::GameData::AuthvarsData, QM_AUTHVARS_FIELDS)

#define QM_AB_TESTING_FIELDS(X)                                                                                  \
    X("id", id) X("library", library) X("targeting", targeting) X("exitTargeting", exitTargeting)                \
        X("available", available)
QM_RESPONSE_RECORD(InitConnectionResponse::AbTestingItemData, QM_AB_TESTING_FIELDS)

#define QM_WINDOW_FIELDS(X)                                                                                      \
    X("versionControl", versionControl) X("versionAlert", versionAlert) X("appVersion", appVersion)              \
        X("libraryUpdate", libraryUpdate) X("libraryError", libraryError) X("diskFull", diskFull)
QM_RESPONSE_RECORD(InitConnectionResponse::InitControlData::WindowData, QM_WINDOW_FIELDS)

#define QM_INIT_CONTROL_FIELDS(X)                                                                                \
    X("chaptersCountForPreloading", chaptersCountForPreloading) X("window", window)                              \
        X("appVersionV2", appVersionV2) X("libraryUpdateVersionV2", libraryUpdateVersionV2)                      \
            X("softLibraryUpdateVersionV2", softLibraryUpdateVersionV2) X("marketUrl", marketUrl)                \
                X("downloadSizeFormat", downloadSizeFormat) X("afAttributionWaitingTime", afAttributionWaitingTime)
QM_RESPONSE_RECORD(InitConnectionResponse::InitControlData, QM_INIT_CONTROL_FIELDS)

#define QM_INIT_FIELDS(X)                                                                                        \
    X("game", game) X("abTesting", abTesting) X("initControl", initControl) X("localeAvailable", localeAvailable) \
        X("libraryList", libraryList)
QM_RESPONSE_RECORD(InitConnectionResponse, QM_INIT_FIELDS)

} // namespace Norvellan::Game::Server
