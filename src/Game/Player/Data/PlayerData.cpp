/*
 * Sets up, loads and saves the whole player record. Loading and saving go through an ordered JSON
 * tree, and the field list at the end decides which members take part. A new player's state needs
 * a separate call after construction, as loading a text doesn't apply it.
 */
#include "Game/Player/Data/PlayerData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void PlayerData::LoadInitialState(std::int32_t newSessionId)
{
    sessionId = newSessionId;
    adTestData.SetMainMode();
    quests.currentChapterOrder = 0;
    // Appends without looking, so a second call on the same record would leave quest 10 in the
    // list twice.
    quests.currentQuests.emplace_back(10, QuestData::QuestState::Before);
    avatarData.avatarType = EAvatarType::Image;
    avatarData.avatarLibItemId = 1;
}

bool PlayerData::IsAdmin() const
{
    return type == "admin";
}

PlayerData PlayerData::FromJson(std::string_view text)
{
    // Reading starts from a default record, which is what gives absent keys their defaults: a text
    // without quests leaves the chapter order at -1, not 0.
    PlayerData record;
    Engine::Json::ReadOrderedText(text, [&record](const Engine::Json::Ordered& tree) {
        Engine::Json::ReadValue(tree, record, Engine::Json::FieldPath{"PlayerData", "(document)"});
    });
    return record;
}

std::string PlayerData::ToJson() const
{
    Engine::Json::Ordered tree;
    Engine::Json::WriteValue(tree, *this);
    return Engine::Json::WriteOrderedText(tree);
}

// Each name is both member and key, so a renamed member would no longer find its stored value.
QM_ORDERED_RECORD_FIELDS(PlayerData, timeHack, fbRewardReceived, stamp, registerStamp, lastTimeSeen, daysGone,
                         sessionId, privacyAccept, quests, lives, levels, dailyBonus, moneyData, decorData, npcData,
                         adTransactions, boostData, tutorialData, avatarData, autoEventData, billing, specialOfferData,
                         paintsEventItem, hardcoreEventItem, seasonEventitem, stainedGlassEventItem,
                         battlePassEventItem, nonPayerluckyCouponEventItem, payerluckyCouponEventItem,
                         doubleKeysEventItem, jackpotEventItem, threeBoxesEventItem, mysteryCaseEventItem,
                         winstreakGardenEventItem, tournaments, packagePrizeData, battlePass, rewardedVideoEventItem,
                         threeCardsEventItem, ballData, rewards, appRated, type, adTestData, adsData,
                         levelWinAdvRewardData, rateUsData, trafficData, firebaseNotificationToken,
                         lastEnableNotesPermissionTime, notesPermissionCount, LevelRangeShowsData, fakeMail, bankData,
                         okGiftData, afAdset, afCampaign, afAttribution, ref, idfaRequested, lastBattlePassId,
                         CooldownSlotsData, isStarterVideoWatched, completedNewbieEvents, completedNewbieTournaments)

} // namespace Norvellan::Game
