/*
 * Checks how a shipped file name is derived from a package name, and how AssetsHelper loads and
 * answers from the list of shipped packages. The helper's state is static, so the fixture resets
 * it before and after each test and points the content path at a temporary folder. Init only
 * starts the load: a test prepares the list file, calls Init, and steps one frame before it
 * expects an answer or a failure.
 */
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Storage/DataPaths.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace AssetsHelperTests {

namespace {

using namespace Norvellan::Core;

class AssetsHelperTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        AssetsHelper::ResetForTests();
        _content = Engine::DataPaths::ContentPath();
        Engine::DataPaths::SetContentPath(dir.Path());
    }
    void TearDown() override
    {
        // The saved path goes back before the temporary folder is destroyed with the fixture, so
        // the process-wide setting does not keep pointing at a deleted folder.
        Engine::DataPaths::SetContentPath(_content);
        AssetsHelper::ResetForTests();
        JugglerFixture::TearDown();
    }
    void WriteList(const std::string& text) { std::ofstream(dir / "BundlesCacheInfo.txt") << text; }

    TestSupport::TempDir dir;

private:
    std::filesystem::path _content;
};

// The name is cut at its last hyphen, so "ui/win-streak-77" loses only "-77". Without a hyphen it
// is kept whole, and with nothing before the hyphen just the "bundles_" prefix remains.
TEST(LocalBundleNameTest, TheShippedFileNameDropsTheVersionPart)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ui/main-0a1b", "bundles_ui_main"},
        {"ui/win-streak-77", "bundles_ui_win-streak"},
        {"fonts", "bundles_fonts"},
        {"a/b/c-", "bundles_a_b_c"},
        {"-x", "bundles_"},
    };
    for (const auto& [binary, file] : cases)
        EXPECT_EQ(LocalAssetBundleLoader::GetLocalBundleFileName(binary), file) << binary;
}

TEST_F(AssetsHelperTest, TheShippedListAnswersExactNamesOnceInitialised)
{
    WriteList(R"({"bundles":[{"id":703,"fileName":"ui/main-0a1b"}]})");
    bool done = false;
    AssetsHelper::Init([&done] { done = true; });
    // EXPECT_THROW checks the type only, so the inner block compares the text and throws again for
    // the outer check. No frame has run yet, which is why the helper is not ready.
    EXPECT_THROW(
        {
            try {
                AssetsHelper::CheckUrlInStreamingAssets("ui/main-0a1b");
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "AssetsHelper must be initialized before usage!");
                throw;
            }
        },
        std::logic_error);
    try {
        AssetsHelper::Init(nullptr);
        ADD_FAILURE() << "a second Init while the first runs";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "AssetsHelper already initialized!");
    }
    app->StepFrame(0.0f);
    ASSERT_TRUE(done);

    EXPECT_TRUE(AssetsHelper::CheckUrlInStreamingAssets("ui/main-0a1b"));
    EXPECT_FALSE(AssetsHelper::CheckUrlInStreamingAssets("ui/main-0a1c"));
    // Names are compared exactly, including upper and lower case.
    EXPECT_FALSE(AssetsHelper::CheckUrlInStreamingAssets("UI/main-0a1b"));
    EXPECT_FALSE(AssetsHelper::CheckUrlInStreamingAssets(""));
    std::string url;
    EXPECT_TRUE(AssetsHelper::TryGetUrlInStreamingAssets(703, url));
    EXPECT_EQ(url, "ui/main-0a1b");
    EXPECT_FALSE(AssetsHelper::TryGetUrlInStreamingAssets(704, url));
    // A miss clears the output, which still held the name found for 703, so a caller cannot
    // mistake the old value for an answer.
    EXPECT_EQ(url, "");
    EXPECT_THROW(AssetsHelper::Init(nullptr), std::logic_error);
}

TEST_F(AssetsHelperTest, AMissingOrBrokenListStopsStartUp)
{
    TestSupport::LogCapture logs;
    // The three turns cover an empty file, unreadable JSON and no file at all; the null entry
    // skips the writing.
    for (const char* text : std::initializer_list<const char*>{"", "{broken", nullptr}) {
        AssetsHelper::ResetForTests();
        // Removes the list left by the turn before, so the null case really has no file. Removing
        // a file that is not there is not an error.
        std::filesystem::remove(dir / "BundlesCacheInfo.txt");
        if (text)
            WriteList(text);
        bool done = false;
        AssetsHelper::Init([&done] { done = true; });
        // The failure is raised where the list is read, on the next frame; the host logs it.
        app->StepFrame(0.0f);
        EXPECT_FALSE(done);
        EXPECT_THROW(AssetsHelper::CheckReady(), std::logic_error);

        // A caller that waits for the list hears of the failure, logged the same.
        AssetsHelper::ResetForTests();
        std::string error;
        AssetsHelper::Init([&done] { done = true; }, [&error](const std::string& what) { error = what; });
        app->StepFrame(0.0f);
        EXPECT_FALSE(done);
        // The text is the same in all three cases, even where the file exists but cannot be read.
        EXPECT_EQ(error, "'BundlesCacheInfo.txt' is not found in StreamingAssets!\nUse 'Bundles Updater' util to "
                         "generate this file.");
        EXPECT_THROW(AssetsHelper::CheckReady(), std::logic_error);
    }
    // Three cases with two Init calls each give six entries: passing an error handler does not
    // replace the logging.
    EXPECT_EQ(logs.Count(Engine::LogType::Exception, "'BundlesCacheInfo.txt' is not found in StreamingAssets!\nUse "
                                                     "'Bundles Updater' util to generate this file."),
              6);
}

} // namespace

} // namespace AssetsHelperTests
