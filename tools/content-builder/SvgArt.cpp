/*
 * Loads an SVG through librsvg and draws it with cairo into the engine's RGBA textures. Open
 * parses the file once into a handle that the SvgArt owns; Size, HasGroup and Render then work on
 * that same handle, so one object can be drawn repeatedly at different sizes. Failures are thrown
 * with the file's path in front, followed by librsvg's own message where it gives one.
 */
#include "SvgArt.h"

#include "Render/Texture2D.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Norvellan::Tools {

// Defined here so that the header needs no librsvg include. The null check matters when Open
// throws before svg was set.
struct SvgArt::Handle {
    RsvgHandle* svg = nullptr;
    ~Handle()
    {
        if (svg)
            g_object_unref(svg);
    }
};

namespace {

// Takes ownership of the error: the text is copied before the GError is freed, so the caller must
// not touch it afterwards. A null error gives "unknown error".
std::string TakeMessage(GError* error)
{
    std::string message = error && error->message ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message;
}

} // namespace

SvgArt::SvgArt(std::filesystem::path file, std::unique_ptr<Handle> handle)
    : _file(std::move(file)), _handle(std::move(handle))
{
}
// Defaulted here because unique_ptr needs the complete Handle to destroy it. A moved-from object
// has a null _handle, so only assigning to it or destroying it is allowed.
SvgArt::SvgArt(SvgArt&&) noexcept = default;
SvgArt& SvgArt::operator=(SvgArt&&) noexcept = default;
SvgArt::~SvgArt() = default;

SvgArt SvgArt::Open(const std::filesystem::path& file)
{
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error(file.string() + ": no such SVG file");
    GError* error = nullptr;
    auto handle = std::make_unique<Handle>();
    handle->svg = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle->svg)
        throw std::runtime_error(file.string() + ": does not parse: " + TakeMessage(error));
    return SvgArt(file, std::move(handle));
}

std::pair<int, int> SvgArt::Size() const
{
    double width = 0.0;
    double height = 0.0;
    // Sizes under one pixel are refused, so the rounding below cannot return 0; 31.5 becomes 32.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle->svg, &width, &height) || width < 1.0 || height < 1.0)
        throw std::runtime_error(_file.string()
                                 + ": the root has no width and height in pixels (or give the row a size)");
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

bool SvgArt::HasGroup(const std::string& id) const
{
    return rsvg_handle_has_sub(_handle->svg, ("#" + id).c_str());
}

std::shared_ptr<Engine::Texture2D> SvgArt::Render(int width, int height, const std::string& groupId) const
{
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        throw std::runtime_error(_file.string() + ": cannot draw at " + std::to_string(width) + "x"
                                 + std::to_string(height));
    if (!groupId.empty() && !HasGroup(groupId))
        throw std::runtime_error(_file.string() + ": no frame group id \"" + groupId + "\"");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    // A layer is drawn where it stands in the whole picture, not moved to the corner, so frames
    // rendered at one size stay aligned.
    const gboolean drawn = groupId.empty()
                               ? rsvg_handle_render_document(_handle->svg, cr, &viewport, &error)
                               : rsvg_handle_render_layer(_handle->svg, cr, ("#" + groupId).c_str(), &viewport, &error);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface);
    if (!drawn) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(_file.string() + ": cannot be drawn: " + TakeMessage(error));
    }
    // Cairo keeps premultiplied native-endian ARGB words; textures are straight RGBA.
    auto texture = std::make_shared<Engine::Texture2D>(_file.stem().string(), width, height);
    std::uint8_t* out = texture->MutablePixels().data();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by cairo's stride, which may be larger than width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, out += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, data + y * stride + x * 4, 4);
            const std::uint32_t a = word >> 24;
            // Divides the alpha out, rounding to nearest: c = 64 at a = 128 gives (16320 + 64) /
            // 128 = 128. Zero alpha would divide by zero, so it yields 0.
            const auto straight = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out[0] = straight((word >> 16) & 0xff);
            out[1] = straight((word >> 8) & 0xff);
            out[2] = straight(word & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    cairo_surface_destroy(surface);
    return texture;
}

} // namespace Norvellan::Tools
