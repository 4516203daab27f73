/*
 * Tests how PNG pages are shared, decoded, given back and refused, both through TextureFileCache
 * and on Texture2D directly. A test writes a known pattern to its own temporary folder, loads the
 * file by path or wraps its bytes in a deferred texture, and compares the result with the pixels
 * that were written. The cache is reached through static calls, so its pages and budget outlive a
 * single test and the fixture has to reset them. Order matters inside the tests: reading a
 * deferred page makes it hold its pixels, giving it back drops them, and changing it ties it to
 * memory, so each expectation depends on the calls before it.
 */
#include "Core/Log.h"
#include "Crypto/Crc32.h"
#include "Render/Texture2D.h"
#include "Render/TextureFileCache.h"
#include "Support/SdlAllocationLimit.h"
#include "Support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace TextureFileCacheTests {

namespace {

using namespace Engine;

// Two colours in a pattern, so a decode that mixed rows or channels shows;
// answers the pixels written.
std::vector<std::uint8_t> WritePicture(const std::filesystem::path& path, Color32 ink, int width = 16, int height = 8)
{
    Texture2D picture("picture", width, height);
    picture.Fill({0, 0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x + 2 * y) % 3 == 0)
                picture.SetPixel(x, y, ink);
    // An EXPECT, because the fatal ASSERT macros return without a value and do not compile in a
    // function that returns one.
    std::string error;
    EXPECT_TRUE(picture.SavePng(path.string(), &error)) << error;
    // These pixels come from memory and were never read back from the file, so comparing a decode
    // with them checks saving and loading together.
    return picture.Pixels();
}

std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps line-end translation away from the PNG bytes, and the stream buffer
    // iterators copy whitespace too. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TextureFileCacheTest : public ::testing::Test {
protected:
    // Pages retained by an earlier test would otherwise take up budget or answer a load here.
    void SetUp() override { TextureFileCache::Clear(); }
    void TearDown() override
    {
        // The budget goes back to what it was before the test body ran, since a changed one would
        // carry over to later tests.
        TextureFileCache::SetRetainedBytes(budget);
        TextureFileCache::Clear();
    }

    TestSupport::TempDir dir;
    // Read while the fixture is constructed, which is before SetUp and the test body, so it holds
    // the value from before any change made by the test.
    const std::size_t budget = TextureFileCache::RetainedBytes();
};

TEST_F(TextureFileCacheTest, AFileIsDecodedOnceToTheSamePixelsAsADirectLoad)
{
    const std::string path = (dir.Path() / "page.png").string();
    const auto written = WritePicture(path, {200, 30, 90, 255});
    std::string error;
    auto first = TextureFileCache::Load(path, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->Pixels(), written);
    // LoadPng makes a texture of its own from the same path, so this compares two separate
    // decodes.
    EXPECT_EQ(first->Pixels(), Texture2D::LoadPng(path)->Pixels());
    EXPECT_EQ(first->Width(), 16);
    EXPECT_EQ(first->Height(), 8);
    EXPECT_EQ(first->Name(), path);
    EXPECT_EQ(TextureFileCache::Load(path).get(), first.get()) << "a page in use is shared";
    // Once the last holder is gone a new texture could land at the same address, so identity is
    // followed by Id from here on, not by pointer.
    const std::uint64_t id = first->Id();
    first.reset();
    EXPECT_EQ(TextureFileCache::Load(path)->Id(), id) << "an unused page stays decoded within the budget";
}

TEST_F(TextureFileCacheTest, ARewrittenFileIsDecodedAfreshAndOldHoldersKeepTheirPicture)
{
    const std::filesystem::path path = dir.Path() / "page.png";
    const auto oldPixels = WritePicture(path, {10, 20, 30, 255});
    const auto before = TextureFileCache::Load(path.string());
    ASSERT_TRUE(before);
    // Taken before the second write, which replaces the file at the same path.
    const auto oldSize = std::filesystem::file_size(path);
    // Same size and place, other bytes (the ink's channels swapped, which
    // compresses to the same length): only the content tells them apart.
    const auto newPixels = WritePicture(path, {30, 20, 10, 255});
    // Guards the premise: if the sizes differed, the test could pass without the content being
    // compared at all.
    ASSERT_EQ(std::filesystem::file_size(path), oldSize);
    const auto after = TextureFileCache::Load(path.string());
    ASSERT_TRUE(after);
    EXPECT_NE(after->Id(), before->Id());
    EXPECT_EQ(after->Pixels(), newPixels);
    // The old page's pixels are first asked for here, after its file was overwritten, so they
    // cannot be fetched from the path at this point.
    EXPECT_EQ(before->Pixels(), oldPixels);
    EXPECT_EQ(TextureFileCache::Load(path.string()).get(), after.get());
}

TEST_F(TextureFileCacheTest, UnusedPagesBeyondTheBudgetGoLeastRecentFirst)
{
    const std::string a = (dir.Path() / "a.png").string();
    const std::string b = (dir.Path() / "b.png").string();
    WritePicture(a, {10, 200, 10, 255});
    WritePicture(b, {10, 10, 200, 255});
    // One 16 by 8 page at 4 bytes a pixel is 512 bytes, so the budget set next has room for
    // exactly one unused page.
    const std::size_t page = 16 * 8 * 4;
    TextureFileCache::SetRetainedBytes(page);
    // The texture is held only until the end of the statement, so page a is already unused when b
    // is loaded and pushes it out.
    const std::uint64_t idA = TextureFileCache::Load(a)->Id();
    const std::uint64_t idB = TextureFileCache::Load(b)->Id();
    EXPECT_EQ(TextureFileCache::Load(b)->Id(), idB) << "the latest page is kept";
    const auto heldA = TextureFileCache::Load(a);
    EXPECT_NE(heldA->Id(), idA) << "the older page went when the budget was full";
    EXPECT_EQ(TextureFileCache::Load(a).get(), heldA.get());
    // With no budget left b, which nobody holds, has to go, while a lives on through heldA.
    TextureFileCache::SetRetainedBytes(0);
    EXPECT_EQ(TextureFileCache::Load(a).get(), heldA.get()) << "a page in use is shared whatever the budget";
    EXPECT_NE(TextureFileCache::Load(b)->Id(), idB);
}

TEST_F(TextureFileCacheTest, ThreadsAskingAtOnceShareOneDecode)
{
    const std::string path = (dir.Path() / "page.png").string();
    const auto written = WritePicture(path, {90, 90, 250, 255}, 64, 64);
    // Sized before the threads start: each thread writes only its own slot and the vector never
    // grows, so the slots need no lock.
    std::vector<std::shared_ptr<const Texture2D>> got(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < got.size(); ++i)
        threads.emplace_back([&got, &path, i] { got[i] = TextureFileCache::Load(path); });
    // Joining comes before the first ASSERT, because a failed one returns at once and destroying a
    // thread that is still joinable ends the program.
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_TRUE(got[0]);
    // All the results are still held in the vector, so equal addresses mean one shared texture and
    // not a reused address.
    for (const auto& texture : got)
        EXPECT_EQ(texture.get(), got[0].get());
    EXPECT_EQ(got[0]->Pixels(), written);
}

TEST_F(TextureFileCacheTest, MissingOrUndecodableFilesGiveNullAndAReason)
{
    std::string error;
    const std::string missing = (dir.Path() / "none.png").string();
    EXPECT_EQ(TextureFileCache::Load(missing, &error), nullptr);
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    const std::filesystem::path junk = dir.Path() / "junk.png";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(junk, std::ios::binary) << "not a picture at all";
    // Without this the message left by the missing file would satisfy the last check.
    error.clear();
    EXPECT_EQ(TextureFileCache::Load(junk.string(), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// A page is decoded when its pixels are first asked for: its size comes from
// the header at once; a page whose data turns out broken is logged and
// stays transparent instead of failing the draw that asked.
TEST_F(TextureFileCacheTest, APageIsSizedAtOnceAndDecodedWhenFirstRead)
{
    const std::string path = (dir.Path() / "page.png").string();
    const auto written = WritePicture(path, {10, 220, 40, 255}, 24, 12);
    const std::string bytes = ReadBytes(path);
    const auto good = Texture2D::DeferPng(bytes, path);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Width(), 24);
    EXPECT_EQ(good->Height(), 12);
    EXPECT_EQ(good->GetPixel(0, 0), (Color32{10, 220, 40, 255}));
    EXPECT_EQ(good->Pixels(), written);

    // The first 40 bytes hold the 8-byte signature, the 25-byte header chunk and 7 bytes of the
    // next chunk. The size can therefore still be read, while the filler ruins what follows.
    std::string broken = bytes.substr(0, 40) + std::string(64, 'x');
    const auto bad = Texture2D::DeferPng(broken, "broken.png");
    ASSERT_TRUE(bad) << "the header reads, so the page is made";
    std::vector<std::string> logged;
    // Subscribed before the first read, since that is when the message is sent. It is declared
    // after the list its callback writes to, so it is destroyed before the list.
    auto subscription = Log::MessageReceived().Subscribe(
        [&logged](const std::string& message, const std::string&, LogType) { logged.push_back(message); });
    // The broken page keeps the size from its header: 24 * 12 * 4 is 1152 bytes, all zero.
    EXPECT_EQ(bad->Pixels(), std::vector<std::uint8_t>(24 * 12 * 4, 0));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken.png"), std::string::npos) << logged[0];
    // The pattern inks (3, 3), as 3 + 2 * 3 is divisible by 3, so an alpha of 0 there cannot come
    // from a decoded picture.
    EXPECT_EQ(bad->GetPixel(3, 3).a, 0) << "decoded once, logged once";
    EXPECT_EQ(logged.size(), 1u);

    std::string error;
    EXPECT_EQ(Texture2D::DeferPng("not a picture", "junk.png", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// A PNG's header comes from a package: one naming a side past the largest
// texture is refused from the header, before the decoder takes room for
// pixels that a file of a few hundred bytes never holds.
TEST_F(TextureFileCacheTest, APngWhoseHeaderIsTooLargeIsRefusedBeforeItsPixelsAreMade)
{
    const std::string path = (dir.Path() / "page.png").string();
    WritePicture(path, {10, 220, 40, 255});
    const std::string bytes = ReadBytes(path);
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
    };
    // At 4 bytes a pixel the first size would need 14.4 GB. The second is too large in height
    // only, and the third has a width just one past the limit.
    for (const Case& size : {Case{60000, 60000}, Case{1, 0x7fffffff}, Case{Texture2D::MAX_SIDE + 1, 40000}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        std::string header = bytes;
        // PNG stores numbers with the high byte first: 60000 is written as 00 00 EA 60.
        const auto put32 = [&header](std::size_t at, std::uint32_t value) {
            for (std::size_t i = 0; i < 4; ++i)
                header[at + i] = static_cast<char>(value >> (24 - 8 * i));
        };
        // The signature takes 8 bytes and the chunk's length and type 4 each, so the width sits at
        // 16 and the height at 20. The checksum at 29 is written last because it covers both: 17
        // bytes from 12, the type and 13 bytes of data.
        put32(16, size.width);
        put32(20, size.height);
        // The chunk's CRC covers its type and data: a decoder reads on past a right one.
        put32(29, Crc32::Of(std::span(reinterpret_cast<const std::uint8_t*>(header.data()) + 12, 17)));

        // Made anew for each size, so the largest request checked below belongs to the two calls
        // in this pass.
        const TestSupport::SdlAllocationLimit memory(64 * 1024 * 1024);
        std::string deferError;
        EXPECT_EQ(Texture2D::DeferPng(header, "huge.png", &deferError), nullptr);
        std::string decodeError;
        EXPECT_EQ(Texture2D::DecodePng(header, "huge.png", &decodeError), nullptr);
        EXPECT_LE(memory.Largest(), 64u * 1024 * 1024) << "room asked for the header's pixels";
        EXPECT_EQ(deferError, "image size out of range");
        EXPECT_EQ(decodeError, "image size out of range");
    }
}

// A page given back after its upload is decoded again when next read; one
// changed since keeps its change, and a broken one is not decoded again.
TEST_F(TextureFileCacheTest, APageGivenBackIsDecodedAgainUnlessChanged)
{
    const std::string path = (dir.Path() / "page.png").string();
    const auto written = WritePicture(path, {10, 220, 40, 255}, 24, 12);
    const std::string bytes = ReadBytes(path);
    const auto page = Texture2D::DeferPng(bytes, path);
    ASSERT_TRUE(page);
    page->ReleasePixels(); // not decoded yet: nothing to give back
    EXPECT_EQ(page->Pixels(), written);
    page->ReleasePixels();
    EXPECT_EQ(page->Pixels(), written) << "decoded again";
    // Taken after the second decode, so the difference checked next comes from SetPixel alone.
    const std::uint64_t version = page->Version();
    page->SetPixel(1, 1, {1, 2, 3, 4});
    EXPECT_NE(page->Version(), version);
    page->ReleasePixels();
    EXPECT_EQ(page->GetPixel(1, 1), (Color32{1, 2, 3, 4})) << "a changed page keeps its pixels";
    // The neighbouring ink shows that the change was made on the full picture and not on an empty
    // one.
    EXPECT_EQ(page->GetPixel(0, 0), (Color32{10, 220, 40, 255}));

    const Texture2D made("made", 2, 2);
    made.ReleasePixels();
    EXPECT_EQ(made.Pixels().size(), 2u * 2u * 4u) << "a texture made in memory has no PNG to decode";

    const auto bad = Texture2D::DeferPng(bytes.substr(0, 40) + std::string(64, 'x'), "broken.png");
    ASSERT_TRUE(bad);
    std::vector<std::string> logged;
    auto subscription = Log::MessageReceived().Subscribe(
        [&logged](const std::string& message, const std::string&, LogType) { logged.push_back(message); });
    // The pattern inks (0, 0), so a good decode would give an alpha of 255 here.
    EXPECT_EQ(bad->GetPixel(0, 0).a, 0);
    bad->ReleasePixels();
    EXPECT_EQ(bad->GetPixel(0, 0).a, 0);
    EXPECT_EQ(logged.size(), 1u) << "broken once, told once";
}

TEST_F(TextureFileCacheTest, AnUnheldPageIsVisitedFromItsPngWithoutBeingKept)
{
    const std::string path = (dir.Path() / "page.png").string();
    const auto written = WritePicture(path, {10, 220, 40, 255}, 24, 12);
    const std::string bytes = ReadBytes(path);
    // The rows the visit saw, packed.
    const auto visit = [](const Texture2D& texture, std::vector<std::uint8_t>& seen) {
        seen.clear();
        return texture.VisitUnheldPixels([&](const std::uint8_t* rows, int pitch) {
            for (int y = 0; y < texture.Height(); ++y)
                seen.insert(seen.end(), rows + static_cast<std::ptrdiff_t>(y) * pitch,
                    rows + static_cast<std::ptrdiff_t>(y) * pitch + texture.Width() * 4);
        });
    };
    std::vector<std::uint8_t> seen;
    const auto page = Texture2D::DeferPng(bytes, path);
    ASSERT_TRUE(page);
    ASSERT_TRUE(visit(*page, seen)) << "not decoded yet";
    EXPECT_EQ(seen, written);
    ASSERT_TRUE(visit(*page, seen)) << "the visit kept nothing";
    // Asking for the pixels makes the page hold them, which is what turns the next visit down.
    EXPECT_EQ(page->Pixels(), written);
    EXPECT_FALSE(visit(*page, seen)) << "held pixels are read as they are";
    page->ReleasePixels();
    EXPECT_TRUE(visit(*page, seen)) << "given back";
    page->SetPixel(0, 0, {1, 2, 3, 4});
    page->ReleasePixels();
    EXPECT_FALSE(visit(*page, seen)) << "a changed page has no PNG of its pixels";

    const Texture2D made("made", 2, 2);
    EXPECT_FALSE(visit(made, seen));
    const auto bad = Texture2D::DeferPng(bytes.substr(0, 40) + std::string(64, 'x'), "broken.png");
    ASSERT_TRUE(bad);
    EXPECT_FALSE(visit(*bad, seen)) << "what cannot be decoded is left to Pixels, which tells why";
    EXPECT_TRUE(seen.empty());
}

// An upload reads a plain RGBA page in bands of rows, never whole; any other
// PNG comes as one band; held, made or broken pages are not visited.
TEST_F(TextureFileCacheTest, AnUnheldPageIsVisitedInBandsOfRows)
{
    const std::string path = (dir.Path() / "page.png").string();
    // Partial alpha shows up a path that drops or premultiplies it: at 200 of 255, the green of
    // 220 would become about 173.
    const auto written = WritePicture(path, {10, 220, 40, 200}, 24, 12);
    const std::string bytes = ReadBytes(path);
    struct Seen {
        std::vector<std::pair<int, int>> bands;
        std::vector<std::uint8_t> pixels;
    };
    // The row pointer starts at the band and not at the top of the page, so rows are counted from
    // 0 to count, and y only tells where the band belongs.
    const auto visit = [](const Texture2D& texture, int bandRows, Seen& seen) {
        seen = {};
        return texture.VisitUnheldRows(bandRows, [&](const std::uint8_t* rows, int pitch, int y, int count) {
            seen.bands.emplace_back(y, count);
            for (int i = 0; i < count; ++i)
                seen.pixels.insert(seen.pixels.end(), rows + static_cast<std::ptrdiff_t>(i) * pitch,
                    rows + static_cast<std::ptrdiff_t>(i) * pitch + texture.Width() * 4);
        });
    };
    const auto page = Texture2D::DeferPng(bytes, path);
    ASSERT_TRUE(page);
    // Rows per band, then the bands expected for 12 rows as first row and count. With 5 the last
    // band holds the 2 rows left over, and 100 is cut to the page's height.
    const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> cases = {
        {5, {{0, 5}, {5, 5}, {10, 2}}},
        {12, {{0, 12}}},
        {100, {{0, 12}}},
        {1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}}},
    };
    // One page serves all the cases, which works only because a visit does not leave it holding
    // its pixels.
    for (const auto& [bandRows, bands] : cases) {
        SCOPED_TRACE(bandRows);
        Seen seen;
        ASSERT_TRUE(visit(*page, bandRows, seen));
        EXPECT_EQ(seen.bands, bands);
        EXPECT_EQ(seen.pixels, written);
    }

    // Grey without alpha is not a plain RGBA page: read whole, as one band.
    const std::string greyPath = (dir.Path() / "grey.png").string();
    SDL_Surface* grey = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(grey);
    SDL_FillRect(grey, nullptr, SDL_MapRGB(grey->format, 70, 70, 70));
    ASSERT_EQ(IMG_SavePNG(grey, greyPath.c_str()), 0);
    SDL_FreeSurface(grey);
    const std::string greyBytes = ReadBytes(greyPath);
    const auto greyPage = Texture2D::DeferPng(greyBytes, greyPath);
    ASSERT_TRUE(greyPage);
    Seen seen;
    // Bands of one row are asked for, yet both rows arrive together.
    ASSERT_TRUE(visit(*greyPage, 1, seen));
    EXPECT_EQ(seen.bands, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(seen.pixels, Texture2D::LoadPng(greyPath)->Pixels());

    EXPECT_EQ(page->Pixels(), written);
    EXPECT_FALSE(visit(*page, 4, seen)) << "held pixels are read as they are";
    const Texture2D made("made", 2, 2);
    EXPECT_FALSE(visit(made, 4, seen));
    const auto bad = Texture2D::DeferPng(bytes.substr(0, 40) + std::string(64, 'x'), "broken.png");
    ASSERT_TRUE(bad);
    EXPECT_FALSE(visit(*bad, 4, seen));
    // The last 20 bytes take the 12-byte end chunk and 8 bytes before it, so the header and the
    // start of the data are still good. The result speaks for the whole page, and what was seen up
    // to the break is not checked.
    const auto cut = Texture2D::DeferPng(bytes.substr(0, bytes.size() - 20), "cut.png");
    ASSERT_TRUE(cut);
    EXPECT_FALSE(visit(*cut, 4, seen)) << "a page that breaks off is not told read";
}

TEST(Texture2DPixelsTest, ATextureTakesPixelsOfItsExactSizeOnly)
{
    std::vector<std::uint8_t> pixels(2 * 3 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i);
    const Texture2D texture("made", 2, 3, pixels);
    EXPECT_EQ(texture.Pixels(), pixels);
    // Each byte equals its own index, so the pixel at (1, 2) in a texture 2 wide starts at (2 * 2
    // + 1) * 4 = 20.
    EXPECT_EQ(texture.GetPixel(1, 2), (Color32{20, 21, 22, 23}));
    // One byte short of the 24 needed.
    EXPECT_THROW(Texture2D("short", 2, 3, std::vector<std::uint8_t>(23)), std::invalid_argument);
    // An empty list is the exact size for 0 by 3, so the size comparison alone would let it
    // through and the side itself has to be refused.
    EXPECT_THROW(Texture2D("none", 0, 3, {}), std::invalid_argument);
}

TEST(Texture2DPixelsTest, ASaveThatCannotBeWrittenIsAFailure)
{
    Texture2D picture("picture", 64, 64);
    picture.Fill({10, 20, 30, 255});
    TestSupport::TempDir dir;
    // The two paths fail at different moments: /dev/full opens but refuses the data, which may
    // surface only when buffered bytes are flushed, while the missing folder already stops the
    // file from being opened.
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"a full disk", "/dev/full"},
        {"a missing folder", (dir.Path() / "missing" / "picture.png").string()},
    };
    for (const auto& c : cases) {
        // The device does not exist on every platform, and there only the missing folder is tried.
        if (c.path == "/dev/full" && !std::filesystem::exists(c.path))
            continue;
        std::string error;
        EXPECT_FALSE(picture.SavePng(c.path, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

} // namespace

} // namespace TextureFileCacheTests
