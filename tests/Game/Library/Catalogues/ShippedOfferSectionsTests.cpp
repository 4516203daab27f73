/*
 * Checks the offer sections of the shipped English and German library texts. Each text is read
 * into a document, written back and compared as parsed JSON; the same document is then loaded into
 * the process-wide libraries and queried through them. They hold what was loaded until cleared, so
 * the fixture clears them after each language.
 */
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/MarketLibrary.h"
#include "Storage/File.h"
#include "Support/ShippedLibrarySource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ShippedOfferSectionsTests {

namespace {

using namespace Norvellan::Game;

class ShippedOfferSectionsTests : public ::testing::TestWithParam<const char*> {
protected:
    // The body asks for BankLibrary before it touches the list itself, so the list is brought up
    // here.
    ShippedOfferSectionsTests() { LibraryList::Instance(); }
    ~ShippedOfferSectionsTests() override { LibraryList::Instance().ClearData(); }
};

TEST_P(ShippedOfferSectionsTests, ReadAndWrittenBackUnchangedAndUsable)
{
    const std::string source = TestSupport::ShippedLibrarySource(GetParam());
    auto document = LibrariesData::FromJson(source);
    const auto written = nlohmann::json::parse(document->ToJson());
    const auto original = nlohmann::json::parse(source);
    // at() throws for an absent key, so a section missing on either side fails the test.
    for (const char* section : {"bank", "bankType", "market", "currency", "reward", "advTargeting", "boost", "daily",
                                "fakeMail", "ftue", "notificationMobile", "platformAction", "rateWindow", "traffic",
                                "tutorial"})
        EXPECT_EQ(written.at(section), original.at(section)) << section;

    EXPECT_TRUE(BankLibrary::Instance()->TestDataValidity(*document));
    for (const auto& library : LibraryList::Instance().Items())
        library->Load(*document);
    for (const BankLibItem* item : BankLibrary::Instance()->EnumerateItems()) {
        // Two bank items with one store id would fail here, since the lookup can return just one
        // of them.
        EXPECT_EQ(BankLibrary::Instance()->GetItemByStoreId(item->StoreIdentifier()), item);
        EXPECT_TRUE(item->Targeting().empty()) << item->id;
    }
    EXPECT_EQ(MarketLibrary::Instance()->GetItemWithBoostDrop(1)->id, MarketLibrary::ID_SPINNER);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedOfferSectionsTests, ::testing::Values("en", "de"));

} // namespace

} // namespace ShippedOfferSectionsTests
