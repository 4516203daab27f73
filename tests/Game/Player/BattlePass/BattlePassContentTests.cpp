#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/ContentHostFixture.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace BattlePassContentTests {

namespace {

using namespace Norvellan;
using Fault = QmTest::TestServer::EStaticFault;

// The shipped library whose first regular pass draws on two packages of the
// loopback static host, the player's battle passes on 10 January 2027.
class BattlePassContentTest : public TestSupport::ShippedContentHostOn<TestSupport::PlayerWorld> {
protected:
    static constexpr const char* UI = "bundles/battlepass/ui";
    static constexpr const char* ART = "bundles/battlepass/art";

    void SetUp() override
    {
        ShippedContentHostOn::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto& [id, binary] : {std::pair{8801, UI}, std::pair{8802, ART}}) {
            const std::string bytes = PutPackage(binary, "battlepass" + std::to_string(id));
            crcs[id] = TestSupport::PackageRecord(id, binary, bytes).crc;
            document["bundle"].push_back({{"id", id}, {"title", "battlepass-" + std::to_string(id)},
                                          {"file", {{"version", 1}, {"binary", binary}, {"size", bytes.size()}}}});
        }
        for (auto& item : document["battlepass"])
            if (item["id"] == 1) {
                item["uiBundle"] = 8801;
                item["artBundle"] = 8802;
            }
        SetLibrary();
        for (const auto& [id, crc] : crcs)
            Core::BundleLibrary::Instance()->GetItem(id)->crc = crc;
        passes().ServerTimeSource = [] { return 1799582400; };
    }
    void TearDown() override
    {
        if (player && player->BattlePassController)
            passes().Clear();
        ShippedContentHostOn::TearDown();
    }
    Game::BattlePassController& passes() { return *player->BattlePassController; }
    // The passes built again from the current library, as a reload of the save does.
    void Reload()
    {
        passes().Clear();
        passes().ReloadData(player->GetData());
        passes().Init();
    }
    // One tick of the controller, on frames of game time.
    void Tick()
    {
        for (int frame = 0; frame <= Game::BattlePassController::UPDATE_SKIP_FRAME_COUNT; ++frame)
            app->StepFrame(0.02f);
    }
    int Fetches(const std::string& binary) const
    {
        const auto requests = server->StaticRequests();
        return static_cast<int>(std::count(requests.begin(), requests.end(), "quillmere/" + binary));
    }
    Game::BattlePassState Regular() const
    {
        const Game::BattlePass* pass = player->BattlePassController->RegularBattlePass();
        return pass ? pass->State() : Game::BattlePassState::Empty;
    }

    std::map<int, std::uint32_t> crcs;
};

TEST_F(BattlePassContentTest, ThePassesPackagesComeFromTheStaticHostAndAFailedOneIsAskedAgainLater)
{
    SetFault(ART, Fault::NotFound);
    Reload();
    Tick();
    ASSERT_TRUE(PumpFramesUntil([this] { return Fetches(ART) >= 2; }));
    Tick();
    ASSERT_NE(passes().RegularBattlePass(), nullptr);
    EXPECT_EQ(Regular(), Game::BattlePassState::WaitingForActivation) << "its art failed: it waits";
    const Game::BattlePassSaveData::Record& record = player->GetData()->battlePass.regularBattlePass;
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, 1);
    const std::int32_t startStamp = record->startStamp;
    EXPECT_EQ(passes().RegularBattlePass()->ArtBundleFactory(), nullptr);

    // The host serves it again: a later tick loads the set afresh, and the
    // record the pass started with stays.
    SetFault(ART, Fault::None);
    Tick();
    ASSERT_TRUE(PumpFramesUntil([this] { return Regular() == Game::BattlePassState::Active; }));
    EXPECT_GE(Fetches(ART), 3);
    EXPECT_EQ(Fetches(UI), 1) << "the loaded package is kept by the assets controller";
    EXPECT_EQ(record->startStamp, startStamp);
    EXPECT_NE(passes().RegularBattlePass()->ArtBundleFactory(), nullptr);
    EXPECT_NE(passes().RegularBattlePass()->UiBundleFactory(), nullptr);
}

// A restart keeping the player holds it, then loads the library again long
// before the player's next set-up: a pass ticking meanwhile would read the
// freed records.
TEST_F(BattlePassContentTest, AHeldPlayersPassesWaitForTheSetUpOverTheReloadedLibrary)
{
    Reload();
    Tick();
    ASSERT_TRUE(PumpFramesUntil([this] { return Regular() == Game::BattlePassState::Active; }));

    player->HoldTillNextFinalization();
    SetLibrary();
    Tick();
    Tick();

    Reload();
    Tick();
    ASSERT_NE(passes().RegularBattlePass(), nullptr);
    EXPECT_EQ(passes().RegularBattlePass()->LibItem(), Game::BattlePassLibrary::Instance()->GetItem(1));
}

} // namespace

} // namespace BattlePassContentTests
