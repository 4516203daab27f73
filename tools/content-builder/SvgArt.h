#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace Norvellan::Tools {

// A hand-written SVG source, parsed once and drawn at any pixel size.
// Errors are std::runtime_error naming the file and the reason.
class SvgArt {
public:
    // Throws when the file cannot be read or does not parse.
    static SvgArt Open(const std::filesystem::path& file);
    SvgArt(SvgArt&&) noexcept;
    SvgArt& operator=(SvgArt&&) noexcept;
    ~SvgArt();

    const std::filesystem::path& File() const { return _file; }
    // The root's width and height in pixels; throws when it has none.
    std::pair<int, int> Size() const;
    bool HasGroup(const std::string& id) const;
    // The whole picture, or only the element of the id (an animation frame),
    // scaled into width x height; straight (not premultiplied) RGBA.
    std::shared_ptr<Engine::Texture2D> Render(int width, int height, const std::string& groupId = {}) const;

private:
    struct Handle;
    SvgArt(std::filesystem::path file, std::unique_ptr<Handle> handle);
    std::filesystem::path _file;
    std::unique_ptr<Handle> _handle;
};

struct AtlasPlacement {
    int page = 0;
    int x = 0; // of the picture itself, past its padding
    int y = 0;
};

// Packs pictures of the given sizes into square pages of at most pageSize,
// each picture with padding pixels free around it; pageSizes gets each
// page's used width and height. groups (one a picture, or none: all one)
// keeps the pictures of a group on as few pages as hold them, so what is
// drawn together shares pages. Throws when one does not fit a page.
std::vector<AtlasPlacement> PackAtlas(const std::vector<std::pair<int, int>>& sizes, int pageSize, int padding,
                                      std::vector<std::pair<int, int>>& pageSizes, const std::vector<int>& groups = {});

} // namespace Norvellan::Tools
