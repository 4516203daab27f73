/*
 * Runs a versioned on-disk store of content packages through storing, opening, clearing and
 * expiry, mostly against real files in a temporary folder. Bytes are written to a temp file and
 * handed to Store, which checks and unpacks them and moves them into a version folder that
 * AssetBundle::Open can read. Store reports by its returned text, empty for success, so the tests
 * match parts of that text. The cache keeps its folder, hold and expiration delay in static state,
 * so the fixture sets the folder before each test and puts the other two back afterwards. The last
 * two tests leave the cache aside and cover loading and unloading packages straight from folders.
 */
#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleCache.h"
#include "Assets/PackageArchive.h"
#include "Render/Sprite.h"
#include "Render/SpriteAtlas.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Support/LogCapture.h"
#include "Support/PackageFiles.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include <sys/stat.h>

namespace AssetBundleCacheTests {

namespace {

using Engine::AssetBundle;
using Engine::AssetBundleCache;

// An archive of one entry, its name taken as it is.
std::string OneEntryArchive(const std::string& name, const std::string& contents)
{
    // The layout is the magic, a 4-byte name size, the name, an 8-byte data size, then the data.
    // For "readme.txt" holding "hi" that is 4 + 10 + 8 + 2 = 24 bytes after the magic. Both sizes
    // are copied in the byte order of the machine.
    std::string archive = Engine::PackageArchive::MAGIC;
    const std::uint32_t nameSize = static_cast<std::uint32_t>(name.size());
    archive.append(reinterpret_cast<const char*>(&nameSize), 4);
    archive += name;
    const std::uint64_t dataSize = contents.size();
    archive.append(reinterpret_cast<const char*>(&dataSize), 8);
    archive += contents;
    return archive;
}

class AssetBundleCacheTest : public ::testing::Test {
protected:
    // The folder is static, so without this a test would work on whatever folder the test before
    // it had set.
    void SetUp() override { AssetBundleCache::SetFolder(dir / "cache"); }
    void TearDown() override
    {
        // Hold and the delay outlive the fixture as well. A test that ends early on a failed
        // ASSERT still passes through here, so the next one starts ready and with the default
        // delay.
        AssetBundleCache::Hold(false);
        AssetBundleCache::SetExpirationDelay(AssetBundleCache::DEFAULT_EXPIRATION_DELAY);
    }

    // A downloaded file as the cache receives it.
    std::filesystem::path Download(const std::string& bytes)
    {
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete before its path is returned. Binary mode keeps size and CRC equal to those of
        // the bytes passed in.
        const auto path = AssetBundleCache::NewTempFile("test");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Every file under the test folder outside the cache folder.
    std::vector<std::filesystem::path> FilesOutsideCache() const
    {
        // rfind with position 0 tests whether the path starts with the text. Files whose names
        // start with "pack-" directly under the test folder are left out too, so they do not count
        // as escaped. The match is on text, so a sibling named "cache2" would pass for the cache.
        std::vector<std::filesystem::path> outside;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
            if (entry.is_regular_file() && entry.path().string().rfind((dir / "cache").string(), 0) != 0
                && entry.path().string().rfind((dir / "pack-").string(), 0) != 0)
                outside.push_back(entry.path());
        return outside;
    }

    TestSupport::TempDir dir;
    TestSupport::LogCapture logs;
};

TEST_F(AssetBundleCacheTest, AStoredPackageIsCachedByNameAndVersionAndOpens)
{
    const std::string bytes = TestSupport::PackedPackage(dir.Path(), "ui");
    // CRC and size are taken from the very bytes downloaded, so both checks run here and must
    // pass.
    EXPECT_EQ(AssetBundleCache::Store(Download(bytes), "main-0a1b", 3, TestSupport::CrcOf(bytes), bytes.size()), "");
    EXPECT_TRUE(AssetBundleCache::IsVersionCached("main-0a1b", 3));
    EXPECT_FALSE(AssetBundleCache::IsVersionCached("main-0a1b", 4));
    EXPECT_EQ(AssetBundleCache::GetCachedVersions("main-0a1b"), std::vector<std::uint32_t>{3});

    // The bundle's name comes from the package, "ui", and not from the name it is cached under,
    // "main-0a1b".
    auto bundle = AssetBundle::Open(AssetBundleCache::VersionFolder("main-0a1b", 3));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "ui");
    EXPECT_NE(bundle->GetAssets().GetSprite("icons/coin.png", true), nullptr);

    // A new version takes the place of the old one; unknown sizes and CRCs are not checked.
    bundle.reset();
    // Version 3 can go only because the bundle reading from it was closed just before. While open
    // it would stay next to version 4.
    EXPECT_EQ(AssetBundleCache::Store(Download(bytes), "main-0a1b", 4, 0, 0), "");
    EXPECT_EQ(AssetBundleCache::GetCachedVersions("main-0a1b"), std::vector<std::uint32_t>{4});
    EXPECT_TRUE(AssetBundleCache::ClearAllCachedVersions("main-0a1b"));
    EXPECT_FALSE(AssetBundleCache::HasAnyVersion("main-0a1b"));
}

// An open package reads its files when first asked: neither clearing, a new
// version nor expiry removes the version it reads from while it is open.
TEST_F(AssetBundleCacheTest, AVersionAnOpenPackageReadsFromStaysUntilItCloses)
{
    const std::string bytes = TestSupport::PackedPackage(dir.Path(), "ui");
    ASSERT_EQ(AssetBundleCache::Store(Download(bytes), "main-0a1b", 3, 0, 0), "");
    auto bundle = AssetBundle::Open(AssetBundleCache::VersionFolder("main-0a1b", 3));
    ASSERT_NE(bundle, nullptr);

    EXPECT_FALSE(AssetBundleCache::ClearAllCachedVersions("main-0a1b")) << "one version was kept";
    EXPECT_EQ(AssetBundleCache::Store(Download(bytes), "main-0a1b", 4, 0, 0), "");
    EXPECT_EQ(AssetBundleCache::GetCachedVersions("main-0a1b"), (std::vector<std::uint32_t>{3, 4}));
    // Both folders are dated 48 hours back against a delay of 24, so both count as expired.
    // Version 4 goes and version 3 stays, which leaves the open bundle as the only difference
    // between them.
    for (const std::uint32_t version : {3u, 4u})
        std::filesystem::last_write_time(AssetBundleCache::VersionFolder("main-0a1b", version),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    AssetBundleCache::SetExpirationDelay(24 * 3600);
    AssetBundleCache::ClearExpired();
    EXPECT_EQ(AssetBundleCache::GetCachedVersions("main-0a1b"), std::vector<std::uint32_t>{3});
    // This is the first time the bundle is asked for a sprite, so the files have to be there after
    // the clearing, the new version and the expiry.
    EXPECT_NE(bundle->GetAssets().GetSprite("icons/coin.png", true), nullptr) << "read after all of that";

    // Closing the bundle lifts the protection, and the same clearing that returned false above now
    // returns true.
    bundle.reset();
    EXPECT_TRUE(AssetBundleCache::ClearAllCachedVersions("main-0a1b"));
    EXPECT_FALSE(AssetBundleCache::HasAnyVersion("main-0a1b"));
}

TEST_F(AssetBundleCacheTest, APackageThatFailsItsChecksIsNeverStored)
{
    const std::string bytes = TestSupport::PackedPackage(dir.Path(), "ui");
    std::string flipped = bytes;
    // Changing one bit of the last byte keeps the length, so the size check passes and only the
    // CRC can tell.
    flipped[flipped.size() - 1] = static_cast<char>(flipped.back() ^ 1);
    // An archive entry that climbs out of the package folder.
    const std::string escaping = OneEntryArchive("../../evil.txt", "evil");

    // A crc or size of 0 switches that check off, which lets a row reach the later check it is
    // meant for. The error is a part of the expected text, not the whole of it.
    struct Case {
        const char* what;
        std::string bytes;
        std::uint32_t crc;
        std::uint64_t size;
        const char* error;
    } cases[] = {
        {"longer than its size", bytes + "x", 0, bytes.size(), "differs from the expected"},
        {"shorter than its size", bytes.substr(0, bytes.size() - 1), 0, bytes.size(), "differs from the expected"},
        {"another CRC", flipped, TestSupport::CrcOf(bytes), bytes.size(), "package CRC"},
        {"not a package", "hello", 0, 0, "not a content package"},
        {"truncated entry", bytes.substr(0, bytes.size() - 3), 0, 0, "truncated package entry"},
        {"escaping entry", escaping, 0, 0, "outside the package"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Store uses up the download even when it refuses it, so every row writes its own file and
        // expects it gone afterwards.
        const auto download = Download(c.bytes);
        const std::string error = AssetBundleCache::Store(download, "pkg", 1, c.crc, c.size);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(AssetBundleCache::HasAnyVersion("pkg"));
        EXPECT_FALSE(std::filesystem::exists(download));
    }
    EXPECT_EQ(FilesOutsideCache(), std::vector<std::filesystem::path>{});
    // Nothing half-unpacked is left behind either.
    std::size_t leftovers = 0;
    // Only regular files are counted, each adding 1, so empty folders such as the one for
    // downloads may remain.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "cache"))
        leftovers += entry.is_regular_file();
    EXPECT_EQ(leftovers, 0u);
}

// A run that ended while unpacking leaves its folder in the downloads folder
// for a day, and the next run numbers its temp files from the start again.
TEST_F(AssetBundleCacheTest, AnEarlierRunsLeftoverIsNotUnpackedInto)
{
    // Taking one name shows where the numbering stands. A probe "pkg.7.part" has the stem "pkg.7",
    // so next becomes 8 and the loop makes the folders 8 to 15.
    const std::filesystem::path probe = AssetBundleCache::NewTempFile("pkg");
    const std::string stem = probe.stem().string();
    const unsigned next = std::stoul(stem.substr(stem.rfind('.') + 1)) + 1;
    // A run of eight is made because the Download below asks for a temp name as well before Store
    // picks its own, so the exact number need not be known.
    for (unsigned counter = next; counter < next + 8; ++counter) {
        const auto leftover = probe.parent_path() / ("pkg." + std::to_string(counter) + ".part");
        std::filesystem::create_directories(leftover);
        std::ofstream(leftover / "manifest.json") << R"({"name": "old", "assets": []})";
    }
    // The archive has no manifest of its own. Unpacked into one of the leftovers it would find the
    // old manifest.json there and pass for a whole package, so the "no manifest" error shows that
    // a clean folder was used.
    const std::string error = AssetBundleCache::Store(Download(OneEntryArchive("readme.txt", "hi")), "pkg", 1, 0, 0);
    EXPECT_NE(error.find("no manifest"), std::string::npos) << error;
    EXPECT_FALSE(AssetBundleCache::HasAnyVersion("pkg"));
}

// A small file stays in the stream's buffer until it is closed: a disk that
// fills up then must still fail the unpacking, or a cut-short asset would be
// cached as whole.
TEST_F(AssetBundleCacheTest, AnEntryTheDiskCannotHoldFailsTheUnpacking)
{
    // On Linux every write to /dev/full fails as if the disk had no space left. Systems without
    // that device skip the test.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    const std::string name = "manifest.json";
    const std::string archive = OneEntryArchive(name, R"({"name": "ui", "assets": []})");

    const auto folder = dir / "unpacked";
    std::filesystem::create_directories(folder);
    // The link bears the entry's name, so what Unpack writes to manifest.json in this folder goes
    // to the device.
    std::filesystem::create_symlink("/dev/full", folder / name);
    // Unpack is called directly because the test has to prepare the target folder, which Store
    // would choose for itself.
    const std::string error = Engine::PackageArchive::Unpack(Download(archive), folder);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

// The downloads folder on another file system: a package unpacked there
// cannot be renamed into the cache. The version cached before must stay.
TEST_F(AssetBundleCacheTest, APackageThatCannotBeMovedInKeepsTheCachedVersion)
{
    // mkdtemp replaces the six X in place, so pattern holds the real folder name from here on. It
    // runs only when /dev/shm is a directory.
    std::string pattern = "/dev/shm/qm-test-XXXXXX";
    if (!std::filesystem::is_directory("/dev/shm") || !::mkdtemp(pattern.data()))
        GTEST_SKIP() << "no second file system to unpack to";
    // GTEST_SKIP and a failed ASSERT return from the middle of the test, so the folder is removed
    // by a destructor. The error_code form of remove_all keeps a failed removal from throwing out
    // of it.
    struct RemoveOnExit {
        std::filesystem::path path;
        ~RemoveOnExit()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } const elsewhere{pattern};
    // A rename fails only between different file systems. With equal device numbers the move would
    // succeed and the test would show nothing, so it is skipped.
    struct stat cacheStat {};
    struct stat elsewhereStat {};
    if (::stat(dir.Path().c_str(), &cacheStat) != 0 || ::stat(pattern.c_str(), &elsewhereStat) != 0
        || cacheStat.st_dev == elsewhereStat.st_dev)
        GTEST_SKIP() << "no second file system to unpack to";

    const std::string bytes = TestSupport::PackedPackage(dir.Path(), "ui");
    ASSERT_EQ(AssetBundleCache::Store(Download(bytes), "main-0a1b", 3, 0, 0), "");
    // The link is put in after version 3 was stored the normal way, so only the stores below
    // unpack on the other file system.
    std::filesystem::remove_all(dir / "cache" / ".downloads");
    std::filesystem::create_directory_symlink(pattern, dir / "cache" / ".downloads");

    // Version 4 would be added next to the cached one, while version 3 would replace it. The
    // second is the harder case: deleting the old folder before the failing move would lose the
    // only copy.
    for (const std::uint32_t version : {4u, 3u}) {
        SCOPED_TRACE(version);
        EXPECT_NE(AssetBundleCache::Store(Download(bytes), "main-0a1b", version, 0, 0), "");
        EXPECT_EQ(AssetBundleCache::GetCachedVersions("main-0a1b"), std::vector<std::uint32_t>{3});
        // The bundle closes at the end of each pass, so the next Store does not find version 3
        // protected by an open reader.
        auto bundle = AssetBundle::Open(AssetBundleCache::VersionFolder("main-0a1b", 3));
        ASSERT_NE(bundle, nullptr);
        EXPECT_NE(bundle->GetAssets().GetSprite("icons/coin.png", true), nullptr);
    }
}

TEST_F(AssetBundleCacheTest, CacheNamesAreOnePlainPathComponent)
{
    // The list covers the empty name, the two dot names, both kinds of separator, an absolute path
    // and the cache's own downloads folder. The backslash is refused even where the system allows
    // it in a file name.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "/abs", ".downloads"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AssetBundleCache::IsPlainName(bad));
        const std::string bytes = TestSupport::PackedPackage(dir.Path(), "ui");
        EXPECT_EQ(AssetBundleCache::Store(Download(bytes), bad, 1, 0, 0), std::string("invalid bundle name: ") + bad);
        EXPECT_FALSE(AssetBundleCache::ClearAllCachedVersions(bad));
    }
    EXPECT_TRUE(AssetBundleCache::IsPlainName("main-0a1b"));
    // Joined to the cache folder, "" and "." would mean the cache itself and ".." the folder above
    // it, so a clearing that accepted them would have removed far more than one package.
    EXPECT_TRUE(std::filesystem::exists(dir / "cache"));
    EXPECT_EQ(FilesOutsideCache(), std::vector<std::filesystem::path>{});
}

TEST_F(AssetBundleCacheTest, ReadinessFollowsTheHoldAndExpiredVersionsGo)
{
    EXPECT_TRUE(AssetBundleCache::IsReady());
    AssetBundleCache::Hold(true);
    EXPECT_FALSE(AssetBundleCache::IsReady());
    AssetBundleCache::Hold(false);

    const std::string bytes = TestSupport::PackedPackage(dir.Path(), "ui");
    ASSERT_EQ(AssetBundleCache::Store(Download(bytes), "old", 1, 0, 0), "");
    ASSERT_EQ(AssetBundleCache::Store(Download(bytes), "fresh", 1, 0, 0), "");
    std::filesystem::last_write_time(AssetBundleCache::VersionFolder("old", 1),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    // A download an earlier run left unfinished goes too; one of this run stays.
    const std::filesystem::path leftover = Download("left");
    const std::filesystem::path running = Download("running");
    std::filesystem::last_write_time(leftover, std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    AssetBundleCache::SetExpirationDelay(24 * 3600);
    AssetBundleCache::ClearExpired();
    EXPECT_FALSE(AssetBundleCache::HasAnyVersion("old"));
    EXPECT_TRUE(AssetBundleCache::HasAnyVersion("fresh"));
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(running));

    // Delays of centuries, up to the control's days at the int limit, keep what is two days old.
    for (const std::int64_t days : {std::int64_t{200'000}, std::int64_t{std::numeric_limits<std::int32_t>::max()}}) {
        SCOPED_TRACE(days);
        // "old" was expired above, so it is stored again before being dated back.
        ASSERT_EQ(AssetBundleCache::Store(Download(bytes), "old", 1, 0, 0), "");
        std::filesystem::last_write_time(AssetBundleCache::VersionFolder("old", 1),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
        // days is 64 bits wide, so even the int limit times 86400, about 1.86e14, fits.
        AssetBundleCache::SetExpirationDelay(days * 86400);
        AssetBundleCache::ClearExpired();
        EXPECT_TRUE(AssetBundleCache::HasAnyVersion("old"));
        EXPECT_TRUE(AssetBundleCache::HasAnyVersion("fresh"));
    }
}

TEST_F(AssetBundleCacheTest, ABundleLoadsWithoutAnAppAtOnceAndPreloadsItsAtlases)
{
    TestSupport::WritePackage(dir / "ui", "ui");
    // An empty path gives no request at all, while a folder that does not exist gives a finished
    // request with a null result. Callers have to allow for both.
    EXPECT_EQ(AssetBundle::LoadFromFileAsync({}), nullptr);
    auto missing = AssetBundle::LoadFromFileAsync(dir / "none");
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Result(), nullptr);

    auto load = AssetBundle::LoadFromFileAsync(dir / "ui");
    // No App exists in this test to step frames, so the request has to be done by the time it is
    // returned.
    ASSERT_TRUE(load->IsDone());
    ASSERT_NE(load->Result(), nullptr);
    auto atlases = load->Result()->LoadAllAssetsAsync(true);
    ASSERT_TRUE(atlases->IsDone());
    ASSERT_EQ(atlases->Result().size(), 1u);
    EXPECT_EQ(atlases->Result()[0]->Name(), "icons");
    // Within the atlas the sprite is asked for by its short name, "coin", though its own name is
    // the full "icons/coin.png".
    ASSERT_NE(atlases->Result()[0]->GetSprite("coin"), nullptr);
    EXPECT_EQ(atlases->Result()[0]->GetSprite("coin")->Name(), "icons/coin.png");

    // The request still holds the bundle after Unload, so the object can be called, but its assets
    // are gone and asking for them throws.
    load->Result()->Unload(false);
    EXPECT_THROW(load->Result()->GetAssets(), std::logic_error);
}

TEST_F(AssetBundleCacheTest, AnUnloadedPackageIsKeptOnlyWhileAnObjectItBuiltLives)
{
    Engine::SceneManager::Reset();
    TestSupport::WritePackage(dir / "a", "a");
    TestSupport::WritePackage(dir / "b", "b");
    // Another package unloaded: when the ones retired before are looked over.
    const auto retireAnother = [this] { AssetBundle::Open(dir / "b")->Unload(false); };

    auto first = AssetBundle::Open(dir / "a");
    ASSERT_NE(first, nullptr);
    // A weak pointer watches the sprite without keeping it alive, so its expiry tells that the
    // package's assets were let go.
    const std::weak_ptr<const Engine::Sprite> sprite = first->GetAssets().GetSprite("icons/coin.png");
    Engine::GameObject* panel = first->Instantiate(*first->GetAssets().GetPrefab("Ui/Panel"), nullptr);
    ASSERT_NE(panel, nullptr);
    first->Unload(false);
    first.reset();
    retireAnother();
    EXPECT_FALSE(sprite.expired()) << "the panel it built still lives";

    // A child that outlives its parent still holds the package.
    Engine::GameObject* child = &panel->GetTransform().GetChild(0)->GetGameObject();
    // Made a root first, the child is no longer part of the panel's tree and survives its
    // destruction.
    child->GetTransform().SetParent(nullptr);
    Engine::Object::Destroy(panel);
    Engine::SceneManager::EndFrame();
    retireAnother();
    EXPECT_FALSE(sprite.expired()) << "the panel's child still lives";

    // With the child gone too, nothing built from "a" is left, and the next unloading of another
    // package must release it.
    Engine::Object::Destroy(child);
    Engine::SceneManager::EndFrame();
    retireAnother();
    EXPECT_TRUE(sprite.expired()) << "nothing it built is left";
    Engine::SceneManager::Reset();
}

} // namespace

} // namespace AssetBundleCacheTests
