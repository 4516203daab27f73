#include "CommonCore/Library/BaseItemListLibrary.h"
#include "CommonCore/Library/BaseLibraryList.h"
#include "CommonCore/Library/BaseSingleDataLibrary.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "Json/JsonRecord.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BaseLibraryTests {

namespace {

using Norvellan::Core::BaseLibData;
using Norvellan::Core::BaseLibItem;
using Norvellan::Core::BundleLibItem;
using Norvellan::Core::BundleLibrary;
using Norvellan::Core::LibraryException;

struct Item : BaseLibItem {
    int postLoads = 0;
    void PostLoad() override { ++postLoads; }
};

struct Record : BaseLibData {
    int value = 0;
};

class PlainLibrary : public Norvellan::Core::BaseItemListLibrary<PlainLibrary, Item> {
public:
    PlainLibrary()
        : BaseItemListLibrary("plain", false)
    {
    }
};

class SortedLibrary : public Norvellan::Core::BaseItemListLibrary<SortedLibrary, Item> {
public:
    SortedLibrary()
        : BaseItemListLibrary("sorted", true)
    {
    }
};

// Validates: an item passes when its title is not "bad"; records every item it tested.
class CheckedLibrary : public Norvellan::Core::BaseItemListLibrary<CheckedLibrary, Item> {
public:
    CheckedLibrary(std::string name)
        : BaseItemListLibrary(std::move(name), false)
    {
    }
    bool SupportsValidation() const override { return true; }
    std::vector<int> tested;

protected:
    bool TestItemIsValid(Item& item) override
    {
        tested.push_back(item.id);
        return item.title != "bad";
    }
};

class SingleLibrary : public Norvellan::Core::BaseSingleDataLibrary<SingleLibrary, Record> {
public:
    SingleLibrary()
        : BaseSingleDataLibrary("single")
    {
    }
};

// A document whose sections are named in a table; "missing" names none.
struct Document : Norvellan::Core::BaseLibrariesData {
    std::vector<Item> plain;
    std::vector<Item> sorted;
    std::vector<Item> checked;
    Record single;
    std::vector<BundleLibItem> bundle;

    std::any FindSection(std::string_view name) override
    {
        if (name == "plain")
            return &plain;
        if (name == "sorted")
            return &sorted;
        if (name == "checked")
            return &checked;
        if (name == "single")
            return &single;
        if (name == "bundle")
            return &bundle;
        if (name == "wrongShape")
            return &single;
        return {};
    }
};

Item MakeItem(int id, std::string title = {})
{
    Item item;
    item.id = id;
    item.title = std::move(title);
    return item;
}

std::vector<int> Ids(const std::vector<Item*>& items)
{
    std::vector<int> ids;
    for (const Item* item : items)
        ids.push_back(item->id);
    return ids;
}

TEST(BaseLibraryTests, ASecondObjectOfALibraryClassFailsAndTheFirstStays)
{
    PlainLibrary first;
    try {
        PlainLibrary second;
        FAIL() << "a second library object was created";
    } catch (const LibraryException& error) {
        EXPECT_STREQ(error.what(), "already instantiated!");
    }
    EXPECT_EQ(PlainLibrary::Instance(), &first);
}

TEST(BaseLibraryTests, ADocumentWithoutTheSectionFailsLoadAndValidation)
{
    CheckedLibrary library("missing");
    Document document;
    for (auto run : {+[](CheckedLibrary& l, Document& d) { l.Load(d); },
                     +[](CheckedLibrary& l, Document& d) { l.TestDataValidity(d); }}) {
        try {
            run(library, document);
            FAIL() << "no failure";
        } catch (const LibraryException& error) {
            EXPECT_STREQ(error.what(), "field 'missing' is not found in data!");
        }
    }
}

TEST(BaseLibraryTests, ItemsAreTheDocumentsOwnListPostLoadedOnce)
{
    PlainLibrary library;
    Document document;
    document.plain = {MakeItem(4), MakeItem(1)};
    library.Load(document);
    auto items = library.EnumerateItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], &document.plain[0]);
    EXPECT_EQ(document.plain[0].postLoads, 1);
    EXPECT_EQ(Ids(items), (std::vector<int>{4, 1}));
    EXPECT_EQ(library.GetItem(1), &document.plain[1]);
    EXPECT_EQ(library.GetItem(99), nullptr);

    library.Clear();
    EXPECT_EQ(library.ItemCount(), 0u);
    EXPECT_EQ(library.GetItem(1), nullptr);
}

TEST(BaseLibraryTests, DuplicateIdsFailTheFirstLookupThenTheLaterItemAnswers)
{
    PlainLibrary library;
    Document document;
    document.plain = {MakeItem(7, "early"), MakeItem(3), MakeItem(7, "late")};
    library.Load(document);
    try {
        library.GetItem(3);
        FAIL() << "duplicate ids went unnoticed";
    } catch (const LibraryException& error) {
        EXPECT_STREQ(error.what(), "Duplicate item id detected in library 'plain'");
    }
    ASSERT_NE(library.GetItem(7), nullptr);
    EXPECT_EQ(library.GetItem(7)->title, "late");
    EXPECT_EQ(library.GetItem(3), &document.plain[1]);

    // A new load starts a new map.
    document.plain.pop_back();
    library.Load(document);
    EXPECT_EQ(library.GetItem(7)->title, "early");
}

TEST(BaseLibraryTests, ASortedSectionReordersTheDocumentsList)
{
    SortedLibrary library;
    Document document;
    document.sorted = {MakeItem(5), MakeItem(2), MakeItem(9)};
    library.Load(document);
    EXPECT_EQ(Ids(library.EnumerateItems()), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(document.sorted[0].id, 2);
    EXPECT_EQ(document.sorted[2].id, 9);
    EXPECT_LT(BaseLibItem::CompareById(MakeItem(-2147483647 - 1), MakeItem(2147483647)), 0);
}

TEST(BaseLibraryTests, SectionsOfTheWrongShapeFailWithTheirMessages)
{
    Document document;
    struct WrongShape : Norvellan::Core::BaseItemListLibrary<WrongShape, Item> {
        WrongShape()
            : BaseItemListLibrary("wrongShape", false)
        {
        }
        bool SupportsValidation() const override { return true; }
    } list;
    struct WrongRecord : Norvellan::Core::BaseSingleDataLibrary<WrongRecord, Record> {
        WrongRecord()
            : BaseSingleDataLibrary("plain")
        {
        }
    } single;
    auto message = [&](auto run) {
        try {
            run();
        } catch (const LibraryException& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(message([&] { list.Load(document); }), "data is not List of LibItem!");
    EXPECT_EQ(message([&] { list.TestDataValidity(document); }), "data is not List of LibItem!!");
    EXPECT_EQ(message([&] { single.Load(document); }), "invalid data type!");
}

TEST(BaseLibraryTests, ASingleRecordSectionHoldsTheDocumentsRecord)
{
    SingleLibrary library;
    Document document;
    document.single.value = 42;
    EXPECT_EQ(library.Data(), nullptr);
    library.Load(document);
    EXPECT_EQ(library.Data(), &document.single);
    EXPECT_TRUE(library.TestDataValidity(document)); // no validation
    library.Clear();
    EXPECT_EQ(library.Data(), nullptr);
}

class TestList : public Norvellan::Core::BaseLibraryList {
public:
    explicit TestList(std::vector<std::unique_ptr<Norvellan::Core::BaseLibrary>> libraries)
    {
        Fill(std::move(libraries));
    }
};

TEST(BaseLibraryTests, ValidationStopsAtTheFirstFailingLibraryButTestsAllItsItems)
{
    std::vector<std::unique_ptr<Norvellan::Core::BaseLibrary>> libraries;
    libraries.push_back(std::make_unique<CheckedLibrary>("checked"));
    auto* first = static_cast<CheckedLibrary*>(libraries.back().get());
    TestList list(std::move(libraries));
    Document document;
    document.checked = {MakeItem(1, "bad"), MakeItem(2), MakeItem(3, "bad")};
    EXPECT_FALSE(list.IsDataValid(document, true));
    EXPECT_EQ(first->tested, (std::vector<int>{1, 2, 3}));
    document.checked = {MakeItem(1)};
    EXPECT_TRUE(list.IsDataValid(document, false));
}

TEST(BaseLibraryTests, ValidationDoesNotAskTheLibrariesAfterAFailure)
{
    // Two validating libraries over different sections: the first fails.
    struct Second : Norvellan::Core::BaseItemListLibrary<Second, Item> {
        Second()
            : BaseItemListLibrary("plain", false)
        {
        }
        bool SupportsValidation() const override { return true; }
        int asked = 0;

    protected:
        bool TestItemIsValid(Item&) override
        {
            ++asked;
            return true;
        }
    };
    std::vector<std::unique_ptr<Norvellan::Core::BaseLibrary>> libraries;
    libraries.push_back(std::make_unique<CheckedLibrary>("checked"));
    libraries.push_back(std::make_unique<Second>());
    auto* second = static_cast<Second*>(libraries.back().get());
    TestList list(std::move(libraries));
    Document document;
    document.checked = {MakeItem(1, "bad")};
    document.plain = {MakeItem(2)};
    EXPECT_FALSE(list.IsDataValid(document, true));
    EXPECT_EQ(second->asked, 0);
}

BundleLibItem MakeBundle(int id, std::string title, std::string crcText, std::string binary = "b/x.bundle")
{
    BundleLibItem item;
    item.id = id;
    item.title = std::move(title);
    item.file.crc = std::move(crcText);
    item.file.binary = std::move(binary);
    return item;
}

TEST(BundleLibraryTests, NamesIgnoreLetterCaseAndAnEmptyNameFails)
{
    BundleLibrary library;
    Document document;
    document.bundle = {MakeBundle(1, "UI_Main", "1f"), MakeBundle(2, "ui_main", "2f"), MakeBundle(3, "fonts", "3")};
    library.Load(document);
    EXPECT_EQ(library.GetBundleByName("FONTS")->id, 3);
    EXPECT_EQ(library.GetBundleByName("Ui_Main")->id, 2); // the later of two equal titles
    EXPECT_EQ(library.GetBundleByName("none", true), nullptr);
    for (bool nullAllowed : {false, true}) {
        try {
            library.GetBundleByName("", nullAllowed);
            FAIL() << "an empty name was accepted";
        } catch (const LibraryException& error) {
            EXPECT_STREQ(error.what(), "bundleName is not defined");
        }
    }
    try {
        library.GetBundleByName("none");
        FAIL() << "an unknown name was accepted";
    } catch (const LibraryException& error) {
        EXPECT_STREQ(error.what(), "Bundle lib item with name 'none' not found!");
    }
}

TEST(BundleLibraryTests, CrcTextSetsTheNumberUnlessUndefined)
{
    BundleLibrary library;
    Document document;
    document.bundle = {MakeBundle(1, "a", "ffffffff"), MakeBundle(2, "b", "undefined"), MakeBundle(3, "c", "")};
    document.bundle[1].crc = 1234;
    document.bundle[2].crc = 99;
    library.Load(document);
    EXPECT_EQ(library.GetItem(1)->crc, 0xffffffffu);
    EXPECT_EQ(library.GetItem(2)->crc, 1234u);
    EXPECT_EQ(library.GetItem(3)->crc, 99u);

    for (const char* bad : {"100000000", "12g4", "-1"}) {
        document.bundle = {MakeBundle(4, "d", bad)};
        EXPECT_THROW(library.Load(document), LibraryException) << bad;
    }
}

TEST(BundleLibraryTests, ValidationReportsMissingFilesAndChecksumsAndPasses)
{
    BundleLibrary library;
    Document document;
    document.bundle = {MakeBundle(11, "undefined crc", "undefined"), MakeBundle(12, "no file", "ab", ""),
                       MakeBundle(13, "no crc", ""), MakeBundle(14, "fine", "ab")};
    TestSupport::LogCapture log;
    EXPECT_TRUE(library.TestDataValidity(document));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Бандл id: 11 - нет файла!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Бандл id: 11 - неверный CRC!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Бандл id: 12 - нет файла!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Бандл id: 13 - неверный CRC!"), 1);
    EXPECT_FALSE(log.Mentions("id: 14"));
    EXPECT_FALSE(log.Mentions("Бандл id: 12 - неверный"));
}

TEST(BundleLibraryTests, FileNamesAndDependencies)
{
    BundleLibItem item = MakeBundle(1, "a", "1", "https://host.invalid/bundles/ui/main-0a1b.bundle?v=3");
    item.file.dependencies = {"fonts/eu", "audio/shared", "fonts/ch"};
    EXPECT_EQ(item.GetFileNameFromUrl(), "main-0a1b");
    EXPECT_EQ(item.GetDependencies("fonts/"), (std::vector<std::string>{"fonts/eu", "fonts/ch"}));
    EXPECT_EQ(item.GetDependencies().size(), 3u);
}

TEST(BundleLibraryTests, RecordsReadTheirKeysAndSkipWorkingState)
{
    auto item = Engine::Json::FromJson<BundleLibItem>(
        R"({"id":703,"title":"ui","file":{"version":4,"crc":"a0","binary":"u","dependencies":["x"],"size":9},)"
        R"("crc":5,"inBuild":true,"isMarked":true})");
    EXPECT_EQ(item.file.version, 4u);
    EXPECT_EQ(item.file.dependencies, std::vector<std::string>{"x"});
    EXPECT_TRUE(item.inBuild);
    EXPECT_FALSE(item.isMarked);
    const std::string written = Engine::Json::ToJson(item);
    EXPECT_EQ(written.find("isMarked"), std::string::npos);
}

} // namespace

} // namespace BaseLibraryTests
