#include "SvgArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

// This executable's qsort: a conforming one that puts equal elements first to
// last or last to first as the test asks, as C libraries differ in doing.
namespace AtlasLayoutTests {
bool reverseTies = false;
} // namespace AtlasLayoutTests

extern "C" void qsort(void* base, std::size_t count, std::size_t size, int (*compare)(const void*, const void*))
{
    char* bytes = static_cast<char*>(base);
    const std::vector<char> copy(bytes, bytes + count * size);
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = AtlasLayoutTests::reverseTies ? count - 1 - i : i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return compare(&copy[a * size], &copy[b * size]) < 0; });
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(bytes + i * size, &copy[order[i] * size], size);
}

namespace AtlasLayoutTests {

using Norvellan::Tools::PackAtlas;

std::vector<std::tuple<int, int, int>> Layout(const std::vector<std::pair<int, int>>& sizes, bool reversed,
                                              std::vector<std::pair<int, int>>& pages)
{
    reverseTies = reversed;
    std::vector<std::tuple<int, int, int>> layout;
    for (const auto& placed : PackAtlas(sizes, 128, 2, pages))
        layout.emplace_back(placed.page, placed.x, placed.y);
    reverseTies = false;
    return layout;
}

TEST(AtlasLayoutTest, PicturesOfOneSizeKeepTheirPlacesWhateverOrderTheCLibrarySortsTiesIn)
{
    // A sheet's frames are pictures of one size; two pages' worth of them.
    std::vector<std::pair<int, int>> sizes(12, {36, 36});
    sizes.insert(sizes.begin() + 3, {20, 50});
    sizes.push_back({20, 50});
    std::vector<std::pair<int, int>> pages;
    std::vector<std::pair<int, int>> reversedPages;
    const auto layout = Layout(sizes, false, pages);
    EXPECT_EQ(Layout(sizes, true, reversedPages), layout);
    EXPECT_EQ(reversedPages, pages);
    EXPECT_GT(pages.size(), 1u);
}

} // namespace AtlasLayoutTests
