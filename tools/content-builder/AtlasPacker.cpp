#include "SvgArt.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Tools {

std::vector<AtlasPlacement> PackAtlas(const std::vector<std::pair<int, int>>& sizes, int pageSize, int padding,
                                      std::vector<std::pair<int, int>>& pageSizes)
{
    pageSizes.clear();
    std::vector<AtlasPlacement> placements(sizes.size());
    std::vector<stbrp_rect> left;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int w = sizes[i].first + 2 * padding;
        const int h = sizes[i].second + 2 * padding;
        if (sizes[i].first < 1 || sizes[i].second < 1 || w > pageSize || h > pageSize)
            throw std::runtime_error("a picture of " + std::to_string(sizes[i].first) + "x"
                                     + std::to_string(sizes[i].second) + " does not fit an atlas page of "
                                     + std::to_string(pageSize));
        left.push_back({static_cast<int>(i), w, h, 0, 0, 0});
    }
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(pageSize));
    while (!left.empty()) {
        stbrp_context context;
        stbrp_init_target(&context, pageSize, pageSize, nodes.data(), pageSize);
        stbrp_pack_rects(&context, left.data(), static_cast<int>(left.size()));
        const int page = static_cast<int>(pageSizes.size());
        std::pair<int, int> used{0, 0};
        std::vector<stbrp_rect> next;
        for (const stbrp_rect& rect : left) {
            if (!rect.was_packed) {
                next.push_back(rect);
                continue;
            }
            placements[static_cast<std::size_t>(rect.id)] = {page, rect.x + padding, rect.y + padding};
            used = {std::max(used.first, rect.x + rect.w), std::max(used.second, rect.y + rect.h)};
        }
        if (next.size() == left.size())
            throw std::runtime_error("the atlas packer placed nothing on a page");
        pageSizes.push_back(used);
        left = std::move(next);
    }
    return placements;
}

} // namespace Norvellan::Tools
