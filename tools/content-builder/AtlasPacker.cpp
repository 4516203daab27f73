#include "SvgArt.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>

namespace {
void StableSort(void* base, std::size_t count, std::size_t size, int (*compare)(const void*, const void*));
} // namespace

// The packer sorts by height and width with qsort, which leaves pictures of
// one size in whatever order the C library likes: the pages would differ
// from one build machine to another. A stable sort keeps them as given.
#define STBRP_SORT StableSort
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace {

// The packer sorts nothing but its rects.
void StableSort(void* base, std::size_t count, std::size_t, int (*compare)(const void*, const void*))
{
    auto* rects = static_cast<stbrp_rect*>(base);
    std::stable_sort(rects, rects + count,
                     [compare](const stbrp_rect& a, const stbrp_rect& b) { return compare(&a, &b) < 0; });
}

} // namespace

namespace Norvellan::Tools {

namespace {

// Packs the rects on one fresh page; true when every one was placed.
bool PackPage(std::vector<stbrp_rect>& rects, int pageSize, std::vector<stbrp_node>& nodes)
{
    stbrp_context context;
    stbrp_init_target(&context, pageSize, pageSize, nodes.data(), pageSize);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

} // namespace

std::vector<AtlasPlacement> PackAtlas(const std::vector<std::pair<int, int>>& sizes, int pageSize, int padding,
                                      std::vector<std::pair<int, int>>& pageSizes, const std::vector<int>& groups)
{
    pageSizes.clear();
    std::vector<AtlasPlacement> placements(sizes.size());
    // The pictures of each group in the order groups first appear.
    std::vector<std::vector<stbrp_rect>> byGroup;
    std::map<int, std::size_t> groupIndex;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int w = sizes[i].first + 2 * padding;
        const int h = sizes[i].second + 2 * padding;
        if (sizes[i].first < 1 || sizes[i].second < 1 || w > pageSize || h > pageSize)
            throw std::runtime_error("a picture of " + std::to_string(sizes[i].first) + "x"
                                     + std::to_string(sizes[i].second) + " does not fit an atlas page of "
                                     + std::to_string(pageSize));
        const int group = i < groups.size() ? groups[i] : 0;
        const auto [at, added] = groupIndex.try_emplace(group, byGroup.size());
        if (added)
            byGroup.emplace_back();
        byGroup[at->second].push_back({static_cast<int>(i), w, h, 0, 0, 0});
    }
    // A backend uploads whole pages: a group kept on as few pages as it
    // fits means drawing it needs only those. A group goes on the first page
    // with room for all of it, else on pages of its own, and pages keep
    // taking later groups that fit their space.
    std::vector<std::vector<stbrp_rect>> pages;
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(pageSize));
    for (std::vector<stbrp_rect>& left : byGroup) {
        bool placed = false;
        for (std::vector<stbrp_rect>& page : pages) {
            std::vector<stbrp_rect> tried = page;
            tried.insert(tried.end(), left.begin(), left.end());
            if (PackPage(tried, pageSize, nodes)) {
                page = std::move(tried);
                placed = true;
                break;
            }
        }
        while (!placed && !left.empty()) {
            PackPage(left, pageSize, nodes);
            std::vector<stbrp_rect> page;
            std::vector<stbrp_rect> next;
            for (const stbrp_rect& rect : left)
                (rect.was_packed ? page : next).push_back(rect);
            if (page.empty())
                throw std::runtime_error("the atlas packer placed nothing on a page");
            pages.push_back(std::move(page));
            left = std::move(next);
        }
    }
    // Each page's layout is the last packing that took all of it.
    for (const std::vector<stbrp_rect>& rects : pages) {
        const int page = static_cast<int>(pageSizes.size());
        std::pair<int, int> used{0, 0};
        for (const stbrp_rect& rect : rects) {
            placements[static_cast<std::size_t>(rect.id)] = {page, rect.x + padding, rect.y + padding};
            used = {std::max(used.first, rect.x + rect.w), std::max(used.second, rect.y + rect.h)};
        }
        pageSizes.push_back(used);
    }
    return placements;
}

} // namespace Norvellan::Tools
