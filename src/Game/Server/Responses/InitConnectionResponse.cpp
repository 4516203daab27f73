/*
 * Lists the fields of the session-opening reply for JSON conversion and supplies the fallback for
 * the attribution waiting time. A member added to one of the structs must be added to its list
 * here as well to take part in the conversion.
 */
#include "Game/Server/Responses/InitConnectionResponse.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

InitConnectionResponse::InitControlData::InitControlData() = default;

// Callers should use this rather than the raw field, which is 0 until a reply sets it. Both 0 and
// -1 give 5, while 12.5 stays 12.5.
float InitConnectionResponse::InitControlData::AttributionWaitingTime() const
{
    // NaN fails the comparison too and gives the default.
    return afAttributionWaitingTime > 0.0f ? afAttributionWaitingTime : DEFAULT_ATTRIBUTION_WAITING_TIME;
}

// Each nested record has a list of its own, and the outer records name them as plain fields. The
// pair (try, try_) sets the JSON name apart from the member name, because try is a C++ keyword and
// cannot name a member.
QM_JSON_RECORD_FIELDS(InitConnectionResponse::GameData, apiUrl, staticUrl, pid, userId, authvars)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::LibraryData, version, overrideVersion, url, name)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::VersionControlData, title, description, selectBtn, date)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::VersionAlertData, title, confirmLabel, okLabel,
                      cancelBtn, confirmBtn, confirmationDictionary)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::AppVersionData, title, description, okBtn)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::LibraryUpdateData, title, description, okBtn, cancelBtn)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::LibraryErrorData, title, description, tryLater, retry,
                      support)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::DiskFullData, title, description, okBtn)

QM_JSON_RECORD_FIELDS(InitConnectionResponse::GameData::AuthvarsData, platformId, locale, currency, (try, try_), ref)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::AbTestingItemData, id, library, targeting, exitTargeting, available)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData::WindowData, versionControl, versionAlert, appVersion,
                      libraryUpdate, libraryError, diskFull)
QM_JSON_RECORD_FIELDS(InitConnectionResponse::InitControlData, chaptersCountForPreloading, window, appVersionV2,
                      libraryUpdateVersionV2, softLibraryUpdateVersionV2, marketUrl, downloadSizeFormat,
                      afAttributionWaitingTime)
QM_JSON_RECORD_FIELDS(InitConnectionResponse, game, abTesting, initControl, localeAvailable, libraryList)

} // namespace Norvellan::Game::Server
