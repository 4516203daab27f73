/*
 * Declares flat records in which every member is a std::string, with no nesting and no behaviour.
 * Nothing here ties them to JSON: LocaleRecords.h declares them through its macro list, and
 * LocaleRecords.cpp lists their fields. A new struct in this header therefore takes part only once
 * it has been added in both places.
 */
#pragma once

// The shop's windows in the "windows" tree of the "locale" section: the bank,
// the offers, the piggy bank, the rewards bought or watched for.


#include <string>

namespace Norvellan::Game::Locale {

struct Bank {
    std::string title;
    std::string mostPopular;
    std::string bestPrice;
    std::string expandTitle;
    std::string sale;
    std::string watchAdsInfo;
    std::string watchAdsButton;
};

struct DailyBonus {
    std::string title;
    std::string subTitle;
    std::string takeBtn;
    std::string advBtn;
    std::string nextBonusTime;
    std::string currencyTitle;
    std::string boostTitle;
    std::string decorTitle;
    std::string skinTitle;
    std::string dayTitle;
    std::string tomorrowTitle;
    std::string todayTitle;
    std::string bpTicketTitle;
    std::string dailyRewardTitle;
    std::string dailyCloudTitle;
    std::string advBtnInfo;
    std::string currencyKeyTitle;
};

// The offer records share no base type, though many repeat title. A text added here does not reach
// AnimatedSpecialOffer or the other offers.
struct SpecialOffer {
    std::string title;
    std::string description;
    std::string cancel;
};

struct AnimatedSpecialOffer {
    std::string title;
    std::string tapAnywhere;
    std::string timer;
};

struct TicketMultiplierSpecialOffer {
    std::string title;
    std::string head;
    std::string timer;
};

struct WithImageSpecialOffer {
    std::string title;
};

struct CascadeOffer {
    std::string title;
    std::string description;
    std::string helpDescription;
    std::string freeBtn;
};

struct KeysBeginnersOffer {
    std::string title;
    std::string keyDescription;
    std::string secretDescription;
    std::string buyButton;
};

struct SimpleSpecialOffer {
    std::string title;
    std::string buyButton;
};

struct DoubleSpecialOfferWithSkin {
    std::string title;
    std::string labelText;
};

// The window's texts; the overlay has its own record, DoggyBankInfo. Here full and fullDescription
// are two separate texts, and neither stands in for the other.
struct DoggyBank {
    std::string title;
    std::string description;
    std::string fullDescription;
    std::string buyBtn;
    std::string full;
};

struct PaintsWindow {
    std::string title;
    std::string description;
    std::string button;
};

struct RestorePurchase {
    std::string title;
    std::string description;
    std::string takeBtn;
};

// Uses header and text where PaintsWindow, otherwise of the same shape, uses title and
// description, so code written against one set of names does not fit the other.
struct BankCanceled {
    std::string header;
    std::string text;
    std::string button;
};

struct NoAds {
    std::string title;
    std::string description;
    std::string okBtn;
};

struct RewardGroup {
    std::string getFreeCoins;
    std::string fbGroupDescription;
    std::string news;
};

// The prefixes split the descriptions into notBought and bought sets; the record holds both at
// once, and the reader picks the set.
struct SubscriptionOffer {
    std::string title;
    std::string notBoughtDescription;
    std::string notBoughtDescriptionDiscount;
    std::string boughtDescriptionHeader;
    std::string boughtDescriptionSmall;
    std::string boughtDescriptionTimeLeft;
    std::string getButton;
};

struct ThreePreciousBoxes {
    std::string title;
    std::string description;
    std::string keysLeftFirst;
    std::string keysLeftSecond;
    std::string continueButton;
    std::string unclaimedRewardTitle;
    std::string unclaimedRewardDescription;
};

// The reward texts are numbered from 1 to 10, not from 0, and are separate members rather than an
// array. Code holding a zero-based index must add one: index 0 goes with rewardDescription1 and
// index 9 with rewardDescription10. An eleventh text needs a member here, a name in the field
// list, and a case in whatever code maps numbers to members.
struct RegularRewardedVideo {
    std::string curtainDescription;
    std::string eventDescription;
    std::string timer;
    std::string adsButton;
    std::string rewardDescription1;
    std::string rewardDescription2;
    std::string rewardDescription3;
    std::string rewardDescription4;
    std::string rewardDescription5;
    std::string rewardDescription6;
    std::string rewardDescription7;
    std::string rewardDescription8;
    std::string rewardDescription9;
    std::string rewardDescription10;
    std::string rewardReceived;
    std::string nextSessionDescription;
};

struct Package {
    std::string title;
    std::string description;
    std::string btnLabel;
    std::string timerTitle;
    std::string timer;
    std::string bubbleTake;
};

// Unlike the other special offer records here, this one has no title, so shared code for offers
// cannot count on that member.
struct BPCompanionSpecialOffer {
    std::string description;
    std::string decorLabel;
    std::string decorPreview;
    std::string skinLabel;
};

struct InAppNotImplemented {
    std::string title;
    std::string description;
};

} // namespace Norvellan::Game::Locale
