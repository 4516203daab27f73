/*
 * Runs one purchase through PurchasingService against a scripted store and records the order in
 * which two subscribers hear of it. The test answers for the store by hand, so nothing completes
 * before Answer is called.
 */
#include "CommonCore/Purchasing/Events.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "Support/ScriptedPurchaseStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PurchasingServiceTests {

namespace {

using namespace Norvellan::Core;
using Outcome = TestSupport::ScriptedPurchaseStore::Outcome;

TEST(PurchasingServiceTest, ItsResultComesBeforeAnyoneWhoFollowsTheStoreLater)
{
    auto scripted = std::make_unique<TestSupport::ScriptedPurchaseStore>();
    // Ownership moves into the service on the next line, so this plain pointer is the test's
    // remaining way to reach the store.
    TestSupport::ScriptedPurchaseStore* store = scripted.get();
    PurchasingService service(std::move(scripted));
    EXPECT_EQ(&PurchasingService::Instance(), &service);
    BillingProduct product;
    product.StoreId = "com.quillmere.coins_12";
    service.Initialize({product});
    EXPECT_EQ(store->catalogue.size(), 1u);
    ASSERT_TRUE(service.IsInitialized());

    std::vector<std::string> order;
    Engine::EventSubscription result = service.OnCompleted_PurchaseProcess.Subscribe(
        [&order](const PurchasingResult&) { order.push_back("result"); });
    // Subscribed after Initialize, so the service's own result must already be recorded when this
    // handler hears of the same purchase.
    Engine::EventSubscription later
        = Events::OnSuccess_Purchase.Subscribe([&order](const PurchaseEventArgs&) { order.push_back("later"); });
    service.InitiatePurchase(product);
    store->Answer(Outcome::Success);
    EXPECT_EQ(order, (std::vector<std::string>{"result", "later"}));

    // After Dispose the store's reports reach the service no more.
    service.Dispose();
    order.clear();
    // The store is used here after Dispose, so Dispose must not destroy it.
    store->Answer(Outcome::Success);
    EXPECT_EQ(order, std::vector<std::string>{"later"});
    service.RestorePurchases();
    EXPECT_EQ(store->restores, 1);
}

} // namespace

} // namespace PurchasingServiceTests
