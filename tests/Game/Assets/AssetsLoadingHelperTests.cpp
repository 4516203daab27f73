/*
 * Drives AssetsLoadingHelper and BundleData without real assets by scripting when each package
 * finishes or fails. A helper gets a list of item pointers and a pair of functions from Packages:
 * one looks a factory up by item id and logs the request, the other logs the names of destroyed
 * factories. Each test calls LoadAssets, then triggers Finish or Fail on the scripted packages by
 * hand and compares the recorded callbacks, the state and the logs. Nothing runs in the
 * background, so the order of calls in a test is the order of events.
 */
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Library/BundleData.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "Support/EmptyAssetFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace AssetsLoadingHelperTests {

namespace {

using Norvellan::Core::BundleLibItem;
using Norvellan::Core::IAssetFactory;
using Norvellan::Game::AssetLoadingDataState;
using Norvellan::Game::AssetManagerState;
using Norvellan::Game::AssetsLoadingHelper;
using Norvellan::Game::BundleData;

// A package whose preload ends when the test says so.
class ScriptedPackage final : public TestSupport::EmptyAssetFactory {
public:
    explicit ScriptedPackage(std::string name, bool readyAtOnce = false) : _readyAtOnce(readyAtOnce)
    {
        _name = std::move(name);
    }
    // The callback is moved out of the field before it runs, so a second Finish does nothing, even
    // one made from inside the callback. Done and error are held separately: after Finish, Fail
    // can still deliver an error handler that was registered.
    void Finish()
    {
        if (auto done = std::exchange(_onDone, nullptr))
            done();
    }
    void Fail()
    {
        if (auto error = std::exchange(_onError, nullptr))
            error();
    }
    bool Started() const { return _started; }

    void HandleOnBundleError(std::function<void()> onError) override { _onError = std::move(onError); }
    void PreloadAllAssets(std::function<void()> onDone) override
    {
        _started = true;
        // Stored before the check below because Finish takes the callback from this field; the
        // other way round, an instantly ready package would never report.
        _onDone = std::move(onDone);
        if (_readyAtOnce)
            Finish();
    }

private:
    bool _readyAtOnce;
    bool _started = false;
    std::function<void()> _onDone;
    std::function<void()> _onError;
};

BundleLibItem Item(int id)
{
    BundleLibItem item;
    item.id = id;
    return item;
}

// The packages by item id, and what was asked of the source.
struct Packages {
    std::map<int, std::shared_ptr<ScriptedPackage>> byId;
    std::vector<int> asked;
    std::vector<std::string> destroyed;

    AssetsLoadingHelper::FactorySource Source()
    {
        return {
            [this](const BundleLibItem& item) -> std::shared_ptr<IAssetFactory> {
                asked.push_back(item.id);
                const auto found = byId.find(item.id);
                // An unknown id gives a null factory, which is how a test simulates a package that
                // cannot be created.
                return found == byId.end() ? nullptr : found->second;
            },
            [this](const std::shared_ptr<IAssetFactory>& factory) { destroyed.push_back(factory->Name()); },
        };
    }
};

// Keeps one entry per callback call, so comparing with a one-element vector checks both the value
// and that the call came exactly once. The callback points back at this object, which must still
// exist whenever it runs.
struct Results {
    std::vector<bool> calls;
    std::function<void(bool)> Callback()
    {
        return [this](bool success) { calls.push_back(success); };
    }
};

class AssetsLoadingHelperTest : public ::testing::Test {
protected:
    AssetsLoadingHelperTest()
    {
        // Member initializers have already run when this body starts, so ui and art exist although
        // they are declared further down.
        packages.byId[1] = ui;
        packages.byId[2] = art;
    }

    // Helpers are given the addresses of these items, so they live in the fixture, which outlasts
    // the loaders local to a test.
    BundleLibItem uiItem = Item(1);
    BundleLibItem artItem = Item(2);
    std::shared_ptr<ScriptedPackage> ui = std::make_shared<ScriptedPackage>("ui");
    std::shared_ptr<ScriptedPackage> art = std::make_shared<ScriptedPackage>("art");
    Packages packages;
};

TEST_F(AssetsLoadingHelperTest, TwoWaitersGetOneResultAndLaterCallersGetItAtOnce)
{
    struct Case {
        const char* name;
        bool artFails;
    };
    // Fresh packages are needed for each case, since the callbacks and started flag of the
    // previous round would carry over. The map must be refilled too: it holds its own pointers to
    // the old packages.
    for (const Case c : {Case{"both ready", false}, Case{"art fails", true}}) {
        SCOPED_TRACE(c.name);
        ui = std::make_shared<ScriptedPackage>("ui");
        art = std::make_shared<ScriptedPackage>("art");
        packages.byId = {{1, ui}, {2, art}};
        AssetsLoadingHelper loader({&uiItem, nullptr, &artItem}, packages.Source());
        Results first;
        Results second;
        loader.LoadAssets(first.Callback());
        loader.LoadAssets(second.Callback());
        // A null callback is accepted while loading is under way and adds no waiter.
        loader.LoadAssets(nullptr);
        EXPECT_EQ(loader.State(), AssetManagerState::Loading);
        EXPECT_TRUE(ui->Started() && art->Started());

        ui->Finish();
        // Ready while the other loads, yet nothing is handed out.
        EXPECT_EQ(loader.GetBundleFactory(&uiItem), nullptr);
        EXPECT_TRUE(first.calls.empty());
        if (c.artFails)
            art->Fail();
        else
            art->Finish();
        // A late report of the other kind changes nothing.
        art->Finish();
        art->Fail();

        const bool success = !c.artFails;
        EXPECT_EQ(first.calls, std::vector<bool>{success});
        EXPECT_EQ(second.calls, std::vector<bool>{success});
        EXPECT_EQ(loader.State(), success ? AssetManagerState::Ready : AssetManagerState::Error);
        Results late;
        loader.LoadAssets(late.Callback());
        EXPECT_EQ(late.calls, std::vector<bool>{success});
        EXPECT_EQ(loader.GetBundleFactory(&uiItem), success ? ui : nullptr);
        EXPECT_EQ(first.calls.size(), 1u);
    }
}

TEST_F(AssetsLoadingHelperTest, FactoriesAreFoundByTheSameItemObjectOnly)
{
    ui = std::make_shared<ScriptedPackage>("ui", true);
    art = std::make_shared<ScriptedPackage>("art", true);
    packages.byId = {{1, ui}, {2, art}};
    AssetsLoadingHelper loader({&uiItem, &artItem}, packages.Source());
    Results results;
    // Packages that finish inside their preload call still report once.
    loader.LoadAssets(results.Callback());
    EXPECT_EQ(results.calls, std::vector<bool>{true});
    EXPECT_EQ(loader.GetBundleFactory(&artItem), art);
    // Same id as artItem but a different address, so the lookup finds nothing: items are matched
    // by pointer, not by id.
    const BundleLibItem sameId = Item(2);
    EXPECT_EQ(loader.GetBundleFactory(&sameId), nullptr);
    EXPECT_EQ(loader.GetBundleFactory(nullptr), nullptr);
}

TEST_F(AssetsLoadingHelperTest, APackageWithoutAFactoryFailsTheSetAtOnceAndAnEmptySetSucceeds)
{
    // The fixture maps only ids 1 and 2, so asking for 9 yields a null factory.
    BundleLibItem missing = Item(9);
    AssetsLoadingHelper loader({&uiItem, &missing, &artItem}, packages.Source());
    Results results;
    loader.LoadAssets(results.Callback());
    EXPECT_EQ(results.calls, std::vector<bool>{false});
    EXPECT_EQ(loader.State(), AssetManagerState::Error);
    // The packages after it are not started; the one before still finishing calls nobody again.
    EXPECT_EQ(packages.asked, (std::vector<int>{1, 9}));
    EXPECT_FALSE(art->Started());
    ui->Finish();
    EXPECT_EQ(results.calls.size(), 1u);

    // A null entry is skipped, so this list counts as empty and loading succeeds without asking
    // the source for anything.
    AssetsLoadingHelper empty({nullptr}, packages.Source());
    Results emptyResults;
    empty.LoadAssets(emptyResults.Callback());
    EXPECT_EQ(emptyResults.calls, std::vector<bool>{true});
    EXPECT_EQ(empty.State(), AssetManagerState::Ready);
}

TEST_F(AssetsLoadingHelperTest, DisposeDestroysTheFactoriesAndRefusesLoading)
{
    AssetsLoadingHelper loader({&uiItem, &artItem}, packages.Source());
    Results results;
    loader.LoadAssets(results.Callback());
    loader.Dispose();
    EXPECT_EQ(loader.State(), AssetManagerState::Disposed);
    EXPECT_EQ(packages.destroyed, (std::vector<std::string>{"ui", "art"}));
    // Waiters are dropped; a package finishing afterwards reaches nobody.
    ui->Finish();
    art->Finish();
    EXPECT_TRUE(results.calls.empty());

    // Caught by hand to compare the message text as well as the type; the failure line is reached
    // only if nothing was thrown.
    try {
        loader.LoadAssets(nullptr);
        ADD_FAILURE() << "a disposed loader loaded";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "AssetsLoadingHelper :: is already disposed");
    }
    // A second Dispose is allowed and destroys nothing again: the log stays at two names.
    loader.Dispose();
    EXPECT_EQ(packages.destroyed.size(), 2u);
}

TEST_F(AssetsLoadingHelperTest, ClearForgetsPackagesAndWaitersButKeepsFactories)
{
    AssetsLoadingHelper loader({&uiItem, &artItem}, packages.Source());
    Results results;
    loader.LoadAssets(results.Callback());
    loader.Clear();
    EXPECT_EQ(loader.State(), AssetManagerState::Empty);
    ui->Finish();
    art->Finish();
    EXPECT_TRUE(results.calls.empty());
    EXPECT_TRUE(packages.destroyed.empty());
    // A cleared loader has no packages left: loading again succeeds at once.
    loader.LoadAssets(results.Callback());
    // The same Results object serves both loads, so a single true also shows that the waiter from
    // before Clear was never called.
    EXPECT_EQ(results.calls, std::vector<bool>{true});
}

TEST(BundleDataTest, PreloadingRaisesTheEventAndClearDropsItsHandlers)
{
    const BundleLibItem item = Item(5);
    BundleData bundle(&item);
    int raised = 0;
    bundle.OnBundlePreloadDone.Add([&raised] { ++raised; });
    bundle.BundleLoading = true;
    bundle.OnBundlePreloaded();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(bundle.BundleLoading);
    EXPECT_TRUE(bundle.BundleReady);

    // Sets up a second preload with the handler gone: the count stays at 1, while the flag is
    // still set and the item pointer survives Clear.
    bundle.BundleLoading = true;
    bundle.Clear();
    bundle.OnBundlePreloaded();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(bundle.BundleReady);
    EXPECT_EQ(bundle.BundleLibItem, &item);
}

} // namespace

} // namespace AssetsLoadingHelperTests
