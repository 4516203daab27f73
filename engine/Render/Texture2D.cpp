/*
 * Holds RGBA pictures whose pixels are either in memory from the start or decoded from their PNG
 * bytes on demand. Readers go through Materialize, which decodes a deferred picture under one
 * module-wide lock; ReleasePixels drops the pixels again while the PNG is still their source. An
 * edit first calls Detach, which decodes and then forgets the PNG, and afterwards raises the
 * version. The visit functions decode for one caller and leave the texture as it was, by rows
 * through libpng where the format allows, else whole through SDL_image. Saving encodes into memory
 * first, then writes the file.
 */
#include "Render/Texture2D.h"

#include "Core/Log.h"
#include "Render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {
// Atomic, so textures made on different threads still get distinct ids; the first one is 1.
std::atomic<std::uint64_t> nextTextureId{1};

// NotPlain means no band was handed out, so the caller may still decode the picture another way.
// Broken means at least one was, so starting over would hand out rows twice.
enum class Texture2DRows { Read, NotPlain, Broken };

// A read position in bytes owned by the caller, who must keep them alive until the read struct is
// destroyed.
struct Texture2DPngSource {
    const std::string* bytes;
    std::size_t at;
};

// libpng expects exactly count bytes or an error. png_error does not return: it jumps to the
// setjmp in Texture2DReadRgbaRows, so the copy below runs only when enough bytes are left. The
// test subtracts rather than adds, so a huge count cannot wrap around.
void Texture2DPngRead(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<Texture2DPngSource*>(png_get_io_ptr(png));
    if (count > source->bytes->size() - source->at)
        png_error(png, "the picture ends early");
    std::memcpy(out, source->bytes->data() + source->at, count);
    source->at += count;
}

// Reads a non-interlaced 8-bit RGBA PNG of the size given in bands of rows,
// each handed to visit; anything else is NotPlain (read it whole instead).
// Nothing with a destructor lives between the setjmp and a libpng error.
Texture2DRows Texture2DReadRgbaRows(const std::string& bytes, int width, int height, int bandRows,
    const std::function<void(const std::uint8_t*, int, int, int)>& visit)
{
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        return Texture2DRows::NotPlain;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Reached with png null or without its info struct; libpng's destroy call accepts a null
        // png.
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Texture2DRows::NotPlain;
    }
    const int band = std::min(bandRows, height);
    // Allocated before the setjmp, so a jump back does not skip its destructor: it is freed on the
    // normal return.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(band));
    Texture2DPngSource source{&bytes, 0};
    Texture2DRows result = Texture2DRows::Read;
    // Without volatile, a local changed after setjmp has no dependable value once longjmp returns
    // there.
    volatile int y = 0; // read after a libpng error jumps back
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        // y moves on only after a band was visited, so 0 here means the visitor has seen nothing.
        return y == 0 ? Texture2DRows::NotPlain : Texture2DRows::Broken;
    }
    png_set_read_fn(png, &source, Texture2DPngRead);
    png_read_info(png, info);
    // The rows buffer was sized from the caller's width at 4 bytes a pixel, so the layout and size
    // must match before png_read_row writes into it. Palette, 16-bit and interlaced pictures leave
    // here unread.
    if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB_ALPHA
        || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE
        || png_get_image_width(png, info) != static_cast<png_uint_32>(width)
        || png_get_image_height(png, info) != static_cast<png_uint_32>(height)) {
        result = Texture2DRows::NotPlain;
    } else {
        const std::size_t pitch = static_cast<std::size_t>(width) * 4;
        while (y < height) {
            // The last band may be shorter: 100 rows in bands of 64 come as 64 from row 0, then 36
            // from row 64.
            const int count = std::min(band, height - y);
            for (int i = 0; i < count; ++i)
                png_read_row(png, rows.data() + pitch * static_cast<std::size_t>(i), nullptr);
            visit(rows.data(), static_cast<int>(pitch), y, count);
            y = y + count;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

// Clamps before scaling, so out-of-range colours saturate instead of wrapping, and rounds to
// nearest: 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Checks both sides before multiplying, so the result is at most 16384 * 16384 * 4 bytes, 1 GiB.
// Callers rely on the throw to stop a bad size before any allocation.
std::size_t Texture2DBytes(int width, int height)
{
    if (width <= 0 || height <= 0 || width > Texture2D::MAX_SIDE || height > Texture2D::MAX_SIDE)
        throw std::invalid_argument("texture size must be 1 to " + std::to_string(Texture2D::MAX_SIDE)
                                    + " pixels a side");
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Takes the decoded surface (null: the decoder's reason goes to error).
std::shared_ptr<Texture2D> Texture2DFromLoaded(SDL_Surface* loaded, const std::string& name, std::string* error)
{
    if (!loaded) {
        if (error)
            *error = IMG_GetError();
        return nullptr;
    }
    // Takes ownership of the surface: it is freed whether or not a texture came out of it.
    auto texture = SdlLibraries::ToTexture(loaded, name, error);
    SDL_FreeSurface(loaded);
    return texture;
}

// One lock for all deferred textures, so their decodes run one at a time. It is built on first
// use, which keeps it independent of the order in which statics are initialized.
std::mutex& Texture2DDeferredLock()
{
    static std::mutex lock;
    return lock;
}

// None is not a refusal: the bytes may be another image format, which DecodePng still passes to
// the decoder.
enum class Texture2DPngHeader { None, Sized, OutOfRange };

// Width and height from a PNG's header: none when the bytes do not start as
// a PNG's, out of range when a side is 0 or past the largest texture.
Texture2DPngHeader Texture2DPngSize(std::string_view bytes, int& width, int& height)
{
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR")
        return Texture2DPngHeader::None;
    const auto be32 = [&bytes](std::size_t at) {
        std::uint32_t v = 0;
        // The cast to an unsigned byte matters where char is signed: a byte of 0x80 or more would
        // otherwise extend its sign over the higher bits. Bytes 00 00 02 00 give 512.
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
        return v;
    };
    const std::uint32_t w = be32(16);
    const std::uint32_t h = be32(20);
    constexpr auto MAX_SIDE = static_cast<std::uint32_t>(Texture2D::MAX_SIDE);
    // Compared while still unsigned, so a side of 2^31 or more is refused here rather than turning
    // negative in the cast to int.
    if (w < 1 || h < 1 || w > MAX_SIDE || h > MAX_SIDE)
        return Texture2DPngHeader::OutOfRange;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return Texture2DPngHeader::Sized;
}

// The picture in the bytes (at most INT_MAX of them), typed by the name's
// extension as a load from the file is; null, with SDL_image's reason, when
// it cannot be read.
SDL_Surface* Texture2DLoadSurface(std::string_view bytes, const std::string& name)
{
    SdlLibraries::EnsureImage();
    const std::size_t dot = name.rfind('.');
    // "page.png" gives "png"; a name without a dot gives an empty type, passed as null so that
    // SDL_image goes by the contents alone.
    const std::string type = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the source, on failure too, so nothing is left to free here. The
    // bytes themselves are only borrowed for the call.
    return source ? IMG_LoadTyped_RW(source, 1, type.empty() ? nullptr : type.c_str()) : nullptr;
}

// SDL_image's PNG writer does not look at what its writes return, so a full
// disk reads as saved: the picture is encoded into memory and written out here.
std::size_t Texture2DPngSinkWrite(SDL_RWops* sink, const void* data, std::size_t size, std::size_t count)
{
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(sink->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    // SDL counts objects, not bytes, so returning count reports a complete write.
    return count;
}

Sint64 Texture2DPngSinkSize(SDL_RWops* sink)
{
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(sink->hidden.unknown.data1)->size());
}

// Written in order only: a seek just tells where the end is.
Sint64 Texture2DPngSinkSeek(SDL_RWops* sink, Sint64 offset, int whence)
{
    const Sint64 end = Texture2DPngSinkSize(sink);
    // SDL asks for the current position with a seek of 0 from RW_SEEK_CUR, so that must succeed
    // even though real seeks are refused.
    return (whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0 ? end : SDL_SetError("cannot seek");
}

std::size_t Texture2DPngSinkRead(SDL_RWops*, void*, std::size_t, std::size_t)
{
    return 0;
}

// Frees only the stream; the byte vector belongs to the caller of Texture2DEncodePng.
int Texture2DPngSinkClose(SDL_RWops* sink)
{
    SDL_FreeRW(sink);
    return 0;
}

bool Texture2DEncodePng(SDL_Surface* surface, std::vector<std::uint8_t>& bytes)
{
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink)
        return false;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &bytes;
    sink->size = Texture2DPngSinkSize;
    sink->seek = Texture2DPngSinkSeek;
    sink->read = Texture2DPngSinkRead;
    sink->write = Texture2DPngSinkWrite;
    sink->close = Texture2DPngSinkClose;
    // The 1 has the writer close the sink, which frees it through Texture2DPngSinkClose. The
    // vector must therefore outlive this call, but the sink does not.
    return IMG_SavePNG_RW(surface, sink, 1) == 0;
}

bool Texture2DWriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file)
        return false;
    // With an object size of 1 the result is a byte count, so a partial write compares unequal.
    // The close below is a statement of its own so that it happens after a failed write as well.
    const bool written = SDL_RWwrite(file, bytes.data(), 1, bytes.size()) == bytes.size();
    // What is still buffered goes out on close: a full disk may show only there.
    const bool closed = SDL_RWclose(file) == 0;
    return written && closed;
}

} // namespace

Color32 Color32::From(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Texture2DBytes runs while the argument is built, so a bad size throws before the vector is
// allocated. The zero fill makes the picture transparent black.
Texture2D::Texture2D(std::string name, int width, int height)
    : Texture2D(std::move(name), width, height, std::vector<std::uint8_t>(Texture2DBytes(width, height), 0))
{
}

Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> pixels)
    : _name(std::move(name)), _width(width), _height(height), _id(nextTextureId++), _pixels(std::move(pixels))
{
    // Also refuses sides out of range, since Texture2DBytes throws for those by itself.
    if (_pixels.size() != Texture2DBytes(width, height))
        throw std::invalid_argument("texture pixels must be width * height * 4 bytes");
}

// Expects a size already checked by Texture2DPngSize. _pixels stays empty until Decode, so members
// must call Materialize or Detach before touching it.
Texture2D::Texture2D(Deferred, std::string name, int width, int height, std::string encoded)
    : _name(std::move(name)), _width(width), _height(height), _id(nextTextureId++), _deferred(true),
      _encoded(std::make_shared<const std::string>(std::move(encoded)))
{
}

std::shared_ptr<Texture2D> Texture2D::DeferPng(std::string bytes, const std::string& name, std::string* error)
{
    int width = 0;
    int height = 0;
    // An out-of-range header goes to DecodePng too, which refuses it and fills in the error.
    if (Texture2DPngSize(bytes, width, height) != Texture2DPngHeader::Sized)
        return DecodePng(bytes, name, error);
    // Uses new because the constructor is private, out of make_shared's reach.
    return std::shared_ptr<Texture2D>(new Texture2D(Deferred{}, name, width, height, std::move(bytes)));
}

// Fills _pixels from the kept PNG through a temporary texture. Whatever the outcome, _pixels ends
// up width * height * 4 bytes long, which the unchecked indexing elsewhere depends on.
void Texture2D::Decode() const
{
    std::lock_guard lock(Texture2DDeferredLock());
    // Tested under the lock, so of several threads asking at once one decodes and the rest find it
    // done.
    if (_decoded || !_encoded)
        return;
    std::string error;
    const std::shared_ptr<Texture2D> decoded = DecodePng(*_encoded, _name, &error);
    if (decoded && decoded->_width == _width && decoded->_height == _height) {
        _pixels = std::move(decoded->_pixels);
    } else {
        _pixels.assign(Texture2DBytes(_width, _height), 0);
        Log::Write(LogType::Error, "Texture2D: '" + _name + "' cannot be decoded: "
                                       + (decoded ? std::string("its size differs from its header") : error));
        // Transparent for good: told once.
        _encoded.reset();
    }
    _decoded = true;
}

// Does nothing unless the PNG is still there to decode from, so edited pixels are never dropped. A
// reference obtained from Pixels() sees an empty vector afterwards.
void Texture2D::ReleasePixels() const
{
    if (!_deferred)
        return;
    std::lock_guard lock(Texture2DDeferredLock());
    if (!_decoded || !_encoded)
        return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(_pixels);
    _decoded = false;
}

std::shared_ptr<const std::string> Texture2D::UnheldPng() const
{
    if (!_deferred)
        return nullptr;
    std::lock_guard lock(Texture2DDeferredLock());
    // Returns a share of the bytes, so a visit can decode them outside the lock even if the
    // texture drops its own share meanwhile.
    return _decoded ? nullptr : _encoded;
}

bool Texture2D::VisitUnheldRows(int bandRows, const RowsVisit& visit) const
{
    const std::shared_ptr<const std::string> encoded = UnheldPng();
    if (!encoded)
        return false;
    // A band below 1 is raised to 1, since a band of no rows would never advance the loop.
    switch (Texture2DReadRgbaRows(*encoded, _width, _height, std::max(1, bandRows), visit)) {
    case Texture2DRows::Read:
        return true;
    case Texture2DRows::Broken:
        return false;
    case Texture2DRows::NotPlain:
        break;
    }
    // No band has been visited at this point, so the whole picture can go out as one, from row 0.
    return VisitUnheldPixels([&](const std::uint8_t* rows, int pitch) { visit(rows, pitch, 0, _height); });
}

bool Texture2D::VisitUnheldPixels(const std::function<void(const std::uint8_t* rows, int pitch)>& visit) const
{
    const std::shared_ptr<const std::string> encoded = UnheldPng();
    if (!encoded)
        return false;
    // The SDL memory stream takes its length as an int.
    if (encoded->size() > static_cast<std::size_t>(INT_MAX))
        return false;
    SDL_Surface* loaded = Texture2DLoadSurface(*encoded, _name);
    if (!loaded)
        return false;
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
        ? loaded
        : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Covers three cases: converted, the original is freed here; not converted, it is the same
    // surface and is freed once below; conversion failed, rgba is null and the original is still
    // freed.
    if (rgba != loaded)
        SDL_FreeSurface(loaded);
    const bool fits = rgba && rgba->w == _width && rgba->h == _height;
    if (fits) {
        SDL_LockSurface(rgba);
        // The surface's own pitch is passed on because rows may be padded beyond width * 4.
        visit(static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
        SDL_UnlockSurface(rgba);
    }
    if (rgba)
        SDL_FreeSurface(rgba);
    return fits;
}

void Texture2D::Detach()
{
    // Must come before the reset: once the PNG is gone, pixels not yet decoded could not be
    // recovered. With _encoded null, ReleasePixels and the visits then leave this texture alone.
    Materialize();
    if (!_deferred)
        return;
    std::lock_guard lock(Texture2DDeferredLock());
    _encoded.reset();
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path, std::string* error)
{
    SdlLibraries::EnsureImage();
    return Texture2DFromLoaded(IMG_Load(path.c_str()), path, error);
}

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::string_view bytes, const std::string& name, std::string* error)
{
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        if (error)
            *error = "image file too large";
        return nullptr;
    }
    // The decoder takes room for every pixel the header names before it
    // reads a row: a few bytes could ask for gigabytes.
    int width = 0;
    int height = 0;
    if (Texture2DPngSize(bytes, width, height) == Texture2DPngHeader::OutOfRange) {
        if (error)
            *error = "image size out of range";
        return nullptr;
    }
    return Texture2DFromLoaded(Texture2DLoadSurface(bytes, name), name, error);
}

bool Texture2D::SavePng(const std::string& path, std::string* error) const
{
    Materialize();
    SdlLibraries::EnsureImage();
    // The surface wraps _pixels without copying or owning them, hence the cast, and freeing it
    // leaves them in place.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_pixels.data()), _width,
        _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error)
            *error = SDL_GetError();
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // The file is opened only once encoding has succeeded, so a failed encode leaves an existing
    // file untouched.
    const bool saved = Texture2DEncodePng(surface, bytes) && Texture2DWriteFile(path, bytes);
    if (!saved && error)
        *error = SDL_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

Color32 Texture2D::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw std::out_of_range("pixel outside the texture");
    Materialize();
    // Four bytes a pixel, row by row: in a texture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 4
    // = 36. The cast widens the product before it is formed.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 pixel)
{
    // Returns before Detach, so a write outside neither decodes the picture nor changes its
    // version.
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    Detach();
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
    ++_version;
}

void Texture2D::BlendPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    Detach();
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    const float dstA = p[3] / 255.0f;
    // Source-over on colours not multiplied by alpha: each channel is weighted by its alpha and
    // divided by the combined one. White at alpha 0.5 over opaque black gives outA 1 and channels
    // of 0.5, stored as 128; over a fully transparent pixel the source colour comes through
    // unchanged.
    const float outA = a + dstA * (1.0f - a);
    for (int i = 0; i < 3; ++i) {
        const float src = std::clamp(color[i], 0.0f, 1.0f);
        const float dst = p[i] / 255.0f;
        // outA is 0 only when both alphas are, and the test avoids dividing by it.
        p[i] = ToByte(outA > 0.0f ? (src * a + dst * dstA * (1.0f - a)) / outA : 0.0f);
    }
    p[3] = ToByte(outA);
    ++_version;
}

void Texture2D::Fill(Color32 pixel)
{
    Detach();
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = pixel.r;
        _pixels[i + 1] = pixel.g;
        _pixels[i + 2] = pixel.b;
        _pixels[i + 3] = pixel.a;
    }
    ++_version;
}

std::vector<std::uint8_t>& Texture2D::MutablePixels()
{
    Detach();
    // Raised as the reference is handed out, not when it is written through: later writes through
    // a kept reference leave the version alone, so ask again for each round of edits.
    ++_version;
    return _pixels;
}

} // namespace Engine
