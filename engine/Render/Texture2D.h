#pragma once

#include "Core/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One pixel of 8-bit RGBA.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color color);
};

// An RGBA image in memory, rows top to bottom. Backends upload it on first
// use and again after a change (Version), keyed by Id, which no other
// texture of the run ever shares.
class Texture2D {
public:
    // The longest side of a texture, in pixels.
    static constexpr int MAX_SIDE = 16384;

    Texture2D(std::string name, int width, int height);
    // Takes the pixels (RGBA rows, top to bottom: width * height * 4 bytes).
    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> pixels);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Reads a PNG file; null, with the reason in error, when it cannot be read.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path, std::string* error = nullptr);
    // The same from the file's bytes already read; name is the file's path.
    // A PNG whose header gives a side past MAX_SIDE is refused unread.
    static std::shared_ptr<Texture2D> DecodePng(std::string_view bytes, const std::string& name,
        std::string* error = nullptr);
    // A PNG whose pixels are decoded only when first asked for (its header
    // gives the size), so a page nothing draws costs no decode. Anything
    // else, or a PNG whose header cannot be read, is decoded at once as
    // DecodePng does. A deferred page that then fails to decode logs the
    // reason and stays transparent.
    static std::shared_ptr<Texture2D> DeferPng(std::string bytes, const std::string& name,
        std::string* error = nullptr);
    // Writes the texture as a PNG file; false, with the reason in error, on failure.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 pixel);
    // Blends the colour over the pixel by its alpha (pixels outside are ignored).
    void BlendPixel(int x, int y, Color color);
    void Fill(Color32 pixel);
    const std::vector<std::uint8_t>& Pixels() const
    {
        Materialize();
        return _pixels;
    }
    std::vector<std::uint8_t>& MutablePixels();
    // A PNG decoded when first asked for, while unchanged, gives its pixels
    // back: the next read decodes them again. A backend that keeps its own
    // copy of what it uploaded calls this, so a page is not held twice.
    void ReleasePixels() const;
    // A PNG decoded when first asked for whose pixels are not held now is
    // decoded for the visit alone (RGBA rows, pitch bytes apart) and not
    // kept, so an upload holds one copy of a page, not two. False, with no
    // visit, when the pixels are held (read Pixels) or cannot be decoded.
    bool VisitUnheldPixels(const std::function<void(const std::uint8_t* rows, int pitch)>& visit) const;
    // The same a band of rows at a time (rowCount rows from firstRow), so
    // a plain 8-bit RGBA PNG is never decoded whole: an upload then holds a
    // band beside the texture, not a second page. Other PNGs come as one band.
    using RowsVisit = std::function<void(const std::uint8_t* rows, int pitch, int firstRow, int rowCount)>;
    bool VisitUnheldRows(int bandRows, const RowsVisit& visit) const;

private:
    struct Deferred {};
    Texture2D(Deferred, std::string name, int width, int height, std::string encoded);
    void Materialize() const
    {
        if (_deferred)
            Decode();
    }
    void Decode() const;
    // The PNG while the pixels are its own and not held; else null.
    std::shared_ptr<const std::string> UnheldPng() const;
    // The pixels are about to change: they no longer come from the PNG.
    void Detach();

    std::string _name;
    int _width;
    int _height;
    std::uint64_t _id;
    std::uint64_t _version = 0;
    // Fixed at construction; a deferred texture's bytes and pixels are
    // handed over under a lock of the texture module's.
    bool _deferred = false;
    // The PNG, kept while the pixels are its own, to decode them again.
    mutable std::shared_ptr<const std::string> _encoded;
    mutable bool _decoded = false;
    mutable std::vector<std::uint8_t> _pixels;
};

} // namespace Engine
