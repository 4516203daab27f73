/*
 * Defines the JSON field lists for the targeting rule and the small shapes nested in it, together
 * with the test for a list that holds no rules. The nested shapes are described first, then the
 * data that contains them, and last the rule that wraps the data. The lists name the members
 * declared in the header, so a member renamed there has to be renamed here as well.
 */
#include "Game/Server/Responses/ResponseTargeting.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Server {

bool ResponseTargetingHelper::IsDefault(const std::optional<std::vector<ResponseTargeting>>& targeting)
{
    // The presence test comes first, so the list is dereferenced only when there is one. The
    // entries themselves are not looked at: a list with a single rule whose fields are all at
    // their defaults still gives false.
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
QM_JSON_RECORD_FIELDS(ResponseTargetingData, all, level, appVersion, payer, chapter, decorSkin, countPaid, quest,
                      paidMax, paidTotal, timeSinceLastPayment, daysGone, daysInARow, balance, levelsFailedInARow,
                      totalBoostsCount, localeList, lastChapter, platform, date, systemLanguage, previousRating,
                      country, registerMask, accessibleLevels, adsDaysGone, deviceRam, afAttribution, afCampaign,
                      androidSdkVersion, systemMemorySize, registerDateInterval, npcSkinUnavailable,
                      excludeAndroidSdkVersions, decorSkins, daysFromRegistration, activeBattlePass)

QM_JSON_RECORD_FIELDS(ResponseTargeting, data)

} // namespace Norvellan::Game::Server
