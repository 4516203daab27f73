/*
 * Drives the check that fetches missing packages and the cleanup that removes cached ones, against
 * a test server whose faults decide how a transfer ends. Check hands a list to the helper and
 * collects the reported outcomes in order, while the tests watch the welcome screen, the download
 * events, the server's requests and the cache. The cleanup test runs a check first, so it works on
 * files the helper itself fetched. Outcomes gather in one vector of the fixture, so a test that
 * checks more than once must clear it or expect the accumulated list.
 */
#include "Game/Assets/LocalBundlesHelper.h"

#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Support/LibrarySwitchWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace LocalBundlesHelperTests {

namespace {

using Norvellan::Core::BundleLibItem;
using Norvellan::Game::LibrariesData;
using Norvellan::Game::LocalBundlesHelper;
using Fault = QmTest::TestServer::EStaticFault;

// The progress text counts in these units: 5 * MIB out of 8 * MIB reads "5.0 MB / 8.0 MB".
constexpr std::size_t MIB = 1024 * 1024;

class LocalBundlesHelperTests : public TestSupport::LibrarySwitchWorld {
protected:
    void SetUp() override
    {
        LibrarySwitchWorld::SetUp();
        StartSession(InitReply());
    }

    // Runs the check; the outcomes it reported, in order.
    void Check(std::vector<BundleLibItem>& bundles)
    {
        // The list holds pointers into the caller's vector, so that vector must be neither resized
        // nor destroyed while they are in use. Iterating by reference matters for the same reason:
        // a copy would give the address of a loop local.
        std::vector<BundleLibItem*> list;
        for (BundleLibItem& bundle : bundles)
            list.push_back(&bundle);
        // Appending, rather than setting a flag, makes a second report of the same check visible
        // as an extra element.
        LocalBundlesHelper::CheckAndUpdateLocalBundles(list, [this](bool success) { outcomes.push_back(success); });
    }

    // Empty when the screen has no provider, as after the special mode has ended. It reads through
    // welcome, so it must not be called once a test has reset that.
    std::optional<std::string> ShownText() const
    {
        auto* provider = welcome->ProgressProvider();
        return provider ? provider->GetCurrentProgressTextForWelcomeScreen(provider->GetCurrentProgressForWelcomeScreen())
                        : std::nullopt;
    }
    const std::vector<Norvellan::Game::DownloadsBundlesData>& Events() const
    {
        return player->Hooks().downloadsBundlesEvents;
    }

    std::vector<bool> outcomes;
};

TEST_F(LocalBundlesHelperTests, TheCounterAdvancesByEachFinishedPackagesShareOfTheBytes)
{
    // Transfers run one after another: the held ones come after the 5 MiB one.
    std::vector<BundleLibItem> bundles = {Serve(15, "start/five", SizedPackage("five", 5 * MIB)),
                                          Serve(11, "start/one", SizedPackage("one", 1 * MIB)),
                                          Serve(12, "start/two", SizedPackage("two", 2 * MIB))};
    // Holding these two freezes the state after the first package, so the value in between can be
    // read without a race.
    server->SetStaticFault("start/one", Fault::Slow);
    server->SetStaticFault("start/two", Fault::Slow);
    Check(bundles);

    // Nothing has been pumped yet: the special mode and the zero counter have to be in place when
    // the call returns.
    ASSERT_TRUE(welcome->SpecialProgressMode());
    EXPECT_EQ(ShownText(), "0.0 MB / 8.0 MB");
    EXPECT_EQ(welcome->progressbar.Text(), "0.0 MB / 8.0 MB");

    ASSERT_TRUE(PumpUntil([&] { return Events().size() == 1; }));
    // 5 of 8 MiB are in, and 5 / 8 = 0.625. The share goes by bytes; a count of packages would
    // give a third.
    EXPECT_FLOAT_EQ(welcome->ProgressProvider()->GetCurrentProgressForWelcomeScreen(), 0.625f);
    EXPECT_EQ(ShownText(), "5.0 MB / 8.0 MB");
    EXPECT_TRUE(InCache(bundles[0]));

    // The end waits for the bar to finish filling.
    welcome->progressbar.BeginFillAnimation();
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpUntil([&] { return Events().size() == 3; }));
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(welcome->SpecialProgressMode());
    welcome->progressbar.CompleteFillAnimation();
    // Completing the animation reports within the call, with no frame stepped in between.
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(welcome->SpecialProgressMode());
    EXPECT_EQ(welcome->ProgressProvider(), nullptr);

    for (const auto& event : Events()) {
        EXPECT_EQ(event.type, "start");
        EXPECT_EQ(event.status, "complete");
        EXPECT_EQ(event.name, "DOWNLOADS_BUNDLES_DATA");
        EXPECT_EQ(event.channel, 1);
        EXPECT_EQ(event.static_root, controller->GetFullStaticUrl());
    }
    EXPECT_EQ(Events()[0].bundle_id, 15);
    EXPECT_EQ(Events()[0].bundle_size, 5 * MIB);
    EXPECT_TRUE(log.Mentions("Download complete: uri=start/five, bundle id=15"));
}

TEST_F(LocalBundlesHelperTests, TheFirstFailedDownloadAbortsTheOthersAndReportsOnce)
{
    std::vector<BundleLibItem> bundles = {Serve(21, "start/a", SizedPackage("a", 4096)),
                                          Serve(22, "start/b", SizedPackage("b", 4096)),
                                          Serve(23, "start/c", SizedPackage("c", 4096))};
    // Transfers run one after another: the first is done, the third is held
    // when the second fails.
    server->SetStaticFault("start/b", Fault::NotFound);
    server->SetStaticFault("start/c", Fault::Slow);
    Check(bundles);

    ASSERT_TRUE(PumpUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(welcome->SpecialProgressMode());
    // The held transfers were aborted, not left running.
    EXPECT_EQ(Norvellan::Core::WebAssetBundleLoadingManager::ActiveProcessCount(), 0);
    // Two events for three packages: one for the finished a, one for the failed b, and none for
    // the aborted c.
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1].bundle_id, 22);
    EXPECT_EQ(Events()[1].status, "failed");
    EXPECT_TRUE(log.Mentions("Download error="));
    EXPECT_TRUE(log.Mentions("uri=start/b, bundle id=22"));

    // Releasing the held answer and stepping a frame gives a late result its chance to report; the
    // count must stay at one.
    server->ReleaseDelayed();
    app->StepFrame(0.0f);
    EXPECT_EQ(outcomes.size(), 1u);
    // What arrived before the failure stays.
    EXPECT_TRUE(InCache(bundles[0]));
    EXPECT_FALSE(InCache(bundles[2]));
}

TEST_F(LocalBundlesHelperTests, NothingToFetchOrNoNetworkAnswersAtOnceAndLeavesTheScreenAlone)
{
    // One package of the shipped list, one fetched by an earlier check.
    BundleLibItem shipped = library->CurrentData()->bundle.front();
    std::vector<BundleLibItem> cached = {Serve(31, "start/cached", SizedPackage("cached", 4096))};
    // This first check puts the package in the cache and makes the single request counted at the
    // end of the test.
    Check(cached);
    ASSERT_TRUE(PumpUntil([&] { return !outcomes.empty(); }));
    outcomes.clear();
    // A recognisable bar state, 0.3 with its own text, shows later whether one of the checks
    // touched the screen.
    welcome->progressbar.Show(0.3f, "loading");

    std::vector<BundleLibItem> present = {shipped, cached[0]};
    std::vector<BundleLibItem> none;
    // No frame is pumped before the outcomes are compared, so both answers must come within the
    // calls.
    Check(present);
    Check(none);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));

    reachable->store(false);
    // The probe follows the store, since one made before it would still find the network
    // reachable.
    online->ProbeNow();
    std::vector<BundleLibItem> missing = {Serve(32, "start/missing", SizedPackage("missing", 4096))};
    Check(missing);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true, false}));

    EXPECT_FALSE(welcome->SpecialProgressMode());
    EXPECT_FLOAT_EQ(welcome->progressbar.Progress(), 0.3f);
    EXPECT_EQ(welcome->progressbar.Text(), "loading");
    EXPECT_EQ(server->StaticRequests().size(), 1u);
}

TEST_F(LocalBundlesHelperTests, AResultArrivingWhileTheApplicationClosesIsDropped)
{
    std::vector<BundleLibItem> bundles = {Serve(41, "start/late", SizedPackage("late", 4096))};
    server->SetStaticFault("start/late", Fault::Slow);
    Check(bundles);
    // The request must have reached the server before the screen goes, or no transfer would be in
    // flight when it does.
    ASSERT_TRUE(server->WaitForStaticRequests(1));
    welcome.reset();
    server->ReleaseDelayed();
    // The download still finishes and lands in the cache. What is dropped is the outcome and the
    // event, not the file.
    ASSERT_TRUE(PumpUntil([&] { return InCache(bundles[0]); }));
    app->StepFrame(0.0f);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Events().empty());
}

TEST_F(LocalBundlesHelperTests, CleanupDropsOnlyWhatTheOtherDocumentDoesNotShare)
{
    auto packaged = [this](int id, const std::string& binary, const std::string& crc) {
        // The part after the slash names the content, so "lib/same" gives "same". The crc is then
        // replaced by a short label that the documents below can vary.
        BundleLibItem item = Serve(id, binary, SizedPackage(binary.substr(binary.find('/') + 1), 4096));
        item.file.crc = crc;
        return item;
    };
    // Fetch four packages, then describe two documents over them.
    std::vector<BundleLibItem> all = {packaged(51, "lib/same", "a1"), packaged(52, "lib/changed", "b1"),
                                      packaged(53, "lib/gone", "c1"), packaged(54, "lib/renamed", "d1")};
    Check(all);
    ASSERT_TRUE(PumpUntil([&] { return !outcomes.empty(); }));
    ASSERT_EQ(outcomes, std::vector<bool>{true});

    LibrariesData previous, accepted;
    previous.bundle = {all[0], all[1], all[2], all[3]};
    // Package 53 is left out, so index 2 of the accepted list is package 54.
    accepted.bundle = {all[0], all[1], all[3]};
    accepted.bundle[1].file.crc = "B1"; // 52: another crc under the same file name
    accepted.bundle[2].file.crc = "d2"; // 54: another crc, and another file
    accepted.bundle[2].file.binary = "lib/renamed-2";

    // Rejecting a document that equals the current one drops nothing.
    LocalBundlesHelper::CleanupAfterReject(*library->CurrentData());
    for (const BundleLibItem& bundle : all)
        EXPECT_TRUE(InCache(bundle)) << bundle.id;

    // 51 is equal in both documents and 52 keeps its file name, so both stay. 53 is no longer
    // listed and 54 names another file, so their old copies go.
    LocalBundlesHelper::CleanupAfterAccept(previous, accepted);
    EXPECT_TRUE(InCache(all[0]));
    EXPECT_TRUE(InCache(all[1])); // the accepted document's copy
    EXPECT_FALSE(InCache(all[2]));
    EXPECT_FALSE(InCache(all[3]));

    // With manual deletion on, folders the accepted document does not name go as well.
    LibrariesData narrower;
    narrower.bundle = {all[0]};
    library->CurrentData()->control.client.bundlesManualDeleteEnabled = true;
    // Read back through the control library first, so a failure below cannot come from a setting
    // that did not arrive.
    ASSERT_TRUE(Norvellan::Game::ControlLibrary::Instance()->Client()->bundlesManualDeleteEnabled);
    // The same document is passed on both sides, so comparing the two would drop nothing; 52 goes
    // because the cached folders are held against the accepted list.
    LocalBundlesHelper::CleanupAfterAccept(narrower, narrower);
    EXPECT_TRUE(InCache(all[0]));
    EXPECT_FALSE(InCache(all[1]));
}

} // namespace

} // namespace LocalBundlesHelperTests
