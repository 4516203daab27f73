/*
 * Holds the audience rule as plain data: one wrapper around a set of conditions, each with a
 * default that stands when nothing was sent. Conditions mark absence in different ways: ranges and
 * some numbers by -1, optional members by being none, and the remaining numbers and flags by 0 or
 * false. Equality is memberwise all the way down, so two rules can be compared as whole values.
 * The JSON declarations at the end pair with the field lists in the .cpp, and a small helper tells
 * whether a list has rules at all.
 */
#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game::Server {

// An audience rule the server sends with A/B tests and the library uses for
// offers: who the entry is for. A bound or number left at -1 is not set; a
// field the JSON leaves out keeps its default. Evaluated against the player
// elsewhere.
struct ResponseTargeting {
    // Serves the double ranges too, where it converts exactly to -1.0. As -1 means unset, a bound
    // that was really sent as -1 cannot be told from a missing one.
    static constexpr std::int32_t DEFAULT_MINMAX_VALUE = -1;
    static constexpr std::int32_t DEFAULT_INT_VALUE = -1;

    // The defaulted comparison below works only while each nested shape has its own operator==; a
    // new shape without one would leave the comparison deleted.
    struct TargetingData {
        // The bounded ranges share their shapes.
        struct IntRange {
            // The bounds are independent, so a range can be open on one side: min 5 with max still
            // -1 sets a lower bound alone. Nothing here checks that min is not above max.
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
            bool operator==(const IntRange&) const = default;
        };
        struct DoubleRange {
            // Compared exactly, without a tolerance: ranges starting at 0.3 and at 0.1 + 0.2 are
            // different.
            double min = DEFAULT_MINMAX_VALUE;
            double max = DEFAULT_MINMAX_VALUE;
            bool operator==(const DoubleRange&) const = default;
        };
        // Text bounds have no -1 marker; one that is not set is an empty string. Equality goes by
        // characters, so "1.2" and "1.2.0" are different bounds, and nothing here parses or orders
        // them.
        struct TextRange {
            std::string min;
            std::string max;
            bool operator==(const TextRange&) const = default;
        };
        using TargetingLevel = IntRange;
        using TargetingCountPaid = IntRange;
        using TargetingDaysGone = IntRange;
        using TargetingDaysInARow = IntRange;
        using TargetingUserBalance = IntRange;
        using TargetingLevelsFailedInARow = IntRange;
        using TargetingTotalBoostsCount = IntRange;
        using TargetingAdsDaysGone = IntRange;
        using TargetingDeviceRam = IntRange;
        using DaysFromRegistration = IntRange;
        using TargetingPaidMax = DoubleRange;
        using TargetingPaidTotal = DoubleRange;
        using TargetingAppVersion = TextRange;
        using TargetingRegisterDateInterval = TextRange;
        // Both numbers start at 0 rather than -1, so a 0 that was sent and a value left out look
        // the same.
        struct TargetingQuest {
            std::int32_t startQuest = 0;
            std::int32_t duration = 0;
            bool operator==(const TargetingQuest&) const = default;
        };
        // An object around one text, not a bare string: the list that uses it is a list of such
        // objects. The platform, language, country, mask, version and skin entries follow the same
        // pattern.
        struct TargetingLocaleList {
            std::string locale;
            bool operator==(const TargetingLocaleList&) const = default;
        };
        // Has a lower bound only, and its default is 0, so the -1 marker of the ranges does not
        // apply to it.
        struct TargetingChapter {
            std::int32_t min = 0;
            bool operator==(const TargetingChapter&) const = default;
        };
        struct TargetingPlatform {
            std::string platform;
            bool operator==(const TargetingPlatform&) const = default;
        };
        // Kept as the received text and named start and end, so it cannot share TextRange, whose
        // fields are min and max.
        struct TargetingDate {
            std::string start;
            std::string end;
            bool operator==(const TargetingDate&) const = default;
        };
        struct TargetingSystemLanguage {
            std::string systemLanguage;
            bool operator==(const TargetingSystemLanguage&) const = default;
        };
        struct TargetingCountry {
            std::string country;
            bool operator==(const TargetingCountry&) const = default;
        };
        struct TargetingRegisterMask {
            std::int32_t registerMask = 0;
            bool operator==(const TargetingRegisterMask&) const = default;
        };
        struct TargetingExcludeAndroidSdkVersion {
            std::int32_t version = 0;
            bool operator==(const TargetingExcludeAndroidSdkVersion&) const = default;
        };
        struct TargetingDecorSkin {
            std::int32_t decorSkin = 0;
            bool operator==(const TargetingDecorSkin&) const = default;
        };
        struct TargetingActiveBattlePass {
            std::int32_t battlePassId = 0;
            // Single precision: a value such as 0.1 is rounded when stored here and no longer
            // equals the double 0.1.
            float timeToEnd = 0.0f;
            bool operator==(const TargetingActiveBattlePass&) const = default;
        };

        bool all = false;
        // Not optional, so it exists even when nothing was sent; only its two bounds at -1 show
        // that. The other numeric ranges below behave alike.
        TargetingLevel level;
        // None and a present range with two empty texts are different values, also for operator==.
        std::optional<TargetingAppVersion> appVersion;
        bool payer = false;
        std::int32_t chapter = 0;
        std::int32_t decorSkin = 0;
        TargetingCountPaid countPaid;
        TargetingQuest quest;
        TargetingPaidMax paidMax;
        TargetingPaidTotal paidTotal;
        // Starts at -1 so that 0 remains a value of its own, distinct from unset.
        std::int32_t timeSinceLastPayment = DEFAULT_INT_VALUE;
        TargetingDaysGone daysGone;
        TargetingDaysInARow daysInARow;
        TargetingUserBalance balance;
        TargetingLevelsFailedInARow levelsFailedInARow;
        TargetingTotalBoostsCount totalBoostsCount;
        // Has three states: none, an empty list, and a list with entries. Equality keeps the first
        // two apart, unlike ResponseTargetingHelper::IsDefault, which treats them alike for a list
        // of rules.
        std::optional<std::vector<TargetingLocaleList>> localeList;
        TargetingChapter lastChapter;
        std::optional<std::vector<TargetingPlatform>> platform;
        std::optional<TargetingDate> date;
        std::optional<std::vector<TargetingSystemLanguage>> systemLanguage;
        std::int32_t previousRating = DEFAULT_INT_VALUE;
        std::optional<std::vector<TargetingCountry>> country;
        std::optional<std::vector<TargetingRegisterMask>> registerMask;
        std::int32_t accessibleLevels = 0;
        TargetingAdsDaysGone adsDaysGone;
        TargetingDeviceRam deviceRam;
        std::optional<std::string> afAttribution;
        std::optional<std::string> afCampaign;
        // With 0 as the default, a 0 that was sent cannot be told from a missing field, in
        // contrast to the members that start at -1.
        std::int32_t androidSdkVersion = 0;
        std::int32_t systemMemorySize = 0;
        std::optional<TargetingRegisterDateInterval> registerDateInterval;
        std::int32_t npcSkinUnavailable = 0;
        std::optional<std::vector<TargetingExcludeAndroidSdkVersion>> excludeAndroidSdkVersions;
        std::optional<std::vector<TargetingDecorSkin>> decorSkins;
        DaysFromRegistration daysFromRegistration;
        TargetingActiveBattlePass activeBattlePass;
        // Takes in a newly added member by itself, whereas the JSON field list in the .cpp has to
        // be extended by hand.
        bool operator==(const TargetingData&) const = default;
    };

    // The conditions sit one level down, under their own field, so a rule in JSON is an object
    // around this object.
    TargetingData data;
    bool operator==(const ResponseTargeting&) const = default;
};

// Tells an absent targeting apart from targeting rules.
struct ResponseTargetingHelper {
    // True when the list is missing or empty, false as soon as it holds an entry.
    static bool IsDefault(const std::optional<std::vector<ResponseTargeting>>& targeting);
};

using ResponseTargetingData = ResponseTargeting::TargetingData;
// The alias above must come first, since these declarations name the nested types through it. Each
// type declared here has its field list in the .cpp.
QM_JSON_RECORD(ResponseTargeting)
QM_JSON_RECORD(ResponseTargetingData)
QM_JSON_RECORD(ResponseTargetingData::IntRange)
QM_JSON_RECORD(ResponseTargetingData::DoubleRange)
QM_JSON_RECORD(ResponseTargetingData::TextRange)
QM_JSON_RECORD(ResponseTargetingData::TargetingQuest)
QM_JSON_RECORD(ResponseTargetingData::TargetingLocaleList)
QM_JSON_RECORD(ResponseTargetingData::TargetingChapter)
QM_JSON_RECORD(ResponseTargetingData::TargetingPlatform)
QM_JSON_RECORD(ResponseTargetingData::TargetingDate)
QM_JSON_RECORD(ResponseTargetingData::TargetingSystemLanguage)
QM_JSON_RECORD(ResponseTargetingData::TargetingCountry)
QM_JSON_RECORD(ResponseTargetingData::TargetingRegisterMask)
QM_JSON_RECORD(ResponseTargetingData::TargetingExcludeAndroidSdkVersion)
QM_JSON_RECORD(ResponseTargetingData::TargetingDecorSkin)
QM_JSON_RECORD(ResponseTargetingData::TargetingActiveBattlePass)

} // namespace Norvellan::Game::Server
