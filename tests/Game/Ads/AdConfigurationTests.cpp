/*
 * Checks how advert settings are read from the JSON control library and how the small helper
 * objects around the adverts behave. The configuration tests ask GameAdDataFactory for a
 * mediator's unit id, test device, cooldown and privacy objects, then look at their dynamic type
 * or at what they answer under a loaded document. These objects look the values up when asked, so
 * a document may be loaded before or after they are created. The other tests drive consent through
 * recording adapters, the connection checker through a switchable online service, and the
 * coroutine handler through hand-stepped frames.
 */
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Ads/AdNetworkRules.h"
#include "Game/Ads/Configs/AdMobAdCooldownData.h"
#include "Game/Ads/Configs/AdMobAdTestDevicesData.h"
#include "Game/Ads/Configs/AdMobAdUnitIdData.h"
#include "Game/Ads/Configs/VungleAdCooldownData.h"
#include "Game/Ads/Configs/VungleAdUnitIdData.h"
#include "Game/Ads/Configs/YandexMobileAdCooldownData.h"
#include "Game/Ads/Configs/YandexMobileAdTestDevicesData.h"
#include "Game/Ads/Configs/YandexMobileAdUnitIdData.h"
#include "Game/Ads/GameAdCoroutineHandler.h"
#include "Game/Ads/GameAdDataFactory.h"
#include "Game/Ads/GameAdLogHandler.h"
#include "Game/Ads/GameAdNetworkChecker.h"
#include "Game/Ads/Privacy/AdMobPrivacyOptions.h"
#include "Game/Ads/Privacy/YandexMobilePrivacyOptions.h"
#include "App/Routine.h"
#include "Support/JugglerFixture.h"
#include "Support/LibraryDocumentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace AdConfigurationTests {

namespace {

using namespace Norvellan::Game;

// Each value carries its network's prefix and a letter for its kind, so an answer taken from the
// wrong block or field shows up in the comparison. Vungle's banner id and test device are filled
// in although the tests expect them to go unanswered.
constexpr const char* ALL_NETWORKS = R"({"control":{"client":{
    "loadAdFailedCooldown":15,
    "admob":{"adUnitIdRewarded":"am-r","adUnitIdInterstitial":"am-i","adUnitIdBanner":"am-b","testDevices":["am-1","am-2"]},
    "yandexmobile":{"adUnitIdRewarded":"ym-r","adUnitIdInterstitial":"ym-i","adUnitIdBanner":"ym-b","testDevices":["ym-1"]},
    "vungle":{"adUnitIdRewarded":"vu-r","adUnitIdInterstitial":"vu-i","adUnitIdBanner":"vu-b","testDevices":["vu-1"]}}}})";

class AdConfigurationTest : public TestSupport::LibraryDocumentFixture {};

// typeid compares the exact dynamic type, whereas a dynamic_cast would also accept a class derived
// from T. The default branch below relies on this to tell the common classes from a network's own.
// A null pointer gives false before it is dereferenced.
template <typename T, typename TBase>
bool Is(const std::unique_ptr<TBase>& object)
{
    return object && typeid(*object) == typeid(T);
}

TEST_F(AdConfigurationTest, TheFactoryPicksTheClassesOfEachNetwork)
{
    // Casting plain integers lets the loop also reach ids that the switch doesn't name; they land
    // in the default branch, which prints the id on failure because the type names alone wouldn't
    // tell which one broke.
    for (int id = 0; id <= 11; ++id) {
        const auto mediator = static_cast<EAdMediator>(id);
        const auto units = GameAdDataFactory::GetUnitIdData(mediator);
        const auto devices = GameAdDataFactory::GetTestDevicesData(mediator);
        const auto cooldown = GameAdDataFactory::GetCooldownData(mediator);
        const auto privacy = GameAdDataFactory::GetPrivacyOptions(mediator);
        switch (mediator) {
        case EAdMediator::AdMob:
            EXPECT_TRUE(Is<AdMobAdUnitIdData>(units));
            EXPECT_TRUE(Is<AdMobAdTestDevicesData>(devices));
            EXPECT_TRUE(Is<AdMobAdCooldownData>(cooldown));
            EXPECT_TRUE(Is<AdMobPrivacyOptions>(privacy));
            break;
        case EAdMediator::YandexMobile:
            EXPECT_TRUE(Is<YandexMobileAdUnitIdData>(units));
            EXPECT_TRUE(Is<YandexMobileAdTestDevicesData>(devices));
            EXPECT_TRUE(Is<YandexMobileAdCooldownData>(cooldown));
            EXPECT_TRUE(Is<YandexMobilePrivacyOptions>(privacy));
            break;
        case EAdMediator::Vungle:
            EXPECT_TRUE(Is<VungleAdUnitIdData>(units));
            // Vungle has its own unit id and cooldown classes but takes the common test devices
            // class. It has no privacy object either, so callers of GetPrivacyOptions must allow
            // for null.
            EXPECT_TRUE(Is<AdTestDevicesData>(devices));
            EXPECT_TRUE(Is<VungleAdCooldownData>(cooldown));
            EXPECT_EQ(privacy, nullptr);
            break;
        default: // the Editor id 10 among them
            EXPECT_TRUE(Is<AdUnitIdData>(units)) << id;
            EXPECT_TRUE(Is<AdTestDevicesData>(devices)) << id;
            EXPECT_TRUE(Is<AdCooldownData>(cooldown)) << id;
            EXPECT_EQ(privacy, nullptr) << id;
        }
    }
    // Each call hands out a new object. Comparing unique_ptrs compares addresses, and both
    // temporaries live until the end of the statement, so the second can't reuse the address of
    // the first.
    EXPECT_NE(GameAdDataFactory::GetUnitIdData(EAdMediator::AdMob), GameAdDataFactory::GetUnitIdData(EAdMediator::AdMob));
}

TEST_F(AdConfigurationTest, EachNetworkAnswersTheUnitsOfItsBlock)
{
    Load(ALL_NETWORKS);
    struct Case {
        EAdMediator mediator;
        std::vector<std::string> rewardedInterstitialBannerAppOpenNone;
    };
    // App open and None answer an empty id for each network listed. Vungle also answers empty for
    // banners even though the document holds vu-b, and the Editor has no block to read from.
    const std::vector<Case> cases = {
        {EAdMediator::AdMob, {"am-r", "am-i", "am-b", "", ""}},
        {EAdMediator::YandexMobile, {"ym-r", "ym-i", "ym-b", "", ""}},
        {EAdMediator::Vungle, {"vu-r", "vu-i", "", "", ""}},
        {EAdMediator::Editor, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const auto units = GameAdDataFactory::GetUnitIdData(c.mediator);
        std::vector<std::string> answers;
        // The two vectors are compared by position, so the order of types here must stay that of
        // the strings in the cases.
        for (const EAdType type : {EAdType::Rewarded, EAdType::Interstitial, EAdType::Banner, EAdType::AppOpen, EAdType::None})
            answers.push_back(units->GetUnitId(type));
        EXPECT_EQ(answers, c.rewardedInterstitialBannerAppOpenNone) << static_cast<int>(c.mediator);
    }
    EXPECT_EQ(GameAdDataFactory::GetTestDevicesData(EAdMediator::AdMob)->GetTestDevices(),
              (std::vector<std::string>{"am-1", "am-2"}));
    EXPECT_EQ(GameAdDataFactory::GetTestDevicesData(EAdMediator::YandexMobile)->GetTestDevices(),
              (std::vector<std::string>{"ym-1"}));
    // The document lists vu-1, yet the common class used for Vungle answers an empty list.
    EXPECT_TRUE(GameAdDataFactory::GetTestDevicesData(EAdMediator::Vungle)->GetTestDevices().empty());
}

// With the banner field absent, that type counts as unsupported while the two types that do have
// ids stay supported. App open is refused as well, as neither network answers an id for it.
TEST_F(AdConfigurationTest, AMissingBannerIdSwitchesOffBannersOnly)
{
    Load(R"({"control":{"client":{
        "admob":{"adUnitIdRewarded":"am-r","adUnitIdInterstitial":"am-i"},
        "yandexmobile":{"adUnitIdRewarded":"ym-r","adUnitIdInterstitial":"ym-i"}}}})");
    for (const EAdMediator mediator : {EAdMediator::AdMob, EAdMediator::YandexMobile}) {
        const auto units = GameAdDataFactory::GetUnitIdData(mediator);
        EXPECT_TRUE(AdNetworkRules::IsAdTypeSupported(*units, EAdType::Rewarded));
        EXPECT_TRUE(AdNetworkRules::IsAdTypeSupported(*units, EAdType::Interstitial));
        EXPECT_FALSE(AdNetworkRules::IsAdTypeSupported(*units, EAdType::Banner));
        EXPECT_FALSE(AdNetworkRules::IsAdTypeSupported(*units, EAdType::AppOpen));
    }
}

// A cooldown above zero is used as it stands, so 15 gives 15 s. Zero and negative values fall back
// to 60 s, which keeps failed loads from being retried without a pause. The field sits beside the
// network blocks, not inside them, so each network and type must give the same delay.
TEST_F(AdConfigurationTest, TheRetryDelayIsTheConfiguredCooldownOrSixtySeconds)
{
    struct Case {
        const char* document;
        float delay;
    };
    const std::vector<Case> cases = {
        {R"({"control":{"client":{"loadAdFailedCooldown":15}}})", 15.0f},
        {R"({"control":{"client":{"loadAdFailedCooldown":0}}})", 60.0f},
        {R"({"control":{"client":{"loadAdFailedCooldown":-5}}})", 60.0f},
    };
    for (const Case& c : cases) {
        Load(c.document);
        for (const EAdMediator mediator : {EAdMediator::AdMob, EAdMediator::YandexMobile, EAdMediator::Vungle})
            for (const EAdType type : {EAdType::Rewarded, EAdType::Interstitial, EAdType::Banner}) {
                const auto cooldown = GameAdDataFactory::GetCooldownData(mediator);
                EXPECT_EQ(AdNetworkRules::LoadFailedRetryDelay(*cooldown, type), c.delay) << c.document;
            }
    }
    // The bases of any other network: 0, so the advert object's 60 s.
    EXPECT_EQ(GameAdDataFactory::GetCooldownData(EAdMediator::Editor)->GetLoadFailedCooldown(EAdType::Rewarded), 0.0f);
}

TEST_F(AdConfigurationTest, WithoutTheirBlocksTheConfigurationsAnswerEmpty)
{
    // The null entry has to stay first: the loop skips Load for it, and further down the list it
    // would be tested against the document of the previous entry. The others go one level deeper
    // each time, from no client to network blocks without fields.
    const std::vector<const char*> documents = {
        nullptr, // no control library at all
        R"({"control":{}})",
        R"({"control":{"client":{}}})",
        R"({"control":{"client":{"admob":{},"yandexmobile":{},"vungle":{}}}})",
    };
    for (const char* document : documents) {
        if (document)
            Load(document);
        const std::string name = document ? document : "no library";
        for (const EAdMediator mediator : {EAdMediator::AdMob, EAdMediator::YandexMobile, EAdMediator::Vungle}) {
            for (const EAdType type : {EAdType::Rewarded, EAdType::Interstitial, EAdType::Banner})
                EXPECT_EQ(GameAdDataFactory::GetUnitIdData(mediator)->GetUnitId(type), "") << name;
            EXPECT_TRUE(GameAdDataFactory::GetTestDevicesData(mediator)->GetTestDevices().empty()) << name;
            EXPECT_EQ(GameAdDataFactory::GetCooldownData(mediator)->GetLoadFailedCooldown(EAdType::Rewarded), 0.0f)
                << name;
        }
    }
}

// The objects are created under the first document and asked again under the second, so one that
// copied its values on creation would fail here.
TEST_F(AdConfigurationTest, ObjectsHandedOutSeeALibraryChange)
{
    Load(ALL_NETWORKS);
    const auto units = GameAdDataFactory::GetUnitIdData(EAdMediator::AdMob);
    const auto devices = GameAdDataFactory::GetTestDevicesData(EAdMediator::YandexMobile);
    const auto cooldown = GameAdDataFactory::GetCooldownData(EAdMediator::AdMob);
    ASSERT_EQ(units->GetUnitId(EAdType::Rewarded), "am-r");

    Load(R"({"control":{"client":{"loadAdFailedCooldown":30,
        "admob":{"adUnitIdRewarded":"am-r2"},"yandexmobile":{"testDevices":["ym-2","ym-3"]}}}})");

    EXPECT_EQ(units->GetUnitId(EAdType::Rewarded), "am-r2");
    // The new block has no banner id and the old am-b must not linger: loading replaces the
    // earlier document instead of merging into it.
    EXPECT_EQ(units->GetUnitId(EAdType::Banner), "");
    EXPECT_EQ(devices->GetTestDevices(), (std::vector<std::string>{"ym-2", "ym-3"}));
    EXPECT_EQ(cooldown->GetLoadFailedCooldown(EAdType::Banner), 30.0f);
}

// A refusal is passed on just like a grant, and the order of the calls is part of the check. Most
// adapters take the flag as a bool, but InMobi gets texts: "true" and "1" for consent, "false" and
// "0" for refusal.
TEST(AdPrivacyOptionsTest, ConsentReachesEveryAdapterInOrder)
{
    struct Case {
        bool consent;
        std::vector<std::string> adMob;
        std::string yandex;
    };
    const std::vector<Case> cases = {
        {false,
         {"AppLovin.SetHasUserConsent(false)", "IronSource.SetConsent(false)", R"(MetaData.Set("gdpr.consent", false))",
          R"(LiftoffMonetize.SetGDPRStatus(false, "v1.0.0"))",
          R"(InMobi.UpdateGDPRConsent({"gdpr_consent_available":"false","gdpr":"0"}))"},
         "YandexMobileAds.SetUserConsent(false)"},
        {true,
         {"AppLovin.SetHasUserConsent(true)", "IronSource.SetConsent(true)", R"(MetaData.Set("gdpr.consent", true))",
          R"(LiftoffMonetize.SetGDPRStatus(true, "v1.0.0"))",
          R"(InMobi.UpdateGDPRConsent({"gdpr_consent_available":"true","gdpr":"1"}))"},
         "YandexMobileAds.SetUserConsent(true)"},
    };
    for (const Case& c : cases) {
        const auto adMob = GameAdDataFactory::GetPrivacyOptions(EAdMediator::AdMob);
        adMob->SetUserConsent(c.consent);
        // Casting to a reference throws std::bad_cast if the factory put in another class, so the
        // test fails there instead of reading through a null pointer.
        const auto& adapters
            = dynamic_cast<RecordedAdMobMediationConsent&>(dynamic_cast<AdMobPrivacyOptions&>(*adMob).Adapters());
        EXPECT_EQ(adapters.Calls(), c.adMob);

        const auto yandex = GameAdDataFactory::GetPrivacyOptions(EAdMediator::YandexMobile);
        yandex->SetUserConsent(c.consent);
        const auto& sdk
            = dynamic_cast<RecordedYandexMobileAdsConsent&>(dynamic_cast<YandexMobilePrivacyOptions&>(*yandex).Sdk());
        EXPECT_EQ(sdk.Calls(), std::vector<std::string>{c.yandex});
    }
}

// The online field sets the answer to a direct question, while status events are raised by hand,
// so a test can move the two independently.
class SwitchableOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

TEST(GameAdHelpersTest, TheNetworkCheckerFollowsTheGameCheckerUntilDisposed)
{
    {
        // No online service has been created in this test yet, so the checker reports no
        // connection. The inner scope destroys it before the service appears.
        GameAdNetworkChecker withoutChecker;
        EXPECT_FALSE(withoutChecker.IsConnectionAvailable());
    }
    // The checker isn't handed this service; constructing it is enough for the checker to find it.
    // Being declared first, it is also destroyed last, after the checker and the subscription.
    SwitchableOnline online;
    GameAdNetworkChecker checker;
    std::vector<bool> changes;
    auto subscription = checker.OnOnlineStatusChange().Subscribe([&changes](bool isOnline) { changes.push_back(isOnline); });

    EXPECT_TRUE(checker.IsConnectionAvailable());
    online.online = false;
    EXPECT_FALSE(checker.IsConnectionAvailable());
    online.OnStatusChanged().Raise(false);
    online.OnStatusChanged().Raise(true);
    // Dispose cuts the forwarding, so of the three raised events only the first two, false and
    // true, end up in the list.
    checker.Dispose();
    online.OnStatusChanged().Raise(false);

    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// The log is searched for the texts rather than compared whole, so lines written elsewhere and any
// prefix don't matter.
TEST(GameAdHelpersTest, TheLogHandlerWritesToTheApplicationLog)
{
    GameAdLogHandler log;
    log.LogInfo("ad info line");
    log.LogWarning("ad warning line");
    EXPECT_NE(Norvellan::Core::Syslog::AppLog().find("ad info line"), std::string::npos);
    EXPECT_NE(Norvellan::Core::Syslog::AppLog().find("ad warning line"), std::string::npos);
}

// Never finishes by itself: each resume counts one frame and yields, so the count grows until the
// handler stops the routine. The counter is held by pointer and must outlive it.
Engine::Routine AdCountFrames(int* frames)
{
    for (;;) {
        ++*frames;
        co_yield Engine::Wait::NextFrame();
    }
}

class GameAdCoroutineHandlerTest : public TestSupport::JugglerFixture {};

TEST_F(GameAdCoroutineHandlerTest, RunsRoutinesOnTheFrameDriverUntilStopped)
{
    GameAdCoroutineHandler handler;
    int frames = 0;
    const Engine::RoutineHandle handle = handler.StartCoroutine(AdCountFrames(&frames));
    ASSERT_TRUE(handle);
    app->StepFrames(3, 0.02f);
    // The lower bound leaves room for a first step taken inside StartCoroutine. The exact count
    // becomes the baseline, which three more frames after StopCoroutine must not change.
    const int running = frames;
    EXPECT_GE(running, 3);

    handler.StopCoroutine(handle);
    app->StepFrames(3, 0.02f);

    EXPECT_EQ(frames, running);
}

} // namespace

} // namespace AdConfigurationTests
