#include "Game/Server/Responses/ResponseTargeting.h"

#include "Game/Server/Responses/ResponseRecordMapping.h"

namespace Norvellan::Game::Server {

bool ResponseTargetingHelper::IsDefault(const std::optional<std::vector<ResponseTargeting>>& targeting)
{
    return !targeting || targeting->empty();
}

using Data = ResponseTargetingData;
QM_JSON_RECORD_FIELDS(Data::IntRange, min, max)
QM_JSON_RECORD_FIELDS(Data::DoubleRange, min, max)
QM_JSON_RECORD_FIELDS(Data::TextRange, min, max)
QM_JSON_RECORD_FIELDS(Data::TargetingQuest, startQuest, duration)
QM_JSON_RECORD_FIELDS(Data::TargetingLocaleList, locale)
QM_JSON_RECORD_FIELDS(Data::TargetingChapter, min)
QM_JSON_RECORD_FIELDS(Data::TargetingPlatform, platform)
QM_JSON_RECORD_FIELDS(Data::TargetingDate, start, end)
QM_JSON_RECORD_FIELDS(Data::TargetingSystemLanguage, systemLanguage)
QM_JSON_RECORD_FIELDS(Data::TargetingCountry, country)
QM_JSON_RECORD_FIELDS(Data::TargetingRegisterMask, registerMask)
QM_JSON_RECORD_FIELDS(Data::TargetingExcludeAndroidSdkVersion, version)
QM_JSON_RECORD_FIELDS(Data::TargetingDecorSkin, decorSkin)
QM_JSON_RECORD_FIELDS(Data::TargetingActiveBattlePass, battlePassId, timeToEnd)

// In declaration order; texts and lists that may be absent are optional.
#define QM_TARGETING_FIELD(X, name) X(#name, name)
#define QM_TARGETING_FIELDS(X)                                                                                   \
    QM_TARGETING_FIELD(X, all) QM_TARGETING_FIELD(X, level) QM_TARGETING_FIELD(X, appVersion)                    \
    QM_TARGETING_FIELD(X, payer) QM_TARGETING_FIELD(X, chapter) QM_TARGETING_FIELD(X, decorSkin)                 \
    QM_TARGETING_FIELD(X, countPaid) QM_TARGETING_FIELD(X, quest) QM_TARGETING_FIELD(X, paidMax)                 \
    QM_TARGETING_FIELD(X, paidTotal) QM_TARGETING_FIELD(X, timeSinceLastPayment) QM_TARGETING_FIELD(X, daysGone) \
    QM_TARGETING_FIELD(X, daysInARow) QM_TARGETING_FIELD(X, balance) QM_TARGETING_FIELD(X, levelsFailedInARow)   \
    QM_TARGETING_FIELD(X, totalBoostsCount) QM_TARGETING_FIELD(X, localeList) QM_TARGETING_FIELD(X, lastChapter) \
    QM_TARGETING_FIELD(X, platform) QM_TARGETING_FIELD(X, date) QM_TARGETING_FIELD(X, systemLanguage)            \
    QM_TARGETING_FIELD(X, previousRating) QM_TARGETING_FIELD(X, country) QM_TARGETING_FIELD(X, registerMask)     \
    QM_TARGETING_FIELD(X, accessibleLevels) QM_TARGETING_FIELD(X, adsDaysGone) QM_TARGETING_FIELD(X, deviceRam)  \
    QM_TARGETING_FIELD(X, afAttribution) QM_TARGETING_FIELD(X, afCampaign)                                       \
    QM_TARGETING_FIELD(X, androidSdkVersion) QM_TARGETING_FIELD(X, systemMemorySize)                             \
    QM_TARGETING_FIELD(X, registerDateInterval) QM_TARGETING_FIELD(X, npcSkinUnavailable)                        \
    QM_TARGETING_FIELD(X, excludeAndroidSdkVersions) QM_TARGETING_FIELD(X, decorSkins)                           \
    QM_TARGETING_FIELD(X, daysFromRegistration) QM_TARGETING_FIELD(X, activeBattlePass)
QM_RESPONSE_RECORD(ResponseTargetingData, QM_TARGETING_FIELDS)

QM_JSON_RECORD_FIELDS(ResponseTargeting, data)

} // namespace Norvellan::Game::Server
