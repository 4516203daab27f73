/*
 * Maps advert types and statuses to names held in string literals, which callers may keep but must
 * not free.
 */
#include "Game/Ads/AdTypes.h"

namespace Norvellan::Game {

const char* AdTypeName(EAdType type)
{
    switch (type) {
    case EAdType::Rewarded:
        return "Rewarded";
    case EAdType::Banner:
        return "Banner";
    case EAdType::Interstitial:
        return "Interstitial";
    case EAdType::AppOpen:
        return "AppOpen";
    case EAdType::None:
        break;
    }
    // A value without a case also ends here, such as 3, Rewarded and Banner combined.
    return "None";
}

const char* AdStatusName(EAdStatus status)
{
    // With no default label, compilers can warn when a new status lacks a case.
    switch (status) {
    case EAdStatus::Available:
        return "Available";
    case EAdStatus::Started:
        return "Started";
    case EAdStatus::Failed:
        return "Failed";
    case EAdStatus::Skipped:
        return "Skipped";
    case EAdStatus::Watched:
        return "Watched";
    case EAdStatus::NotAvailable:
        break;
    }
    return "NotAvailable";
}

} // namespace Norvellan::Game
