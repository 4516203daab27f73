/*
 * Runs downloads of static content against a local test server: single texts and files, pumped
 * batches and blocking batches. The fixture puts a counting client between the code under test and
 * the real HTTP client, so tests can see how many transfers were started or aborted. Asynchronous
 * calls finish only while PumpUntil steps the app, whereas the blocking forms need no pumping.
 * Faults set on the server for a file name make later requests for it fail.
 */
#include "CommonCore/Utils/StaticContentUtil.h"
#include "Support/ContentHostFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace StaticContentUtilTests {

namespace {

using namespace Norvellan::Core;
using Fault = QmTest::TestServer::EStaticFault;

// Counts what the batch asks of the HTTP client.
class CountingClient final : public Engine::IHttpClient {
public:
    explicit CountingClient(std::shared_ptr<Engine::IHttpClient> inner) : _inner(std::move(inner)) {}
    Engine::HttpTransferId Start(Engine::HttpRequest request, Completion onDone) override
    {
        // Counted before the call is passed on, so the number is already right if a completion
        // runs inside it.
        ++started;
        return _inner->Start(std::move(request), std::move(onDone));
    }
    void Abort(Engine::HttpTransferId id) override
    {
        // Counts requests to abort, whether or not the transfer was still running.
        ++aborted;
        _inner->Abort(id);
    }
    int started = 0;
    int aborted = 0;

private:
    std::shared_ptr<Engine::IHttpClient> _inner;
};

class StaticContentUtilTest : public TestSupport::ContentHostFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to come first, since it sets up the client and the server used
        // below.
        TestSupport::ContentHostFixture::SetUp();
        counting = std::make_shared<CountingClient>(client);
        RequestSettings settings;
        settings.caFile = server->CaFile().string();
        settings.defaultStaticUrl = server->StaticHost();
        // The old controller is dropped first. Assigning alone would build the new one while the
        // old one still exists.
        controller.reset();
        controller = std::make_unique<HostController>(server->Host(), server->Key(), settings, counting);
    }

    // Files f0 … f<count-1> on the host and their jobs into the out folder.
    std::vector<StaticContentUtil::Job> Jobs(int count)
    {
        std::vector<StaticContentUtil::Job> jobs;
        for (int i = 0; i < count; ++i) {
            const std::string name = "files/f" + std::to_string(i) + ".txt";
            // Each file has its own text, so a download that ended up under the wrong name can be
            // told apart.
            PutFile(name, "text " + std::to_string(i));
            jobs.emplace_back(name, (out / ("f" + std::to_string(i) + ".txt")).string());
        }
        return jobs;
    }
    static std::string Read(const std::filesystem::path& path)
    {
        // Binary mode keeps line ends as they were sent. A file that cannot be opened reads as an
        // empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    TestSupport::TempDir out;
    TestSupport::LogCapture logs;
    std::shared_ptr<CountingClient> counting;
};

TEST(StaticContentUrlTest, TheSubUrlJoinsTheBaseWithOneSlashUnlessItBringsItsOwn)
{
    TestSupport::LogCapture logs;
    EXPECT_EQ(StaticContentUtil::GetFullUrl("https://h/b", "/a.txt"), "https://h/b/a.txt");
    EXPECT_EQ(StaticContentUtil::GetFullUrl("https://h/b", "a.txt"), "https://h/b/a.txt");
    // The base's own trailing slash is not looked at.
    EXPECT_EQ(StaticContentUtil::GetFullUrl("https://h/b/", "/a.txt"), "https://h/b//a.txt");
    // An empty part gives no URL and logs an error that says which of the two was empty.
    EXPECT_EQ(StaticContentUtil::GetFullUrl("https://h/b", ""), std::nullopt);
    EXPECT_EQ(logs.Count(Engine::LogType::Error, "invalid sub url: "), 1);
    EXPECT_EQ(StaticContentUtil::GetFullUrl("", "a.txt"), std::nullopt);
    EXPECT_EQ(logs.Count(Engine::LogType::Error, "invalid static url: "), 1);
}

TEST_F(StaticContentUtilTest, SingleDownloadsReadTextsAndFilesFromTheDefaultBase)
{
    PutFile("a.txt", "alpha");
    // This base ends in a slash, and GetFullUrl adds its own for a bare name, hence the double
    // slash in the logged URL further down.
    EXPECT_EQ(StaticBase(), "https://" + server->StaticHost() + "/quillmere/");

    bool called = false;
    // An empty name is answered inside the call itself, so the flag is checked without pumping.
    StaticContentUtil::LoadTextAsync("", [&called](std::optional<std::string> text) {
        called = true;
        EXPECT_EQ(text, std::nullopt);
    });
    EXPECT_TRUE(called);

    std::vector<std::optional<std::string>> texts;
    StaticContentUtil::LoadTextAsync("a.txt", [&texts](std::optional<std::string> text) { texts.push_back(text); });
    StaticContentUtil::LoadTextAsync("missing.txt",
                                     [&texts](std::optional<std::string> text) { texts.push_back(text); });
    // Both callbacks must have come, including the one for the missing file: a failure is reported
    // as an empty optional and not by silence.
    ASSERT_TRUE(PumpUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts[0], "alpha");
    EXPECT_EQ(texts[1], std::nullopt);
    EXPECT_TRUE(logs.Mentions("VantryWebRequest failed: HTTP 404"));
    EXPECT_TRUE(logs.Mentions("FULL URL: " + StaticBase() + "/a.txt"));

    // Blocking forms run the transfer on this thread.
    EXPECT_EQ(StaticContentUtil::LoadText("a.txt"), "alpha");
    EXPECT_TRUE(StaticContentUtil::DownloadToFile("a.txt", (out / "a.txt").string()));
    EXPECT_EQ(Read(out / "a.txt"), "alpha");
    SetFault("a.txt", Fault::Truncated);
    // A transfer that breaks off must return false and leave no partial file under the target
    // name.
    EXPECT_FALSE(StaticContentUtil::DownloadToFile("a.txt", (out / "b.txt").string()));
    EXPECT_FALSE(std::filesystem::exists(out / "b.txt"));

    bool stored = false;
    // The fault stays set on the server until it is cleared, so the next download of the same file
    // needs this.
    SetFault("a.txt", Fault::None);
    StaticContentUtil::DownloadToFileAsync("a.txt", (out / "c.txt").string(), [&stored](bool ok) { stored = ok; });
    ASSERT_TRUE(PumpUntil([&] { return stored; }));
    EXPECT_EQ(Read(out / "c.txt"), "alpha");
    // Nothing is left beside the files but the files.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out.Path()))
        files += entry.is_regular_file();
    // These are a.txt and c.txt. The truncated b.txt left neither itself nor a temporary file.
    EXPECT_EQ(files, 2u);
}

TEST_F(StaticContentUtilTest, ABatchKeepsSixteenTransfersAndReportsEveryFinishedOne)
{
    const auto jobs = Jobs(40);
    std::vector<std::pair<int, int>> progress;
    std::vector<bool> done;
    StaticContentUtil::DownloadFilesAsync(
        jobs, [&done](bool ok) { done.push_back(ok); }, StaticBase(),
        [&](int finished, int total) {
            progress.emplace_back(finished, total);
            // At most 16 transfers are open at a time: once 3 have finished, no more than 19 may
            // have been started. Near the end the total of 40 is the limit.
            EXPECT_LE(counting->started, std::min(40, finished + 16));
        });
    // The first 16 start inside the call, before the app is pumped.
    EXPECT_EQ(counting->started, 16);
    ASSERT_TRUE(PumpUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, std::vector<bool>{true});
    ASSERT_EQ(progress.size(), 40u);
    // Progress goes up by one for each finished file, with none left out or reported twice,
    // whichever transfer finishes first.
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(progress[static_cast<std::size_t>(i)], std::make_pair(i + 1, 40));
    EXPECT_EQ(progress.back(), std::make_pair(40, 40));
    EXPECT_EQ(Read(jobs[39].second), "text 39");

    // A batch without jobs still reports progress once, as 0 of 0, and does so inside the call.
    std::vector<std::pair<int, int>> empty;
    StaticContentUtil::DownloadFilesAsync(
        {}, [&done](bool ok) { done.push_back(ok); }, [&empty](int d, int t) { empty.emplace_back(d, t); });
    EXPECT_EQ(empty, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(done.back(), true);
}

TEST_F(StaticContentUtilTest, ACancelOrAFailureEndsTheBatchWithFalseAndReleasesTheRest)
{
    auto token = std::make_shared<StaticContentUtil::CancellationToken>();
    std::vector<bool> done;
    int lastProgress = 0;
    StaticContentUtil::DownloadFilesAsync(
        Jobs(30), [&done](bool ok) { done.push_back(ok); }, StaticBase(),
        [&](int finished, int) {
            lastProgress = finished;
            // The cancel comes from within a progress callback, while other transfers are still
            // open, so the batch has to abort those and report no further progress.
            if (finished == 3)
                token->isCanceled = true;
        },
        0, 0.0f, token);
    ASSERT_TRUE(PumpUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, std::vector<bool>{false});
    // The pump after the third finished transfer sees the cancel.
    EXPECT_EQ(lastProgress, 3);
    EXPECT_GT(counting->aborted, 0);

    // The counter runs on over both batches, so the second one is measured from here.
    const int abortedBefore = counting->aborted;
    auto jobs = Jobs(20);
    // One failing file out of twenty is enough to end the batch with false and abort what is still
    // open.
    SetFault(jobs[2].first, Fault::Http500);
    done.clear();
    StaticContentUtil::DownloadFilesAsync(
        jobs, [&done](bool ok) { done.push_back(ok); }, StaticBase());
    ASSERT_TRUE(PumpUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_GT(counting->aborted, abortedBefore);
    EXPECT_TRUE(logs.Mentions("VantryWebRequest failed: HTTP 500"));
    // Drain what was still under way: none of it reports again.
    app->StepFrames(2, 0.0f);
    // Still one entry: transfers that were open when the batch failed must not call back a second
    // time.
    EXPECT_EQ(done.size(), 1u);

    auto cancelled = std::make_shared<StaticContentUtil::CancellationToken>();
    cancelled->isCanceled = true;
    StaticContentUtil::DownloadFilesAsync(
        jobs, [&done](bool ok) { done.push_back(ok); }, StaticBase(), nullptr, 0, 0.0f, cancelled);
    EXPECT_EQ(done.back(), false);
}

TEST_F(StaticContentUtilTest, TheBlockingBatchWritesEveryFileOrStopsAtTheFirstFailure)
{
    auto jobs = Jobs(20);
    // Runs to the end on this thread, so the files can be checked straight away.
    EXPECT_TRUE(StaticContentUtil::DownloadFiles(jobs));
    for (const auto& job : jobs)
        EXPECT_TRUE(std::filesystem::exists(job.second)) << job.second;
    EXPECT_TRUE(StaticContentUtil::DownloadFiles({}));

    SetFault(jobs[5].first, Fault::NotFound);
    // The earlier run already wrote this file. Only with it removed does its absence show that the
    // failed download wrote nothing.
    std::filesystem::remove(jobs[5].second);
    EXPECT_FALSE(StaticContentUtil::DownloadFiles(jobs));
    EXPECT_FALSE(std::filesystem::exists(jobs[5].second));
    jobs.emplace_back("", (out / "none").string());
    // With the fault cleared, the job with the empty name added last is the one left to fail, and
    // it fails the whole batch.
    SetFault(jobs[5].first, Fault::None);
    EXPECT_FALSE(StaticContentUtil::DownloadFiles(jobs));
}

} // namespace

} // namespace StaticContentUtilTests
