/*
 * Runs the offers manager over the shipped library while a loopback host serves the offers'
 * content packages. The fixture publishes one package, points the library's bundle entry at it and
 * freezes the offers' clocks, so the time left has one exact value. A test changes the library or
 * the host's answers, restarts the offers with Reload and then steps the application's frames,
 * because the offers look at their packages on a tick. Offers may hold their slots before their
 * content arrives; readiness to show is a separate question.
 */
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/ContentHostFixture.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace SpecialOffersContentTests {

namespace {

using namespace Norvellan;
using Game::BankType;
using Game::BaseSpecialOfferController;
using Fault = QmTest::TestServer::EStaticFault;

// The shipped library whose offers' package is a file of the loopback static
// host, the offers on the server's clock of 10 January 2027.
class SpecialOffersContentTest : public TestSupport::ShippedContentHostOn<TestSupport::PlayerWorld> {
protected:
    static constexpr const char* PACKAGE = "bundles/offers/conversion";
    static constexpr int PACKAGE_ID = 830;

    void SetUp() override
    {
        ShippedContentHostOn::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so it has to be
        // asked for here before its results are used.
        if (HasFatalFailure())
            return;
        const std::string bytes = PutPackage(PACKAGE, "offers830");
        // The bundle entry must carry the real byte size of the package just published, and it has
        // to be patched before SetLibrary hands the document to the library.
        for (auto& bundle : document["bundle"])
            if (bundle["id"] == PACKAGE_ID)
                bundle["file"] = {{"version", 1}, {"binary", PACKAGE}, {"size", bytes.size()}};
        SetLibrary();
        // The checksum is set on the loaded item, after SetLibrary, since that call is what puts
        // the patched document's items in place.
        Core::BundleLibrary::Instance()->GetItem(PACKAGE_ID)->crc = TestSupport::PackageRecord(PACKAGE_ID, PACKAGE, bytes).crc;
        BaseSpecialOfferController::Env().serverSeconds = [] { return 1799582400; };
        BaseSpecialOfferController::Env().timeStamp = [] { return 1799582400; };
        BaseSpecialOfferController::Env().connection = [] { return true; };
    }
    void TearDown() override
    {
        // SetUp can stop before there is a player, hence the test for null. The offers are cleared
        // while the hooks in Env are still set.
        if (player && player->SpecialOffers)
            player->SpecialOffers->Clear();
        // Env is shared by the controllers of the whole process, so its hooks are reset or the
        // next test would run on this frozen clock.
        BaseSpecialOfferController::Env() = {};
        ShippedContentHostOn::TearDown();
    }
    Game::SpecialOffersController& offers() { return *player->SpecialOffers; }
    void Reload()
    {
        offers().Clear();
        offers().ReloadData(player->GetData());
        offers().Init();
    }
    void Tick()
    {
        // The upper bound is included: one frame more than the skip count, enough for one tick to
        // fall inside the loop.
        for (int frame = 0; frame <= Game::SpecialOffersController::UPDATE_SKIP_FRAME_COUNT; ++frame)
            app->StepFrame(0.02f);
    }
    int Fetches() const
    {
        // The host lists requests by full path, so the folder the package is published under is
        // part of the comparison.
        const auto requests = server->StaticRequests();
        return static_cast<int>(std::count(requests.begin(), requests.end(), std::string("quillmere/") + PACKAGE));
    }
};

TEST_F(SpecialOffersContentTest, TheShippedOffersTakeTheSlotsAndAFailedPackageIsAskedAgainNextTick)
{
    // The host refuses the package from the start, yet both offers must take their slots:
    // activation does not wait for content.
    SetFault(PACKAGE, Fault::NotFound);
    Reload();
    EXPECT_EQ(offers().activeOfferTypes(), (std::vector<BankType>{BankType::Conversion, BankType::KeysBeginners}));
    ASSERT_EQ(offers().GetOffer(BankType::Conversion)->CurrentMainBankItem()->id, 6001);
    BaseSpecialOfferController* keys = offers().GetOffer(BankType::KeysBeginners);
    ASSERT_TRUE(PumpFramesUntil([this] { return Fetches() >= 2; }));
    Tick();
    EXPECT_FALSE(keys->IsReadyToShow(-1)) << "its package failed";
    // The number of requests so far is the baseline. A larger number after the host recovers
    // proves a new request rather than a late answer to an old one.
    const int failed = Fetches();

    SetFault(PACKAGE, Fault::None);
    Tick();
    // A whole tick after each reply: readiness is only looked at on a tick.
    ASSERT_TRUE(PumpFramesUntil([keys] { return keys->IsReadyToShow(-1); },
                                Game::SpecialOffersController::UPDATE_SKIP_FRAME_COUNT + 1));
    EXPECT_GT(Fetches(), failed) << "the next tick asked again";
    // The clock stands still, so the whole day, 86400 seconds, is left however many frames were
    // pumped. The argument -1 makes the offer use its own clock.
    EXPECT_EQ(keys->GetLeftTime(-1), 86400);
}

#ifdef QM_HOSTED_PACKAGES_DIR
// The shipped offers beyond the first two, each from its package of the
// static host: with the earlier offers left out they take the two slots, and
// later ticks neither end nor start them again.
TEST_F(SpecialOffersContentTest, TheLaterShippedOffersActivateOnceWithTheirHostedPackages)
{
    ASSERT_GT(server->PutHostedPackages(QM_HOSTED_PACKAGES_DIR, "quillmere"), 0u);
    struct Case {
        // Here `without` lists the bank types taken out of the library; the three lists after it
        // run in parallel, one entry per expected slot.
        const char* name;
        std::vector<int> without;
        std::vector<BankType> active;
        std::vector<int> mainIds;
        std::vector<std::int32_t> leftTimes;
    };
    const Case cases[] = {
        {"the doggy bank and the picture pair", {6, 27}, {BankType::DoggyBank, BankType::WithImage}, {3, 901},
         {604800, 172800}},
        {"the cascade and the subscription", {6, 27, 7, 9}, {BankType::Cascade, BankType::SubscriptionDisposable},
         {2201, 2001}, {172800, 172800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed again for each case, because the erase below alters it. This local document hides
        // the fixture's member of the same name.
        nlohmann::json document = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(QM_SOURCE_DIR) / "content/library/src/Library_en.json"));
        auto& bank = document["bank"];
        bank.erase(std::remove_if(bank.begin(), bank.end(),
                                  [&c](const nlohmann::json& item) {
                                      return std::find(c.without.begin(), c.without.end(), item["type"].get<int>())
                                             != c.without.end();
                                  }),
                   bank.end());
        library->SetData(Game::LibrariesData::FromJson(document.dump()), false, "", Game::LibrarySource::Server, true);
        // The records and slot cooldowns of the previous case are dropped, or they could keep the
        // next offers out of the slots.
        player->GetData()->specialOfferData = {};
        player->GetData()->CooldownSlotsData = {};
        Reload();
        ASSERT_EQ(offers().activeOfferTypes(), c.active);
        for (std::size_t i = 0; i < c.active.size(); ++i) {
            BaseSpecialOfferController* offer = offers().GetOffer(c.active[i]);
            ASSERT_NE(offer->CurrentMainBankItem(), nullptr);
            EXPECT_EQ(offer->CurrentMainBankItem()->id, c.mainIds[i]);
            EXPECT_EQ(offer->GetLeftTime(-1), c.leftTimes[i]);
            EXPECT_TRUE(PumpFramesUntil([offer] { return offer->Factory() != nullptr; }))
                << "package " << offer->CurrentMainBankItem()->bundle;
        }
        // Applies to the first case. In the second the doggy bank is not in the library, so there
        // is no active offer of that type to check.
        if (const auto* doggyBank = dynamic_cast<const Game::DoggyBankSpecialOfferController*>(
                offers().GetOffer(BankType::DoggyBank));
            doggyBank && doggyBank->IsActive(-1)) {
            const Game::BankLibItem* jar = doggyBank->CurrentMainBankItem();
            EXPECT_EQ(jar->minCurrency, 100);
            EXPECT_EQ(jar->maxCurrency, 1000);
        }
        // The count of activation lines is taken before five idle ticks and must be the same after
        // them; comparing the types alone would miss an offer that ended and started again.
        const int activations = log.Count(Engine::LogType::Log, "activates with bank item");
        for (int tick = 0; tick < 5; ++tick)
            Tick();
        EXPECT_EQ(offers().activeOfferTypes(), c.active);
        EXPECT_EQ(log.Count(Engine::LogType::Log, "activates with bank item"), activations);
        EXPECT_FALSE(log.Mentions("bundle is null"));
    }
}
#endif

} // namespace

} // namespace SpecialOffersContentTests
