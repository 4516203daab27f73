#include "Render/SdlRenderBackend.h"

#include "Core/Hash.h"
#include "Core/Log.h"
#include "Platform/Platform.h"
#include "Render/DrawCommand.h"
#include "Render/TextRasterizer.h"
#include "Render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <unordered_map>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define QM_LEAK_CHECK_PAUSE() __lsan_disable()
#define QM_LEAK_CHECK_RESUME() __lsan_enable()
#else
#define QM_LEAK_CHECK_PAUSE() ((void)0)
#define QM_LEAK_CHECK_RESUME() ((void)0)
#endif

namespace Engine {

namespace {
constexpr float PI = 3.14159265358979f;

// Blending a copy over the screen in memory, to the bit what SDL's software
// renderer leaves, four or eight pixels at a time: SDL's own blitters for a
// tinted or faded copy between these formats take one pixel at a time
// through a generic per-pixel path, by far the frame's largest cost
// mid-cascade. Pixels are 32 bits with alpha the fourth byte in memory and
// straight (not premultiplied); the colour bytes are alike for both sides,
// in any order. An untinted copy follows SDL's per-pixel-alpha blitter
// (products cut by >> 8, alpha 0 left, 255 copied whole), a tinted one its
// modulating blitter (exact division by 255 at each step, the colour
// premultiplied), which on a screen with no alpha writes that byte 0.
struct BlendTint {
    std::uint8_t byte[4]; // multipliers in the pixels' byte order
    bool screenHasNoAlpha = false;
    bool Plain() const { return (byte[0] & byte[1] & byte[2] & byte[3]) == 255; }
    bool ZeroesAlpha() const { return screenHasNoAlpha && !Plain(); }
};

// A texture's pixels locked to be drawn on the screen in memory.
struct Sampling {
    const std::uint8_t* pixels = nullptr;
    int pitch = 0;
    BlendTint tint{};
    bool copies = false; // opaque and untinted: copied, not blended
};

// x / 255 rounded down, for x up to 255 * 255 (exact to 65534).
constexpr unsigned Div255(unsigned x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

void BlendPlainPixel(const std::uint8_t* s, std::uint8_t* d)
{
    const unsigned a = s[3];
    if (a == 0)
        return;
    if (a == 255) {
        std::memcpy(d, s, 4);
        return;
    }
    for (int c = 0; c < 3; ++c)
        d[c] = static_cast<std::uint8_t>(((s[c] * a) >> 8) + ((d[c] * (255 - a)) >> 8));
    d[3] = static_cast<std::uint8_t>(((a * 255) >> 8) + ((d[3] * (255 - a)) >> 8));
}

void BlendTintedPixel(const std::uint8_t* s, std::uint8_t* d, const BlendTint& tint)
{
    const unsigned a = Div255(s[3] * unsigned{tint.byte[3]});
    for (int c = 0; c < 3; ++c) {
        const unsigned colour = Div255(Div255(s[c] * unsigned{tint.byte[c]}) * a);
        d[c] = static_cast<std::uint8_t>(colour + Div255((255 - a) * d[c]));
    }
    d[3] = tint.screenHasNoAlpha ? 0 : static_cast<std::uint8_t>(a + Div255((255 - a) * d[3]));
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x)
{
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i pixels16)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, 0xFF), 0xFF);
}

// Two pixels widened to 16-bit lanes, blended.
inline __m128i BlendPlain2(__m128i s, __m128i d, __m128i alphaLane255, __m128i all255)
{
    const __m128i a = SpreadAlpha(s);
    const __m128i sm = _mm_or_si128(a, alphaLane255); // a, a, a, 255
    const __m128i dm = _mm_xor_si128(a, all255);      // 255 - a
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sm), 8), _mm_srli_epi16(_mm_mullo_epi16(d, dm), 8));
}

inline __m128i BlendTinted2(__m128i s, __m128i d, __m128i tint, __m128i alphaLane255, __m128i all255)
{
    const __m128i tinted = Div255x8(_mm_mullo_epi16(s, tint));
    const __m128i a = SpreadAlpha(tinted);
    const __m128i premultiplied = Div255x8(_mm_mullo_epi16(tinted, _mm_or_si128(a, alphaLane255)));
    return _mm_add_epi16(premultiplied, Div255x8(_mm_mullo_epi16(d, _mm_xor_si128(a, all255))));
}
#endif

// A row of width pixels blended over the target, four at a time and the
// rest one by one.
void BlendRow(const std::uint8_t* s, std::uint8_t* d, int width, const BlendTint& tint)
{
    const bool plain = tint.Plain();
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i all255 = _mm_set1_epi16(255);
    const __m128i alphaLane255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i tint16 = _mm_set_epi16(tint.byte[3], tint.byte[2], tint.byte[1], tint.byte[0], tint.byte[3],
        tint.byte[2], tint.byte[1], tint.byte[0]);
    const __m128i kept = tint.ZeroesAlpha() ? _mm_set1_epi32(0x00FFFFFF) : _mm_set1_epi32(-1);
    for (; x + 4 <= width; x += 4, s += 16, d += 16) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i alpha = _mm_and_si128(sp, alphaMask);
        const __m128i none = _mm_cmpeq_epi32(alpha, zero);
        const bool allNone = _mm_movemask_epi8(none) == 0xFFFF;
        if (allNone && (plain || !tint.ZeroesAlpha()))
            continue;
        const __m128i full = _mm_cmpeq_epi32(alpha, alphaMask);
        if (plain && _mm_movemask_epi8(full) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), sp);
            continue;
        }
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        // A tinted copy at alpha 0 leaves the colour as it was.
        if (allNone) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_and_si128(dp, kept));
            continue;
        }
        const __m128i sLo = _mm_unpacklo_epi8(sp, zero);
        const __m128i sHi = _mm_unpackhi_epi8(sp, zero);
        const __m128i dLo = _mm_unpacklo_epi8(dp, zero);
        const __m128i dHi = _mm_unpackhi_epi8(dp, zero);
        __m128i out;
        if (plain) {
            out = _mm_packus_epi16(
                BlendPlain2(sLo, dLo, alphaLane255, all255), BlendPlain2(sHi, dHi, alphaLane255, all255));
            // Alpha 0 leaves the target, 255 copies the source whole.
            out = _mm_or_si128(_mm_and_si128(full, sp), _mm_andnot_si128(full, out));
            out = _mm_or_si128(_mm_and_si128(none, dp), _mm_andnot_si128(none, out));
        } else {
            out = _mm_and_si128(_mm_packus_epi16(BlendTinted2(sLo, dLo, tint16, alphaLane255, all255),
                                    BlendTinted2(sHi, dHi, tint16, alphaLane255, all255)),
                kept);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
    }
#endif
    for (; x < width; ++x, s += 4, d += 4) {
        if (plain)
            BlendPlainPixel(s, d);
        else
            BlendTintedPixel(s, d, tint);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define QM_BLEND_AVX2 1
#define QM_AVX2 __attribute__((target("avx2")))
QM_AVX2 inline __m256i Div255x16(__m256i x)
{
    const __m256i one = _mm256_set1_epi16(1);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
}

QM_AVX2 inline __m256i SpreadAlpha(__m256i pixels16)
{
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels16, 0xFF), 0xFF);
}

// Four pixels widened to 16-bit lanes, blended as BlendPlain2 and
// BlendTinted2 do two.
QM_AVX2 inline __m256i BlendPlain4(__m256i s, __m256i d, __m256i alphaLane255, __m256i all255)
{
    const __m256i a = SpreadAlpha(s);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, _mm256_or_si256(a, alphaLane255)), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_xor_si256(a, all255)), 8));
}

QM_AVX2 inline __m256i BlendTinted4(__m256i s, __m256i d, __m256i tint, __m256i alphaLane255, __m256i all255)
{
    const __m256i tinted = Div255x16(_mm256_mullo_epi16(s, tint));
    const __m256i a = SpreadAlpha(tinted);
    const __m256i premultiplied = Div255x16(_mm256_mullo_epi16(tinted, _mm256_or_si256(a, alphaLane255)));
    return _mm256_add_epi16(premultiplied, Div255x16(_mm256_mullo_epi16(d, _mm256_xor_si256(a, all255))));
}

// The same blend eight pixels a step, on a CPU that has AVX2 (the build
// stays for the x86-64 baseline; these functions alone are compiled for
// AVX2).
struct BlendConstants8 {
    __m256i zero, all255, alphaLane255, alphaMask, tint16, kept;
};

QM_AVX2 inline __m256i Blend8(__m256i sp, __m256i dp, __m256i none, __m256i full, bool plain, const BlendConstants8& k)
{
    // Unpacking and packing work within each half alike: the order stays.
    const __m256i sLo = _mm256_unpacklo_epi8(sp, k.zero);
    const __m256i sHi = _mm256_unpackhi_epi8(sp, k.zero);
    const __m256i dLo = _mm256_unpacklo_epi8(dp, k.zero);
    const __m256i dHi = _mm256_unpackhi_epi8(dp, k.zero);
    if (plain) {
        const __m256i out = _mm256_packus_epi16(
            BlendPlain4(sLo, dLo, k.alphaLane255, k.all255), BlendPlain4(sHi, dHi, k.alphaLane255, k.all255));
        return _mm256_blendv_epi8(_mm256_blendv_epi8(out, sp, full), dp, none);
    }
    return _mm256_and_si256(_mm256_packus_epi16(BlendTinted4(sLo, dLo, k.tint16, k.alphaLane255, k.all255),
                                BlendTinted4(sHi, dHi, k.tint16, k.alphaLane255, k.all255)),
        k.kept);
}

QM_AVX2 inline __attribute__((always_inline)) void BlendRowAvx2(const std::uint8_t* s, std::uint8_t* d, int width,
    bool plain, bool zeroesAlpha, const BlendConstants8& k)
{
    int x = 0;
    for (; x + 8 <= width; x += 8, s += 32, d += 32) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i alpha = _mm256_and_si256(sp, k.alphaMask);
        const __m256i none = _mm256_cmpeq_epi32(alpha, k.zero);
        const bool allNone = _mm256_movemask_epi8(none) == -1;
        if (allNone && (plain || !zeroesAlpha))
            continue;
        const __m256i full = _mm256_cmpeq_epi32(alpha, k.alphaMask);
        if (plain && _mm256_movemask_epi8(full) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), sp);
            continue;
        }
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        // A tinted copy at alpha 0 leaves the colour as it was.
        const __m256i out = allNone ? _mm256_and_si256(dp, k.kept) : Blend8(sp, dp, none, full, plain, k);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), out);
    }
    if (x == width)
        return;
    // The last one to seven pixels in one step, read and written under a
    // mask (nothing past the row is touched).
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - x), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    const __m256i sp = _mm256_maskload_epi32(reinterpret_cast<const int*>(s), lanes);
    const __m256i dp = _mm256_maskload_epi32(reinterpret_cast<const int*>(d), lanes);
    const __m256i alpha = _mm256_and_si256(sp, k.alphaMask);
    const __m256i out = Blend8(sp, dp, _mm256_cmpeq_epi32(alpha, k.zero), _mm256_cmpeq_epi32(alpha, k.alphaMask), plain, k);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(d), lanes, out);
}

// Rows of a copy blended eight pixels a step, the constants set once.
QM_AVX2 void BlendRowsAvx2(const std::uint8_t* source, int sourcePitch, std::uint8_t* target, int targetPitch,
    int width, int height, const BlendTint& tint)
{
    const bool plain = tint.Plain();
    const bool zeroesAlpha = tint.ZeroesAlpha();
    BlendConstants8 k;
    k.zero = _mm256_setzero_si256();
    k.all255 = _mm256_set1_epi16(255);
    k.alphaLane255 = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    k.alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    k.tint16 = _mm256_set1_epi64x(static_cast<long long>(std::uint64_t{tint.byte[0]}
        | std::uint64_t{tint.byte[1]} << 16 | std::uint64_t{tint.byte[2]} << 32 | std::uint64_t{tint.byte[3]} << 48));
    k.kept = zeroesAlpha ? _mm256_set1_epi32(0x00FFFFFF) : _mm256_set1_epi32(-1);
    for (int y = 0; y < height; ++y)
        BlendRowAvx2(source + static_cast<std::ptrdiff_t>(y) * sourcePitch,
            target + static_cast<std::ptrdiff_t>(y) * targetPitch, width, plain, zeroesAlpha, k);
}

// The pixels at offsets from a row's start side by side, eight a step.
QM_AVX2 void GatherRowAvx2(const std::uint8_t* from, const std::int32_t* offsets, std::uint8_t* row, int width)
{
    int i = 0;
    for (; i + 8 <= width; i += 8) {
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + static_cast<std::ptrdiff_t>(i) * 4),
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(from), at, 1));
    }
    for (; i < width; ++i)
        std::memcpy(row + static_cast<std::ptrdiff_t>(i) * 4, from + offsets[i], 4);
}

bool CpuBlendsEight()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Eight pixels a step where the CPU can, unless told otherwise (tests).
std::atomic<bool> BlendEightAllowed{true};

// A copy of width x height pixels blended over the target.
void BlendCopy(const std::uint8_t* source, int sourcePitch, std::uint8_t* target, int targetPitch, int width,
    int height, const BlendTint& tint)
{
#if defined(QM_BLEND_AVX2)
    if (CpuBlendsEight() && BlendEightAllowed.load(std::memory_order_relaxed)) {
        BlendRowsAvx2(source, sourcePitch, target, targetPitch, width, height, tint);
        return;
    }
#endif
    for (int y = 0; y < height; ++y)
        BlendRow(source + static_cast<std::ptrdiff_t>(y) * sourcePitch,
            target + static_cast<std::ptrdiff_t>(y) * targetPitch, width, tint);
}

// Whether every pixel of width x height is opaque (alpha the fourth byte).
bool AllOpaque(const std::uint8_t* pixels, int pitch, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 255)
                return false;
    }
    return true;
}

// An opaque copy, untinted, blends to its own pixels: copied whole instead.
void CopyRows(const std::uint8_t* source, int sourcePitch, std::uint8_t* target, int targetPitch, int width,
    int height)
{
    for (int y = 0; y < height; ++y)
        std::memcpy(target + static_cast<std::ptrdiff_t>(y) * targetPitch,
            source + static_cast<std::ptrdiff_t>(y) * sourcePitch, static_cast<std::size_t>(width) * 4);
}

// An OpenGL renderer loads the GL driver, whose one-off start allocations
// stay when the driver is unloaded with the renderer; the leak check can then
// name no library for them, so they are left out of it (SDL's own calls only).
SDL_Renderer* CreateSdlRenderer(SDL_Window* window, Uint32 flags)
{
    QM_LEAK_CHECK_PAUSE();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    QM_LEAK_CHECK_RESUME();
    return renderer;
}

SDL_Color ToSdl(Color c)
{
    const Color32 b = Color32::From(c);
    return {b.r, b.g, b.b, b.a};
}

// Frames ended on any backend, so a kept frame's number is its own.
std::atomic<std::uint64_t> SdlRenderBackendFramesEnded{0};
// Copies of a screen kept on any backend, likewise.
std::atomic<std::uint64_t> SdlRenderBackendScreensKept{0};

// An OpenGL renderer whose driver rasterises on the CPU (Mesa's llvmpipe
// and softpipe, as under Xvfb, or a virtual machine without a GPU).
bool DrawnByTheCpu(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name)
        return false;
    const char* text = reinterpret_cast<const char*>(name);
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (std::strstr(text, cpu))
            return true;
    return false;
}
// A picture drawn at another size takes, for each drawn pixel, the source
// pixel under its middle, in 16.16 fixed point steps: the renderer's own
// rule, so a copy scaled once and one sampled at each draw agree.
std::int64_t SampleStep(int sourceSide, int drawnSide)
{
    return (std::int64_t{sourceSide} << 16) / drawnSide;
}
std::ptrdiff_t SampledIndex(std::int64_t step, std::int64_t drawn)
{
    return static_cast<std::ptrdiff_t>((step / 2 + drawn * step) >> 16);
}
// The byte offsets of the source pixels under count drawn pixels from first
// on, of side drawn in all (mirrored: counted from the far end).
void SampleColumns(std::vector<std::ptrdiff_t>& columns, std::int64_t step, int first, int count, int side,
    bool mirrored, std::ptrdiff_t bytes)
{
    columns.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t drawn = mirrored ? side - 1 - (first + i) : first + i;
        columns[static_cast<std::size_t>(i)] = SampledIndex(step, drawn) * bytes;
    }
}

} // namespace

// Scaled copies unused this many frames are dropped (and the oldest beyond
// SCALED_KEEP_BYTES).
constexpr std::uint64_t SCALED_KEEP_FRAMES = 120;
// In memory copies take their pixels from pages kept for them, in rows
// (shelves) as tall as the copies rounded up to COPY_SHELF_STEP (one may
// take a copy a step shorter, or, no row left, one up to half as tall); a
// copy wider than a page or taller than COPY_PAGE_TALLEST takes a texture
// of its own. The first page (4 MB) holds about two hundred tiles' copies,
// each later one (1 MB) about fifty.
constexpr int COPY_FIRST_PAGE_SIDE = 1024;
constexpr int COPY_PAGE_SIDE = 512;
constexpr int COPY_PAGE_TALLEST = 128;
// Room made for this many pages with the backend (ten levels played to
// the copies' budget took five at most).
constexpr std::size_t COPY_PAGES_ROOM = 32;
constexpr int COPY_SHELF_STEP = 8;
// Room made with a shelf for the spans of it left free between copies;
// the room for this many shelves' is made with the backend (the same
// levels took 35 at most).
constexpr std::size_t COPY_SHELF_SPANS = 16;
constexpr std::size_t COPY_SHELVES_MADE = 64;
constexpr int UPLOAD_BAND_ROWS = 64;

struct SdlRenderBackend::State {
    SDL_Surface* surface = nullptr; // offscreen only
    bool ownsSurface = true;
    SDL_Window* window = nullptr;   // not owned
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    std::string target;
    std::map<std::string, SDL_Texture*> targets;
    struct Cached {
        std::weak_ptr<const Texture2D> source;
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t drawn = 0; // the frame it was last drawn in
        std::size_t bytes = 0;
        bool opaque = false; // every pixel
    };
    std::size_t uploadedBytes = 0;
    // The last frame drawn whole: what it did not draw was not on the screen.
    std::uint64_t lastWholeFrame = 0;
    // The frame put back a kept copy of the screen: what that copy shows was
    // not drawn, so the frame says nothing of what left the screen.
    bool pastedKeptScreen = false;
    // Keyed by texture id; never iterated for drawing order.
    std::unordered_map<std::uint64_t, Cached> textures;
    // Upright copies drawn at another size, scaled once: a copy cut by a
    // clip then lands on the pixels the whole copy would (a scaled blit
    // samples from where its clip starts). Kept while drawn frame to frame.
    struct ScaledKey {
        std::uint64_t texture = 0;
        std::uint64_t version = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0, w = 0, h = 0, flip = 0;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const
        {
            return static_cast<std::size_t>(FoldWords({k.texture, k.version, HashWord(k.sx), HashWord(k.sy),
                HashWord(k.sw), HashWord(k.sh), HashWord(k.w), HashWord(k.h), HashWord(k.flip)}));
        }
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        std::uint64_t frame = 0; // of scaledClock
        std::size_t bytes = 0;
        bool opaque = false; // every pixel, where the pixels were read
        std::list<ScaledKey>::iterator use;
        int page = -1; // of pages; none: the texture is the copy's own
        SDL_Rect at{}; // where on the texture the copy is
    };
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled;
    // The copies by the frame last drawn in, oldest first: dropping the
    // expired ones looks at those alone.
    std::list<ScaledKey> scaledByUse;
    // The nodes of dropped copies, taken again for new ones: an animation
    // that keeps drawing at new sizes does not allocate for their entries.
    std::vector<decltype(scaled)::node_type> spareScaled;
    std::list<ScaledKey> spareUses;
    std::size_t scaledBytes = 0;
    std::uint64_t frame = 0;
    // Frames that drew, by which scaled copies age: a frame left alone
    // shows what the one before did, copies included.
    std::uint64_t scaledClock = 0;
    // The clock of the last frame drawn whole.
    std::uint64_t lastWholeClock = 0;
    bool drewSinceBegin = false;
    // The copy scaled (and flipped) once to its drawn size; null when it
    // cannot be made.
    // A copy drawn here sampled (BlendOnScreen) is scaled once only when
    // drawn at that size again in a later frame: a size animated frame to
    // frame costs no scaling of its own. Null then. A small one (sparks) is
    // scaled once only when drawn again in the same frame, as many alike
    // are.
    SDL_Texture* ScaledCopy(SDL_Texture* texture, const DrawCommand& command, const SDL_Rect& rect, int flip,
        bool sampledFirst, bool& opaque, SDL_Rect& at, bool small = false);
    // What a copy along the axes is drawn from: its copy scaled (or turned)
    // once where one is worth it (and made), else the picture as it is.
    struct AxisSource {
        SDL_Texture* texture;
        SDL_Rect source;
        int flip;
        bool opaque;
        bool once;
    };
    AxisSource CopyToDraw(SDL_Texture* texture, const DrawCommand& command, const SDL_Rect& rect, int flip, bool opaque,
        bool worthOnce, bool small)
    {
        AxisSource drawn{texture, {command.source.x, command.source.y, command.source.width, command.source.height}, flip,
            opaque, false};
        if (!worthOnce)
            return drawn;
        bool onceOpaque = false;
        SDL_Rect onceSource{};
        if (SDL_Texture* once
            = ScaledCopy(texture, command, rect, flip, BlendsOnScreen(), onceOpaque, onceSource, small))
            drawn = {once, onceSource, 0, onceOpaque, true};
        return drawn;
    }
    // In memory a copy's pixels sampled from its source straight into its
    // place (corner) on its texture, as the renderer scales (and flips) it
    // on a target, which costs it a passing surface; false where it cannot
    // be.
    bool SampleOnce(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& corner, int flip, SDL_Texture* into,
        bool& opaque);
    // Copies drawn on the screen here, not by the renderer: the screen is
    // in memory, in the uploads' format.
    bool BlendsOnScreen() const
    {
        const SDL_Surface* screen = target.empty() ? ScreenSurface() : nullptr;
        return screen && CopyFormatFor(screen->format->format) != SDL_PIXELFORMAT_UNKNOWN && !SDL_MUSTLOCK(screen);
    }
    // The byte order a screen blended here takes its copies in: its own
    // (a window's surface is mostly ARGB or XRGB), so the colour bytes line
    // up; unknown for a screen left to the renderer.
    static Uint32 CopyFormatFor(Uint32 screen)
    {
        switch (screen) {
        case SDL_PIXELFORMAT_RGBA32:
            return SDL_PIXELFORMAT_RGBA32;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_XRGB8888:
            return SDL_PIXELFORMAT_ARGB8888;
#endif
        default:
            return SDL_PIXELFORMAT_UNKNOWN;
        }
    }
    // The format of uploads and scaled copies: converted at upload where
    // the screen in memory has another byte order.
    Uint32 CopyFormat() const
    {
        const SDL_Surface* screen = ScreenSurface();
        const Uint32 format = screen ? CopyFormatFor(screen->format->format) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
        return format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_RGBA32} : format;
    }
    // An upright copy (flipped or not, or turned a quarter) blended on the
    // screen here, sampled from its source as the renderer scales a copy:
    // the pixel under each one's middle, in steps of 16.16 fixed point from
    // the copy's whole rectangle, so a clip only cuts it. False where the
    // renderer is to draw it. An opaque texture drawn untinted is copied.
    bool BlendOnScreen(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& rect, int flip, SDL_Color tint,
        bool opaque);
    // A copy turned by an angle not a quarter (or askew) blended on the
    // screen here: each pixel whose middle the drawn quad holds takes the
    // source pixel under it, so a clip only cuts it. False where the
    // renderer is to draw it.
    bool BlendTurnedOnScreen(SDL_Texture* texture, const SDL_Rect& source, const Vector2* corners, SDL_Color tint,
        bool opaque);
    // Whether a texture's pixels can be read here (it is streaming) and the
    // source lies in it, within the sampling's reach; its format.
    static bool Readable(SDL_Texture* texture, const SDL_Rect& source, Uint32& format);
    // Whether the source of this texture can be sampled onto the screen here.
    bool SamplesHere(SDL_Texture* texture, const SDL_Rect& source) const;
    // The screen's pixels a draw may change, and the viewport's corner on
    // the screen; false when there are none.
    bool DrawableBounds(const SDL_Surface* screen, SDL_Rect& bounds, SDL_Point& origin) const;
    // A texture's pixels locked to be drawn on the screen here, with the
    // tint in their byte order; the caller unlocks it.
    bool BeginSampling(SDL_Texture* texture, const SDL_Surface* screen, SDL_Color tint, bool opaque,
        Sampling& sampling);
    // Reused draw to draw by a sampled copy.
    std::vector<std::ptrdiff_t> sampledColumns;
    std::vector<std::int32_t> sampledOffsets; // the same, where they fit
    std::vector<std::uint8_t> sampledRow;
    TextRasterizer text;
    bool captureNext = false;
    std::shared_ptr<Texture2D> capture;
    std::uint64_t keptFrame = 0;
    // Drawn by the CPU into memory that stays: an offscreen surface or a
    // software window's surface.
    bool software = true;
    // A GPU window's frames are drawn on this texture, copied whole to the
    // back buffer at each frame's end: unlike the back buffer, it keeps its
    // pixels, so a frame can be drawn again in part. Null where none could
    // be made (then every frame is drawn whole).
    SDL_Texture* canvas = nullptr;
    bool canvasRefused = false;
    // What target "" draws on.
    SDL_Texture* Screen() const { return canvas; }
    // The surface the screen is drawn on in memory; null on a GPU.
    SDL_Surface* ScreenSurface() const
    {
        if (!software)
            return nullptr;
        return surface ? surface : SDL_GetWindowSurface(window);
    }
    // A copy of the screen's pixels, and its number (0: none held).
    SDL_Surface* keptScreen = nullptr;
    std::uint64_t keptScreenNumber = 0;
    // The scaled copies drawn before the screen was kept: while it is put
    // back they are on the screen though not drawn, and are kept as if drawn
    // (else the budget drops them first, and the frame that has to draw
    // them again, as a shake of the board does, scales them all anew).
    std::vector<ScaledKey> keptScreenCopies;
    std::uint64_t keptScreenCopiesFrame = 0;
    std::uint64_t scaledCopiesMade = 0;
    void KeepCopiesUnderKeptScreen()
    {
        keptScreenCopies.clear();
        for (auto it = scaledByUse.rbegin();
             it != scaledByUse.rend() && scaled.find(*it)->second.frame == scaledClock; ++it)
            keptScreenCopies.push_back(*it);
        keptScreenCopiesFrame = scaledClock;
    }
    void TouchCopiesUnderKeptScreen()
    {
        if (keptScreenCopiesFrame == scaledClock)
            return;
        keptScreenCopiesFrame = scaledClock;
        for (const ScaledKey& key : keptScreenCopies) {
            const auto found = scaled.find(key);
            if (found == scaled.end() || found->second.frame == scaledClock)
                continue;
            scaledByUse.splice(scaledByUse.end(), scaledByUse, found->second.use);
            found->second.frame = scaledClock;
        }
    }

    State()
    {
        vertices.reserve(DrawVertexStore::ROOM);
        // The copies' entries, made with the cache and handed out as the
        // nodes of dropped ones are: a copy first drawn (a hint swelling a
        // tile through sizes not drawn before) takes no node from the heap.
        scaled.reserve(SCALED_ENTRIES_ROOM);
        spareScaled.reserve(SCALED_ENTRIES_ROOM);
        for (std::size_t i = 0; i < SCALED_ENTRIES_ROOM; ++i)
            spareScaled.push_back(scaled.extract(scaled.try_emplace(ScaledKey{}).first));
        spareUses.resize(SCALED_ENTRIES_ROOM);
        pages.reserve(COPY_PAGES_ROOM);
        spareSpans.reserve(COPY_PAGES_ROOM * COPY_PAGE_SIDE / COPY_SHELF_STEP);
        spareSpans.resize(COPY_SHELVES_MADE);
        for (std::vector<SDL_Rect>& spans : spareSpans)
            spans.reserve(COPY_SHELF_SPANS);
    }
    ~State()
    {
        FreeCoverage();
        if (keptScreen)
            SDL_FreeSurface(keptScreen);
        if (canvas)
            SDL_DestroyTexture(canvas);
        for (auto& [key, copy] : scaled)
            if (copy.texture && copy.page < 0)
                SDL_DestroyTexture(copy.texture);
        for (const CopyPage& page : pages)
            if (page.texture)
                SDL_DestroyTexture(page.texture);
        if (scaleScratch)
            SDL_DestroyTexture(scaleScratch);
        for (auto& [id, cached] : textures)
            SDL_DestroyTexture(cached.texture);
        for (auto& [name, texture] : targets)
            SDL_DestroyTexture(texture);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface && ownsSurface)
            SDL_FreeSurface(surface);
    }

    SDL_Texture* Upload(const std::shared_ptr<const Texture2D>& source, bool& opaque)
    {
        Cached& cached = textures[source->Id()];
        cached.drawn = frame;
        opaque = false;
        if (cached.texture && cached.version == source->Version()) {
            opaque = cached.opaque;
            return cached.texture;
        }
        if (cached.texture)
            DestroyUpload(cached);
        // In memory an upload is streaming, so its pixels can be read for
        // blending them here (the software renderer's lock hands out the
        // texture's own pixels).
        const Uint32 format = CopyFormat();
        cached.texture = SDL_CreateTexture(renderer, format,
            software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, source->Width(), source->Height());
        cached.source = source;
        cached.version = source->Version();
        if (!cached.texture) {
            Log::Error(std::string("texture upload failed: ") + SDL_GetError());
            textures.erase(source->Id());
            return nullptr;
        }
        cached.bytes = static_cast<std::size_t>(source->Width()) * static_cast<std::size_t>(source->Height()) * 4;
        uploadedBytes += cached.bytes;
        // A page not decoded yet goes straight from its PNG to the upload, a
        // band of rows at a time: a page uploaded again while others are
        // resident must not need a second page's worth beside its texture.
        const int width = source->Width();
        bool allOpaque = true;
        const auto uploadBand = [&cached, &allOpaque, width, format](const std::uint8_t* rows, int pitch, int y,
                                    int count) {
            allOpaque = allOpaque && AllOpaque(rows, pitch, width, count);
            const SDL_Rect band{0, y, width, count};
            if (format == SDL_PIXELFORMAT_RGBA32) {
                SDL_UpdateTexture(cached.texture, &band, rows, pitch);
                return;
            }
            // Converted straight into the texture's own pixels.
            void* pixels = nullptr;
            int texturePitch = 0;
            if (SDL_LockTexture(cached.texture, &band, &pixels, &texturePitch) == 0) {
                SDL_ConvertPixels(width, count, SDL_PIXELFORMAT_RGBA32, rows, pitch, format, pixels, texturePitch);
                SDL_UnlockTexture(cached.texture);
            }
        };
        if (!source->VisitUnheldRows(UPLOAD_BAND_ROWS, uploadBand)) {
            uploadBand(source->Pixels().data(), source->Width() * 4, 0, source->Height());
            source->ReleasePixels();
        }
        cached.opaque = allOpaque;
        opaque = allOpaque;
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        return cached.texture;
    }

    void DestroyUpload(Cached& cached)
    {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
        uploadedBytes -= cached.bytes;
        cached.bytes = 0;
    }

    void Forget(const Texture2D& source)
    {
        if (auto it = textures.find(source.Id()); it != textures.end()) {
            DestroyUpload(it->second);
            textures.erase(it);
        }
    }

    // A software window's drawn frame, shown inside the rectangles alone;
    // false when the window's surface cannot show it so.
    bool ShowOnly(const std::vector<RectInt>& changed)
    {
        shown.clear();
        for (const RectInt& r : changed) {
            const int x0 = std::max(r.x, 0);
            const int y0 = std::max(r.y, 0);
            const int x1 = std::min(r.x + r.width, width);
            const int y1 = std::min(r.y + r.height, height);
            if (x1 > x0 && y1 > y0)
                shown.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        if (SDL_RenderFlush(renderer) != 0)
            return false;
        return shown.empty() || SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size())) == 0;
    }
    std::vector<SDL_Rect> shown;
    // Reused draw to draw.
    std::vector<SDL_Vertex> vertices;

    // Triangles on the screen in memory: SDL covers each one here, a byte a
    // pixel, without blending (a blended fill makes and frees a surface of
    // its own for each triangle), and the pixels it covered are blended
    // over the screen here. Cleared where used.
    SDL_Surface* coverage = nullptr;
    SDL_Renderer* coverer = nullptr;
    std::vector<std::uint8_t> solidRow; // the colour, a screen's width
    std::uint64_t trianglesInPlace = 0;
    void FreeCoverage()
    {
        if (coverer)
            SDL_DestroyRenderer(coverer);
        if (coverage)
            SDL_FreeSurface(coverage);
        coverer = nullptr;
        coverage = nullptr;
    }
    // Made as the screen is (or resized), not at a first triangle.
    void FitCoverage()
    {
        const SDL_Surface* screen = ScreenSurface();
        if (!screen || (coverage && coverage->w == screen->w && coverage->h == screen->h))
            return;
        FreeCoverage();
        coverage = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 8, SDL_PIXELFORMAT_RGB332);
        coverer = coverage ? SDL_CreateSoftwareRenderer(coverage) : nullptr;
        if (!coverer) {
            FreeCoverage();
            return;
        }
        SDL_SetRenderDrawBlendMode(coverer, SDL_BLENDMODE_NONE);
        solidRow.resize(static_cast<std::size_t>(screen->w) * 4);
        // The renderer's queue takes its room for the draws below now, by
        // ones on the corner pixel (triangles, and a pair it takes for a
        // rectangle): a first use then takes none. Such a pair it cannot
        // fill here, and says so: that first error makes the thread's error
        // buffer now too.
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderSetViewport(coverer, nullptr);
        SDL_RenderSetClipRect(coverer, &corner);
        SDL_SetRenderDrawColor(coverer, 0, 0, 0, 0);
        const SDL_Color half{255, 255, 255, 128};
        SDL_Vertex pair[6] = {{{0.0f, 0.0f}, half, {}}, {{2.0f, 0.0f}, half, {}}, {{2.0f, 2.0f}, half, {}},
            {{0.0f, 0.0f}, half, {}}, {{2.0f, 2.0f}, half, {}}, {{0.0f, 2.0f}, half, {}}};
        SDL_RenderGeometry(coverer, nullptr, pair, 6, nullptr, 0);
        SDL_RenderFlush(coverer);
        for (SDL_Vertex& vertex : pair)
            vertex.color = {255, 255, 255, 255};
        SDL_RenderGeometry(coverer, nullptr, pair, 3, nullptr, 0);
        SDL_RenderFlush(coverer);
        SDL_ClearError();
        SDL_FillRect(coverage, nullptr, 0);
    }
    // The triangles blended on the screen here, in order: how many of the
    // corners were (the renderer draws those after them; none where the
    // screen is not in memory).
    std::size_t BlendTrianglesOnScreen(const Vector2* corners, std::size_t count, SDL_Color color);

    // In memory a copy's pixels are a place on a page kept for copies: a
    // copy made or dropped (tiles redrawn under a hint after their copies
    // went, a tile swelling through new sizes) takes no pixels of its own.
    struct CopyPage {
        SDL_Texture* texture = nullptr; // null: the slot is free
        Uint32 format = 0;
        struct Shelf {
            int y = 0, h = 0;
            std::vector<SDL_Rect> free; // spans of it not taken (y and h unused), left to right
        };
        std::vector<Shelf> shelves;
        int side = 0;
        int top = 0; // the rows from here down hold no shelf
        std::size_t Bytes() const { return static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4u; }
        int copies = 0;
        std::uint64_t emptySince = 0; // of scaledClock
    };
    std::vector<CopyPage> pages;
    std::size_t pageBytes = 0;
    // The span lists of shelves gone, taken again for new ones.
    std::vector<std::vector<SDL_Rect>> spareSpans;
    void ShelfGone(CopyPage::Shelf& shelf)
    {
        if (spareSpans.size() == spareSpans.capacity())
            return;
        shelf.free.clear();
        spareSpans.push_back(std::move(shelf.free));
    }
    static bool TakeOnShelf(CopyPage::Shelf& shelf, int w, SDL_Rect& at)
    {
        for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
            if (span->w < w)
                continue;
            at.x = span->x;
            at.y = shelf.y;
            span->x += w;
            span->w -= w;
            if (span->w == 0)
                shelf.free.erase(span);
            return true;
        }
        return false;
    }
    // A place for a copy of w x h pixels on a page, made if none has room;
    // null when the copy is too large for a page or no page can be made.
    SDL_Texture* TakePagePlace(Uint32 format, int w, int h, int& page, SDL_Rect& at)
    {
        if (w > COPY_PAGE_SIDE || h > COPY_PAGE_TALLEST)
            return nullptr;
        const int shelfH = (h + COPY_SHELF_STEP - 1) / COPY_SHELF_STEP * COPY_SHELF_STEP;
        at = {0, 0, w, h};
        const auto taken = [&](std::size_t i) {
            page = static_cast<int>(i);
            ++pages[i].copies;
            return pages[i].texture;
        };
        const auto usable = [&](std::size_t i) { return pages[i].texture && pages[i].format == format; };
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!usable(i))
                continue;
            for (CopyPage::Shelf& shelf : pages[i].shelves)
                if (shelf.h >= shelfH && shelf.h <= shelfH + COPY_SHELF_STEP && TakeOnShelf(shelf, w, at))
                    return taken(i);
        }
        const auto shelved = [&](std::size_t i) {
            CopyPage& held = pages[i];
            if (held.top + shelfH > held.side)
                return false;
            CopyPage::Shelf& shelf = held.shelves.emplace_back();
            shelf.y = held.top;
            shelf.h = shelfH;
            if (spareSpans.empty()) {
                shelf.free.reserve(COPY_SHELF_SPANS);
            } else {
                shelf.free = std::move(spareSpans.back());
                spareSpans.pop_back();
            }
            shelf.free.push_back({0, 0, held.side, 0});
            held.top += shelfH;
            return TakeOnShelf(shelf, w, at);
        };
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (usable(i) && shelved(i))
                return taken(i);
        // Else on the lowest taller shelf with room, before a page is made.
        CopyPage::Shelf* lowest = nullptr;
        std::size_t on = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!usable(i))
                continue;
            for (CopyPage::Shelf& shelf : pages[i].shelves) {
                const bool room = std::any_of(shelf.free.begin(), shelf.free.end(),
                    [w](const SDL_Rect& span) { return span.w >= w; });
                if (shelf.h >= h && shelf.h <= 2 * shelfH && room && (!lowest || shelf.h < lowest->h)) {
                    lowest = &shelf;
                    on = i;
                }
            }
        }
        if (lowest && TakeOnShelf(*lowest, w, at))
            return taken(on);
        const int side = pages.empty() ? COPY_FIRST_PAGE_SIDE : COPY_PAGE_SIDE;
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, side, side);
        if (!texture)
            return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        std::size_t i = 0;
        while (i < pages.size() && pages[i].texture)
            ++i;
        if (i == pages.size())
            pages.emplace_back();
        CopyPage& made = pages[i];
        made.texture = texture;
        made.format = format;
        made.side = side;
        made.shelves.reserve(static_cast<std::size_t>(side / COPY_SHELF_STEP));
        pageBytes += made.Bytes();
        shelved(i);
        return taken(i);
    }
    // The copy's pixels given back: its place on its page, or its texture.
    void ReleaseCopyPixels(Scaled& copy)
    {
        if (copy.page < 0) {
            SDL_DestroyTexture(copy.texture);
        } else {
            CopyPage& page = pages[static_cast<std::size_t>(copy.page)];
            auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                [&](const CopyPage::Shelf& s) { return s.y == copy.at.y; });
            auto& spans = shelf->free;
            auto next = std::find_if(spans.begin(), spans.end(), [&](const SDL_Rect& r) { return r.x > copy.at.x; });
            const bool joinsNext = next != spans.end() && next->x == copy.at.x + copy.at.w;
            const bool joinsPrevious = next != spans.begin() && std::prev(next)->x + std::prev(next)->w == copy.at.x;
            if (joinsPrevious && joinsNext) {
                std::prev(next)->w += copy.at.w + next->w;
                spans.erase(next);
            } else if (joinsPrevious) {
                std::prev(next)->w += copy.at.w;
            } else if (joinsNext) {
                next->x = copy.at.x;
                next->w += copy.at.w;
            } else {
                spans.insert(next, {copy.at.x, 0, copy.at.w, 0});
            }
            // Empty shelves at the bottom go, so the rows take copies of any height.
            while (!page.shelves.empty() && page.shelves.back().free.size() == 1
                && page.shelves.back().free.front().w == page.side) {
                page.top = page.shelves.back().y;
                ShelfGone(page.shelves.back());
                page.shelves.pop_back();
            }
            if (--page.copies == 0)
                page.emptySince = scaledClock;
        }
        copy.texture = nullptr;
        copy.page = -1;
    }
    // A page that has held no copy a while goes, but the first: the first
    // page made is larger, and kept, so a level's copies mostly fit it with
    // room for those it draws first at rest.
    void DropEmptyPages()
    {
        for (std::size_t i = 1; i < pages.size(); ++i) {
            CopyPage& page = pages[i];
            if (!page.texture || page.copies > 0 || page.emptySince + SCALED_KEEP_FRAMES >= scaledClock)
                continue;
            SDL_DestroyTexture(page.texture);
            page.texture = nullptr;
            for (CopyPage::Shelf& shelf : page.shelves)
                ShelfGone(shelf);
            page.shelves.clear();
            page.top = 0;
            pageBytes -= page.Bytes();
        }
    }
    // The target copies are scaled on in memory, grown to the largest so
    // far: a copy needs no target made and destroyed of its own.
    SDL_Texture* scaleScratch = nullptr;
    SDL_Texture* ScaleScratch(Uint32 format, int w, int h)
    {
        Uint32 held = 0;
        int heldW = 0, heldH = 0;
        if (scaleScratch && SDL_QueryTexture(scaleScratch, &held, nullptr, &heldW, &heldH) == 0 && held == format
            && heldW >= w && heldH >= h)
            return scaleScratch;
        if (scaleScratch) {
            SDL_DestroyTexture(scaleScratch);
            scaleScratch = nullptr;
        }
        if (held != format)
            heldW = heldH = 0;
        // Grown both ways unless that holds more than the two apart would
        // (a wide copy after a tall one): then the new copy's size alone.
        int grownW = std::max(w, heldW);
        int grownH = std::max(h, heldH);
        if (std::int64_t{grownW} * grownH > std::int64_t{w} * h + std::int64_t{heldW} * heldH) {
            grownW = w;
            grownH = h;
        }
        scaleScratch = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, grownW, grownH);
        return scaleScratch;
    }
    // A copy's entry gone, its node and its place in the use order kept
    // for the next new one.
    void ForgetScaled(decltype(scaled)::iterator it)
    {
        if (it->second.texture)
            ReleaseCopyPixels(it->second);
        scaledBytes -= it->second.bytes;
        spareUses.splice(spareUses.end(), scaledByUse, it->second.use);
        auto node = scaled.extract(it);
        node.mapped() = {};
        spareScaled.push_back(std::move(node));
    }
    void DropOldestScaled() { ForgetScaled(scaled.find(scaledByUse.front())); }
    // The entry for a copy not kept yet, on a spare node when there is one.
    decltype(scaled)::iterator AddScaled(const ScaledKey& key)
    {
        decltype(scaled)::iterator added;
        if (spareScaled.empty()) {
            added = scaled.try_emplace(key).first;
            // Room for every entry's node once dropped, made while the
            // entries are made, not as they expire frames later.
            if (spareScaled.capacity() < scaled.size())
                spareScaled.reserve(2 * scaled.size());
        } else {
            auto node = std::move(spareScaled.back());
            spareScaled.pop_back();
            node.key() = key;
            added = scaled.insert(std::move(node)).position;
        }
        if (spareUses.empty()) {
            added->second.use = scaledByUse.insert(scaledByUse.end(), key);
        } else {
            spareUses.front() = key;
            scaledByUse.splice(scaledByUse.end(), spareUses, spareUses.begin());
            added->second.use = std::prev(scaledByUse.end());
        }
        return added;
    }
    std::uint64_t OldestScaledFrame() const { return scaled.find(scaledByUse.front())->second.frame; }

    void DropExpired()
    {
        ++frame;
        if (drewSinceBegin)
            ++scaledClock;
        drewSinceBegin = false;
        // A looping animation comes back to the sizes it was drawn at: its
        // copies are kept a while, within a budget, the oldest going first.
        const std::uint64_t keepFrom = scaledClock > SCALED_KEEP_FRAMES ? scaledClock - SCALED_KEEP_FRAMES : 0;
        // As with uploads, frames redrawn in part say nothing of what left
        // the screen: a copy drawn since the last frame drawn whole may be on
        // the screen still, and is kept (tiles a hint redraws at rest a while
        // after their copies would have gone are not scaled anew).
        const std::uint64_t unseenBefore = std::min(keepFrom, lastWholeClock);
        while (!scaledByUse.empty() && OldestScaledFrame() < unseenBefore)
            DropOldestScaled();
        DropEmptyPages();
        // Beyond the budget a frame's copies go together, never the last frame's.
        while (scaledBytes > SCALED_KEEP_BYTES && !scaledByUse.empty()) {
            const std::uint64_t oldest = OldestScaledFrame();
            if (oldest + 1 >= scaledClock)
                break;
            while (!scaledByUse.empty() && OldestScaledFrame() == oldest)
                DropOldestScaled();
        }
        // An upload is given back when its picture goes, or once it has been
        // off the screen a while: a page only another scene draws then costs
        // no memory while that scene is away, and is uploaded again from its
        // file when drawn. Frames shown unchanged or redrawn in part say
        // nothing of what left the screen, so only a frame drawn whole does.
        for (auto it = textures.begin(); it != textures.end();) {
            const Cached& cached = it->second;
            if (cached.source.expired()
                || (cached.drawn < lastWholeFrame && frame - cached.drawn > UPLOAD_KEEP_FRAMES)) {
                DestroyUpload(it->second);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }
};

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<State> state) : _state(std::move(state))
{
    // Error reports name the device that draws.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_state->renderer, &info) != 0)
        return;
    const char* driver = _state->window ? SDL_GetCurrentVideoDriver() : nullptr;
    Platform::SetGraphics({driver ? driver : "offscreen", info.name ? info.name : "",
                           std::max(info.max_texture_width, info.max_texture_height), 0});
}

SdlRenderBackend::~SdlRenderBackend() = default;

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height, std::string* error)
{
    auto state = std::make_unique<State>();
    if (width <= 0 || height <= 0 || width > Texture2D::MAX_SIDE || height > Texture2D::MAX_SIDE) {
        if (error)
            *error = "offscreen size must be 1 to " + std::to_string(Texture2D::MAX_SIDE) + " pixels a side";
        return nullptr;
    }
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (state->surface)
        state->renderer = SDL_CreateSoftwareRenderer(state->surface);
    if (!state->renderer) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    state->width = width;
    state->height = height;
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(state)));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOnSurface(SDL_Surface* surface, std::string* error)
{
    auto state = std::make_unique<State>();
    state->surface = surface;
    state->ownsSurface = false;
    state->renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!state->renderer) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    state->width = surface->w;
    state->height = surface->h;
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(state)));
}

void SdlRenderBackend::BlendEightPixelsAStep(bool allowed)
{
    BlendEightAllowed = allowed;
}

bool SdlRenderBackend::BlendsEightPixelsAStep()
{
#if defined(QM_BLEND_AVX2)
    return CpuBlendsEight() && BlendEightAllowed;
#else
    return false;
#endif
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window* window, bool software,
    std::string* error)
{
    // A software window shows the frame's changed parts alone, which the
    // window system's own surface can and a texture standing in for it
    // cannot (a player's setting of the hint stands).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    auto state = std::make_unique<State>();
    state->window = window;
    state->renderer = CreateSdlRenderer(window,
        (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_TARGETTEXTURE);
    // A GPU emulated on the CPU costs far more for a whole frame's copy and
    // present than the software renderer does for the changed parts; and a
    // display with no GPU renderer at all (an X server without GLX, as many
    // remote desktops are) still has the software one.
    if (!software && (!state->renderer || DrawnByTheCpu(state->renderer))) {
        if (state->renderer)
            SDL_DestroyRenderer(state->renderer);
        state->renderer = CreateSdlRenderer(window, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!state->renderer) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    state->software = SDL_GetRendererInfo(state->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_GetRendererOutputSize(state->renderer, &state->width, &state->height);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(state)));
}

void SdlRenderBackend::SetFontPath(std::string path)
{
    _state->text.SetFontPath(std::move(path));
}

int SdlRenderBackend::Width() const
{
    return _state->width;
}

int SdlRenderBackend::Height() const
{
    return _state->height;
}

void SdlRenderBackend::BeginFrame()
{
    if (_state->window) {
        const int width = _state->width;
        const int height = _state->height;
        SDL_GetRendererOutputSize(_state->renderer, &_state->width, &_state->height);
        if (width != _state->width || height != _state->height)
            _state->keptFrame = 0;
        if (!_state->software && !_state->canvasRefused) {
            int w = 0, h = 0;
            if (_state->canvas)
                SDL_QueryTexture(_state->canvas, nullptr, nullptr, &w, &h);
            if (!_state->canvas || w != _state->width || h != _state->height) {
                if (_state->canvas)
                    SDL_DestroyTexture(_state->canvas);
                _state->canvas = SDL_CreateTexture(_state->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                    _state->width, _state->height);
                _state->keptFrame = 0;
                if (!_state->canvas) {
                    Log::Warning(std::string("the window draws every frame whole: ") + SDL_GetError());
                    _state->canvasRefused = true;
                } else {
                    SDL_SetTextureBlendMode(_state->canvas, SDL_BLENDMODE_NONE);
                }
            }
        }
    }
    _state->FitCoverage();
    _state->DropExpired();
    SetTarget({});
}

void SdlRenderBackend::SetTarget(const std::string& name)
{
    _state->target = name;
    SDL_Texture* texture = _state->Screen();
    if (!name.empty()) {
        SDL_Texture*& slot = _state->targets[name];
        int w = 0, h = 0;
        if (slot)
            SDL_QueryTexture(slot, nullptr, nullptr, &w, &h);
        if (!slot || w != _state->width || h != _state->height) {
            if (slot)
                SDL_DestroyTexture(slot);
            slot = SDL_CreateTexture(_state->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                _state->width, _state->height);
            if (!slot)
                Log::Error("render target '" + name + "' cannot be made: " + SDL_GetError());
            else
                SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
        }
        texture = slot;
    }
    SDL_SetRenderTarget(_state->renderer, texture);
    SDL_RenderSetViewport(_state->renderer, nullptr);
}

void SdlRenderBackend::Clear(Color color, RectInt viewport)
{
    _state->keptFrame = 0;
    _state->drewSinceBegin = true;
    const SDL_Color c = ToSdl(color);
    SDL_RenderSetViewport(_state->renderer, nullptr);
    // A clear fills its whole rectangle: the clip a camera before left is
    // set aside (the fill honours it) and put back after.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(_state->renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(_state->renderer, &clip);
    SDL_RenderSetClipRect(_state->renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_state->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_state->renderer, c.r, c.g, c.b, c.a);
    const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderFillRect(_state->renderer, &rect);
    SDL_RenderSetClipRect(_state->renderer, clipped ? &clip : nullptr);
}

void SdlRenderBackend::SetViewport(RectInt viewport)
{
    // Commands are in target pixels, so the viewport only clips.
    const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetViewport(_state->renderer, nullptr);
    SDL_RenderSetClipRect(_state->renderer, &rect);
}

void SdlRenderBackend::Draw(const DrawCommand& command)
{
    _state->keptFrame = 0;
    _state->drewSinceBegin = true;
    // Every draw blends: at no alpha it leaves the pixels as they are.
    if (Color32::From(command.color).a == 0)
        return;
    switch (command.kind) {
    case EDrawKind::Quad:
        DrawQuad(command);
        break;
    case EDrawKind::Triangles:
        DrawTriangles(command);
        break;
    case EDrawKind::Text:
        DrawText(command);
        break;
    }
}

namespace {

// Scaled or flipped copies at least this long a side are scaled once and
// kept; smaller ones are drawn straight (a clip that cuts one widens the
// redrawn part to its footprint, which costs little), but for one drawn
// again in the same frame on a screen in memory (sparks).
constexpr int SCALED_CACHE_MIN_SIDE = 32;
constexpr int SCALED_CACHE_MAX_SIDE = 4096;
// The renderer's scaling steps are 16.16 fixed point.
constexpr int SCALED_MAX_SOURCE_SIDE = 65535;
// Beyond this a copy is nowhere near a target (and whole pixels would not
// fit an int).
constexpr float FAR = 1.0e8f;

// Beside SDL's flips: the copy is turned a quarter, its x down the screen
// and its y across (the flips then say which way each runs back).
constexpr int QUARTER_TURN = 4;

// A copy whose sides run along the screen's axes, upright or (turned) turned
// by a quarter either way, mirrored or not: its whole pixels and its flips
// (QUARTER_TURN among them when turned); false for any other or one with no
// area.
bool AxisCopy(const DrawCommand& command, bool turned, SDL_Rect& rect, int& flip)
{
    const Vector2* c = command.corners;
    const Vector2 top = c[1] - c[0];
    const Vector2 side = c[3] - c[0];
    const float width = top.Magnitude();
    const float height = side.Magnitude();
    const float topAskew = turned ? top.x : top.y;
    const float sideAskew = turned ? side.y : side.x;
    if (!(width > 0.0f && height > 0.0f) || std::abs(topAskew) > 1e-4f * width || std::abs(sideAskew) > 1e-4f * height)
        return false;
    const Vector2 center = (c[0] + c[2]) * 0.5f;
    const float across = turned ? height : width;
    const float down = turned ? width : height;
    const float left = center.x - across * 0.5f;
    const float upper = center.y - down * 0.5f;
    if (!(left > -FAR && left + across < FAR && upper > -FAR && upper + down < FAR))
        return false;
    // Cut to whole pixels as the renderer cuts a fractional rectangle, so a
    // copy lands where it did when the renderer placed it.
    rect = {static_cast<int>(left), static_cast<int>(upper), static_cast<int>(across), static_cast<int>(down)};
    if (rect.w <= 0 || rect.h <= 0)
        return false;
    if (turned)
        flip = QUARTER_TURN | (side.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (top.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
    else
        flip = (top.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (side.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
    return true;
}

bool UprightCopy(const DrawCommand& command, SDL_Rect& rect, int& flip)
{
    return AxisCopy(command, false, rect, flip);
}

bool QuarterTurnedCopy(const DrawCommand& command, SDL_Rect& rect, int& turn)
{
    return AxisCopy(command, true, rect, turn);
}

bool PlainCopy(const DrawCommand& command, const SDL_Rect& rect, int flip)
{
    return flip == 0 && rect.w == command.source.width && rect.h == command.source.height;
}

// Six corners taking no more than two values across and two down: all two
// triangles that make an upright rectangle do, and more.
bool MayBeUprightRectangle(const Vector2* v)
{
    float xs[2] = {v[0].x, v[0].x};
    float ys[2] = {v[0].y, v[0].y};
    bool secondX = false, secondY = false;
    for (int i = 1; i < 6; ++i) {
        if (v[i].x != xs[0] && !(secondX && v[i].x == xs[1])) {
            if (secondX)
                return false;
            xs[1] = v[i].x;
            secondX = true;
        }
        if (v[i].y != ys[0] && !(secondY && v[i].y == ys[1])) {
            if (secondY)
                return false;
            ys[1] = v[i].y;
            secondY = true;
        }
    }
    return true;
}

bool ScaledOnce(const SDL_Rect& rect)
{
    const int longest = std::max(rect.w, rect.h);
    return longest >= SCALED_CACHE_MIN_SIDE && rect.w <= SCALED_CACHE_MAX_SIDE && rect.h <= SCALED_CACHE_MAX_SIDE;
}

} // namespace

bool SdlRenderBackend::SameUnderClip(const DrawCommand& command) const
{
    // A GPU's clip is a scissor: it cuts what is drawn, not where it samples.
    if (!_state->software || command.kind != EDrawKind::Quad || !command.texture)
        return true;
    // In memory a turned or flipped copy is made whole apart and then copied
    // 1:1, which a clip only cuts; a stretched one is sampled from where the
    // clip starts, unless it was scaled once.
    SDL_Rect rect;
    int flip = 0;
    if (QuarterTurnedCopy(command, rect, flip))
        return _state->BlendsOnScreen();
    return !UprightCopy(command, rect, flip) || flip != 0 || PlainCopy(command, rect, flip) || ScaledOnce(rect)
        || _state->BlendsOnScreen();
}

bool SdlRenderBackend::CoversWhole(const DrawCommand& command, RectInt& covered) const
{
    // Blended here, such a copy is copied: each pixel of its rectangle takes
    // a picture's pixel as it is.
    if (!_state->BlendsOnScreen() || command.kind != EDrawKind::Quad || !command.texture)
        return false;
    const Color32 tint = Color32::From(command.color);
    if ((tint.r & tint.g & tint.b & tint.a) != 255)
        return false;
    const Texture2D& picture = *command.texture;
    if (command.source.Empty() || !RectInt{0, 0, picture.Width(), picture.Height()}.Contains(command.source))
        return false;
    const auto found = _state->textures.find(picture.Id());
    if (found == _state->textures.end() || !found->second.texture || found->second.version != picture.Version()
        || !found->second.opaque)
        return false;
    SDL_Rect rect;
    int flip = 0;
    if (!UprightCopy(command, rect, flip))
        return false;
    covered = {rect.x, rect.y, rect.w, rect.h};
    return true;
}

SDL_Texture* SdlRenderBackend::State::ScaledCopy(SDL_Texture* texture, const DrawCommand& command, const SDL_Rect& rect, int flip,
    bool sampledFirst, bool& opaque, SDL_Rect& at, bool small)
{
    const RectInt& s = command.source;
    const ScaledKey key{command.texture->Id(), command.texture->Version(), s.x, s.y, s.width, s.height,
                               rect.w, rect.h, flip};
    auto found = scaled.find(key);
    // Seen before this frame: drawn at this size a while, worth a copy.
    bool again = false;
    bool twice = false; // in this frame
    if (found == scaled.end()) {
        found = AddScaled(key);
    } else if (found->second.frame != scaledClock) {
        scaledByUse.splice(scaledByUse.end(), scaledByUse, found->second.use);
        again = true;
    } else {
        twice = true;
    }
    Scaled& copy = found->second;
    copy.frame = scaledClock;
    opaque = copy.opaque;
    at = copy.at;
    if (copy.texture || (sampledFirst && !(small ? twice : again)))
        return copy.texture;
    // In memory the copy is streaming, so its pixels can be read for
    // blending.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    // On a GPU the copy is the target it is scaled on.
    SDL_Texture* scaledOn = nullptr;
    copy.at = {0, 0, rect.w, rect.h};
    if (software) {
        copy.texture = TakePagePlace(format, rect.w, rect.h, copy.page, copy.at);
        if (!copy.texture)
            copy.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, rect.w, rect.h);
    } else {
        copy.texture = scaledOn = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h);
    }
    if (!copy.texture) {
        ForgetScaled(found);
        return nullptr;
    }
    copy.bytes = static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h) * 4u;
    scaledBytes += copy.bytes;
    ++scaledCopiesMade;
    const SDL_Rect src{s.x, s.y, s.width, s.height};
    const SDL_Rect corner{0, 0, rect.w, rect.h};
    at = copy.at;
    if (software && SampleOnce(texture, src, copy.at, flip, copy.texture, copy.opaque)) {
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        opaque = copy.opaque;
        return copy.texture;
    }
    // Else the renderer scales it, in memory on the top left corner of a
    // target kept for it; a quarter turn is no flip of the renderer's.
    if (software)
        scaledOn = flip & QUARTER_TURN ? nullptr : ScaleScratch(format, rect.w, rect.h);
    if (!scaledOn) {
        ForgetScaled(found);
        return nullptr;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_SetRenderTarget(renderer, scaledOn);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopyEx(renderer, texture, &src, &corner, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (scaledOn != copy.texture) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(copy.texture, &copy.at, &pixels, &pitch) == 0) {
            copy.opaque = SDL_RenderReadPixels(renderer, &corner, format, pixels, pitch) == 0
                && AllOpaque(static_cast<const std::uint8_t*>(pixels), pitch, rect.w, rect.h);
            SDL_UnlockTexture(copy.texture);
        }
    }
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    opaque = copy.opaque;
    return copy.texture;
}

bool SdlRenderBackend::State::SampleOnce(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& corner,
    int flip, SDL_Texture* into, bool& opaque)
{
    Uint32 format = 0, intoFormat = 0;
    int intoAccess = 0;
    if (!Readable(texture, source, format) || SDL_QueryTexture(into, &intoFormat, &intoAccess, nullptr, nullptr) != 0
        || format != intoFormat || intoAccess != SDL_TEXTUREACCESS_STREAMING)
        return false;
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0, toPitch = 0;
    if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) != 0)
        return false;
    if (SDL_LockTexture(into, &corner, &to, &toPitch) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    // Sampled as a copy drawn here is: turned, the source's y runs across.
    const bool turned = flip & QUARTER_TURN;
    const std::ptrdiff_t acrossBytes = turned ? fromPitch : 4;
    const std::ptrdiff_t downBytes = turned ? 4 : fromPitch;
    const std::int64_t downStep = SampleStep(turned ? source.w : source.h, corner.h);
    SampleColumns(sampledColumns, SampleStep(turned ? source.h : source.w, corner.w), 0, corner.w, corner.w,
        flip & SDL_FLIP_HORIZONTAL, acrossBytes);
    const auto* picture = static_cast<const std::uint8_t*>(from) + static_cast<std::ptrdiff_t>(source.y) * fromPitch
        + static_cast<std::ptrdiff_t>(source.x) * 4;
    auto* out = static_cast<std::uint8_t*>(to);
    for (int j = 0; j < corner.h; ++j) {
        const std::int64_t row = flip & SDL_FLIP_VERTICAL ? corner.h - 1 - j : j;
        const std::uint8_t* line = picture + SampledIndex(downStep, row) * downBytes;
        std::uint8_t* onto = out + static_cast<std::ptrdiff_t>(j) * toPitch;
        for (int i = 0; i < corner.w; ++i)
            std::memcpy(onto + static_cast<std::ptrdiff_t>(i) * 4, line + sampledColumns[static_cast<std::size_t>(i)], 4);
    }
    opaque = AllOpaque(out, toPitch, corner.w, corner.h);
    SDL_UnlockTexture(into);
    SDL_UnlockTexture(texture);
    return true;
}

bool SdlRenderBackend::State::Readable(SDL_Texture* texture, const SDL_Rect& source, Uint32& format)
{
    int access = 0, w = 0, h = 0;
    const RectInt inside{source.x, source.y, source.w, source.h};
    return SDL_QueryTexture(texture, &format, &access, &w, &h) == 0 && access == SDL_TEXTUREACCESS_STREAMING
        && !inside.Empty() && RectInt{0, 0, w, h}.Contains(inside) && source.w <= SCALED_MAX_SOURCE_SIDE
        && source.h <= SCALED_MAX_SOURCE_SIDE;
}

bool SdlRenderBackend::State::SamplesHere(SDL_Texture* texture, const SDL_Rect& source) const
{
    Uint32 format = 0;
    return BlendsOnScreen() && Readable(texture, source, format) && format == CopyFormat();
}

bool SdlRenderBackend::State::DrawableBounds(const SDL_Surface* screen, SDL_Rect& bounds, SDL_Point& origin) const
{
    // Cut as the renderer cuts a copy: by the clip (in the viewport), the
    // viewport and the screen.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    origin = {viewport.x, viewport.y};
    bounds = {0, 0, screen->w, screen->h};
    if (!SDL_IntersectRect(&bounds, &viewport, &bounds))
        return false;
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        clip.x += viewport.x;
        clip.y += viewport.y;
        if (!SDL_IntersectRect(&bounds, &clip, &bounds))
            return false;
    }
    return true;
}

bool SdlRenderBackend::State::BeginSampling(SDL_Texture* texture, const SDL_Surface* screen, SDL_Color tint,
    bool opaque, Sampling& sampling)
{
    // What the renderer has queued lands first.
    void* pixels = nullptr;
    if (SDL_RenderFlush(renderer) != 0 || SDL_LockTexture(texture, nullptr, &pixels, &sampling.pitch) != 0)
        return false;
    sampling.pixels = static_cast<const std::uint8_t*>(pixels);
    const bool argb = CopyFormat() == SDL_PIXELFORMAT_ARGB8888;
    sampling.tint = {{argb ? tint.b : tint.r, tint.g, argb ? tint.r : tint.b, tint.a}, screen->format->Amask == 0};
    sampling.copies = opaque && sampling.tint.Plain();
    return true;
}

bool SdlRenderBackend::State::BlendOnScreen(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& rect,
    int flip, SDL_Color tint, bool opaque)
{
    if (!SamplesHere(texture, source))
        return false;
    SDL_Surface* screen = ScreenSurface();
    SDL_Rect bounds{};
    SDL_Point origin{};
    if (!DrawableBounds(screen, bounds, origin))
        return true;
    const SDL_Rect placed{rect.x + origin.x, rect.y + origin.y, rect.w, rect.h};
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&placed, &bounds, &cut))
        return true;
    Sampling sampling;
    if (!BeginSampling(texture, screen, tint, opaque, sampling))
        return false;
    const int pitch = sampling.pitch;
    const BlendTint& blendTint = sampling.tint;
    const bool copies = sampling.copies;
    const std::uint8_t* picture = sampling.pixels;
    auto* onto = static_cast<std::uint8_t*>(screen->pixels) + static_cast<std::ptrdiff_t>(cut.y) * screen->pitch
        + cut.x * 4;
    if (source.w == rect.w && source.h == rect.h && flip == 0) {
        const auto* from = picture + static_cast<std::ptrdiff_t>(source.y + cut.y - placed.y) * pitch
            + (source.x + cut.x - placed.x) * 4;
        if (copies)
            CopyRows(from, pitch, onto, screen->pitch, cut.w, cut.h);
        else
            BlendCopy(from, pitch, onto, screen->pitch, cut.w, cut.h, blendTint);
        SDL_UnlockTexture(texture);
        return true;
    }
    // Across the screen the source's x (or, turned, its y), down it the other.
    const bool turned = flip & QUARTER_TURN;
    const int acrossSource = turned ? source.h : source.w;
    const int downSource = turned ? source.w : source.h;
    const std::int64_t acrossStep = SampleStep(acrossSource, rect.w);
    const std::int64_t downStep = SampleStep(downSource, rect.h);
    const std::ptrdiff_t acrossBytes = turned ? pitch : 4;
    const std::ptrdiff_t downBytes = turned ? 4 : pitch;
    picture += static_cast<std::ptrdiff_t>(source.y) * pitch + static_cast<std::ptrdiff_t>(source.x) * 4;
    SampleColumns(sampledColumns, acrossStep, cut.x - placed.x, cut.w, rect.w, flip & SDL_FLIP_HORIZONTAL, acrossBytes);
    sampledRow.resize(static_cast<std::size_t>(cut.w) * 4);
    // Pixels side by side in the source across the screen are blended
    // straight from it; else each row is gathered once, and a row sampled
    // again (stretched down the screen) is not gathered again.
    const bool contiguous = !turned && !(flip & SDL_FLIP_HORIZONTAL) && acrossStep == (std::int64_t{1} << 16);
#if defined(QM_BLEND_AVX2)
    // Gathered eight a step where the CPU can and the offsets fit.
    const auto fits = [](std::ptrdiff_t offset) {
        return offset >= 0 && offset <= std::numeric_limits<std::int32_t>::max() - 4;
    };
    const bool gathersEight = !contiguous && CpuBlendsEight() && BlendEightAllowed.load(std::memory_order_relaxed)
        && fits(sampledColumns.front()) && fits(sampledColumns.back());
    if (gathersEight)
        sampledOffsets.assign(sampledColumns.begin(), sampledColumns.end());
#endif
    const std::uint8_t* gathered = nullptr;
    for (int j = 0; j < cut.h; ++j) {
        std::int64_t row = cut.y - placed.y + j;
        if (flip & SDL_FLIP_VERTICAL)
            row = rect.h - 1 - row;
        const std::uint8_t* from = picture + SampledIndex(downStep, row) * downBytes;
        const std::uint8_t* blended = sampledRow.data();
        if (contiguous) {
            blended = from + sampledColumns[0];
        } else if (from != gathered) {
#if defined(QM_BLEND_AVX2)
            if (gathersEight)
                GatherRowAvx2(from, sampledOffsets.data(), sampledRow.data(), cut.w);
            else
#endif
            for (int i = 0; i < cut.w; ++i)
                std::memcpy(&sampledRow[static_cast<std::size_t>(i) * 4], from + sampledColumns[static_cast<std::size_t>(i)], 4);
            gathered = from;
        }
        std::uint8_t* line = onto + static_cast<std::ptrdiff_t>(j) * screen->pitch;
        if (copies)
            CopyRows(blended, 0, line, 0, cut.w, 1);
        else
            BlendCopy(blended, 0, line, screen->pitch, cut.w, 1, blendTint);
    }
    SDL_UnlockTexture(texture);
    return true;
}

bool SdlRenderBackend::State::BlendTurnedOnScreen(SDL_Texture* texture, const SDL_Rect& source, const Vector2* corners,
    SDL_Color tint, bool opaque)
{
    if (!SamplesHere(texture, source))
        return false;
    // The drawn quad is the picture's frame: its top edge from the first
    // corner to the second, its left edge from the first to the fourth.
    const double ox = corners[0].x, oy = corners[0].y;
    const double tx = corners[1].x - ox, ty = corners[1].y - oy;
    const double sx = corners[3].x - ox, sy = corners[3].y - oy;
    const double det = tx * sy - ty * sx;
    const bool finite = std::all_of(corners, corners + 4,
        [](const Vector2& c) { return std::isfinite(c.x) && std::isfinite(c.y); });
    if (!finite || !std::isfinite(det) || std::abs(det) < 1e-6)
        return true;
    double left = ox, right = ox, top = oy, bottom = oy;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, double{corners[i].x});
        right = std::max(right, double{corners[i].x});
        top = std::min(top, double{corners[i].y});
        bottom = std::max(bottom, double{corners[i].y});
    }
    SDL_Surface* screen = ScreenSurface();
    SDL_Rect bounds{};
    SDL_Point origin{};
    if (!DrawableBounds(screen, bounds, origin))
        return true;
    // Rows and columns whose middles the quad may hold, in the bounds (a
    // quad far off them is cut before it meets an int).
    const auto cut = [](double at, int low, int high) {
        return static_cast<int>(std::clamp(at, static_cast<double>(low), static_cast<double>(high)));
    };
    const int y0 = cut(std::floor(top + origin.y - 0.5), bounds.y, bounds.y + bounds.h);
    const int y1 = cut(std::ceil(bottom + origin.y + 0.5), bounds.y, bounds.y + bounds.h);
    const int x0 = cut(std::floor(left + origin.x - 0.5), bounds.x, bounds.x + bounds.w);
    const int x1 = cut(std::ceil(right + origin.x + 0.5), bounds.x, bounds.x + bounds.w);
    if (y0 >= y1 || x0 >= x1)
        return true;
    Sampling sampling;
    if (!BeginSampling(texture, screen, tint, opaque, sampling))
        return false;
    const int pitch = sampling.pitch;
    const auto* picture = sampling.pixels + static_cast<std::ptrdiff_t>(source.y) * pitch
        + static_cast<std::ptrdiff_t>(source.x) * 4;
    sampledRow.resize(static_cast<std::size_t>(x1 - x0) * 4);
    // Where a screen pixel's middle falls in the picture, 0 to 1 along its
    // top edge (u) and its left edge (v), each a line in x along a row.
    const double uStep = sy / det, vStep = -ty / det;
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5 - origin.y - oy;
        const double u0 = (-py * sx) / det, v0 = (tx * py) / det;
        const auto at = [&](int x, double& u, double& v) {
            const double px = x + 0.5 - origin.x - ox;
            u = u0 + px * uStep;
            v = v0 + px * vStep;
            return u >= 0.0 && u < 1.0 && v >= 0.0 && v < 1.0;
        };
        double u = 0.0, v = 0.0;
        // The quad is convex: the pixels it holds along a row run together,
        // between where u and v each enter and leave 0 to 1 (found from
        // their lines, then made sure of at each end).
        double low = x0, high = x1;
        const auto within = [&](double start, double step) {
            if (step == 0.0) {
                if (!(start >= 0.0 && start < 1.0))
                    high = low;
                return;
            }
            const double a = -start / step, b = (1.0 - start) / step;
            low = std::max(low, std::min(a, b) + origin.x + ox - 1.5);
            high = std::min(high, std::max(a, b) + origin.x + ox + 1.5);
        };
        within(u0, uStep);
        within(v0, vStep);
        if (!(low < high))
            continue;
        int from = static_cast<int>(low);
        while (from < x1 && !at(from, u, v))
            ++from;
        int to = static_cast<int>(high);
        while (to > from && !at(to - 1, u, v))
            --to;
        if (from >= to)
            continue;
        at(from, u, v);
        double column = u * source.w, line = v * source.h;
        const double columnStep = uStep * source.w, lineStep = vStep * source.h;
        for (int x = from; x < to; ++x, column += columnStep, line += lineStep) {
            const int c = std::clamp(static_cast<int>(column), 0, source.w - 1);
            const int l = std::clamp(static_cast<int>(line), 0, source.h - 1);
            std::memcpy(&sampledRow[static_cast<std::size_t>(x - from) * 4],
                picture + static_cast<std::ptrdiff_t>(l) * pitch + static_cast<std::ptrdiff_t>(c) * 4, 4);
        }
        std::uint8_t* onto = static_cast<std::uint8_t*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch
            + static_cast<std::ptrdiff_t>(from) * 4;
        if (sampling.copies)
            CopyRows(sampledRow.data(), 0, onto, 0, to - from, 1);
        else
            BlendCopy(sampledRow.data(), 0, onto, screen->pitch, to - from, 1, sampling.tint);
    }
    SDL_UnlockTexture(texture);
    return true;
}

void SdlRenderBackend::DrawQuad(const DrawCommand& command)
{
    const Vector2* c = command.corners;
    const SDL_Color color = ToSdl(command.color);
    if (!command.texture) {
        const Vector2 fill[] = {c[0], c[1], c[2], c[0], c[2], c[3]};
        DrawTriangles(fill, std::size(fill), command.color);
        return;
    }
    bool opaque = false;
    SDL_Texture* texture = _state->Upload(command.texture, opaque);
    if (!texture)
        return;
    const SDL_Rect src{command.source.x, command.source.y, command.source.width, command.source.height};
    SDL_Rect rect;
    int flip = 0;
    // In memory the renderer cuts a copy to whole pixels anyway; cut here,
    // a copy scaled once lands on the same ones.
    if (_state->software && UprightCopy(command, rect, flip)) {
        // In memory a small one too, sampled until drawn twice in a frame
        // (a clip only cuts a copy drawn here, whichever it is).
        const bool small = std::max(rect.w, rect.h) < SCALED_CACHE_MIN_SIDE && _state->BlendsOnScreen();
        const auto drawn = _state->CopyToDraw(
            texture, command, rect, flip, opaque, !PlainCopy(command, rect, flip) && (ScaledOnce(rect) || small), small);
        if (_state->BlendOnScreen(drawn.texture, drawn.source, rect, drawn.flip, color, drawn.opaque))
            return;
        SDL_SetTextureColorMod(drawn.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(drawn.texture, color.a);
        if (drawn.flip == 0)
            SDL_RenderCopy(_state->renderer, drawn.texture, &drawn.source, &rect);
        else
            SDL_RenderCopyEx(_state->renderer, drawn.texture, &drawn.source, &rect, 0.0, nullptr,
                static_cast<SDL_RendererFlip>(drawn.flip));
        return;
    }
    // Turned once at a size drawn a while, as a stretched copy is.
    if (_state->software && QuarterTurnedCopy(command, rect, flip)) {
        const auto drawn
            = _state->CopyToDraw(texture, command, rect, flip, opaque, ScaledOnce(rect) && _state->BlendsOnScreen(), false);
        if (_state->BlendOnScreen(drawn.texture, drawn.source, rect, drawn.flip, color, drawn.opaque))
            return;
    }
    const Vector2 top = c[1] - c[0];
    const Vector2 side = c[3] - c[0];
    const float width = top.Magnitude();
    const float height = side.Magnitude();
    if (width <= 0.0f || height <= 0.0f)
        return;
    // Turned by any other angle: the renderer's turn makes and frees
    // surfaces of its own at each draw.
    if (_state->software && _state->BlendTurnedOnScreen(texture, src, c, color, opaque))
        return;
    const Vector2 center = (c[0] + c[2]) * 0.5f;
    const bool mirrored = top.x * side.y - top.y * side.x < 0.0f;
    const double angle = std::atan2(top.y, top.x) * 180.0 / PI;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_FRect dst{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    // Upright, mirrored or not: flips alone, so a mirrored picture lands on
    // the same pixels as its unmirrored twin (a turn by 180 degrees may not).
    const bool upright = std::abs(top.y) <= 1e-4f * width && std::abs(side.x) <= 1e-4f * height;
    if (upright) {
        flip = (top.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (side.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0)
            SDL_RenderCopyF(_state->renderer, texture, &src, &dst);
        else
            SDL_RenderCopyExF(_state->renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        // In memory the renderer turns a copy through whole pixels of a
        // passing surface the copy's size: one reaching past FAR (or not at a
        // number) would overflow them.
        if (_state->software && !(dst.x > -FAR && dst.x + dst.w < FAR && dst.y > -FAR && dst.y + dst.h < FAR))
            return;
        SDL_RenderCopyExF(_state->renderer, texture, &src, &dst, angle, nullptr,
            mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

void SdlRenderBackend::DrawTriangles(const DrawCommand& command)
{
    DrawTriangles(command.vertices.data(), command.vertices.size(), command.color);
}

std::size_t SdlRenderBackend::State::BlendTrianglesOnScreen(const Vector2* corners, std::size_t count, SDL_Color color)
{
    SDL_Surface* screen = BlendsOnScreen() ? ScreenSurface() : nullptr;
    if (!screen || !coverer || coverage->w != screen->w || coverage->h != screen->h)
        return 0;
    // Cut as the renderer cuts a fill, as a copy is cut.
    SDL_Rect bounds{};
    SDL_Point origin{};
    if (!DrawableBounds(screen, bounds, origin))
        return count;
    // The coverage renderer takes the same viewport and clip.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (clipped)
        SDL_RenderGetClipRect(renderer, &clip);
    // What the renderer has queued lands first.
    if (SDL_RenderFlush(renderer) != 0)
        return 0;
    SDL_RenderSetViewport(coverer, &viewport);
    SDL_RenderSetClipRect(coverer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(coverer, 0, 0, 0, 0);
    // The fill's own pixels, blended as an untinted copy of them: what the
    // renderer's blended fill leaves.
    const bool argb = screen->format->format != SDL_PIXELFORMAT_RGBA32;
    const std::uint8_t pixel[4] = {argb ? color.b : color.r, color.g, argb ? color.r : color.b, color.a};
    for (std::size_t i = 0; i < solidRow.size(); i += 4)
        std::memcpy(&solidRow[i], pixel, 4);
    const BlendTint plain{{255, 255, 255, 255}, screen->format->Amask == 0};
    const SDL_Color covered{255, 255, 255, 255};
    const float farLeft = static_cast<float>(bounds.x);
    const float farRight = static_cast<float>(bounds.x + bounds.w);
    const float farTop = static_cast<float>(bounds.y);
    const float farBottom = static_cast<float>(bounds.y + bounds.h);
    // The pixels a fill of these corners may cover, a pixel wider each way;
    // all of them for corners that are not numbers.
    struct Reach {
        int x0, y0, x1, y1; // x1 and y1 past the last
    };
    const auto reach = [&](const Vector2* v, std::size_t n) {
        float left = v[0].x, right = v[0].x, top = v[0].y, bottom = v[0].y;
        for (std::size_t i = 1; i < n; ++i) {
            left = std::min(left, v[i].x);
            right = std::max(right, v[i].x);
            top = std::min(top, v[i].y);
            bottom = std::max(bottom, v[i].y);
        }
        const auto within = [](float value, float low, float high, float otherwise) {
            return value >= low && value <= high ? value : (value < low ? low : (value > high ? high : otherwise));
        };
        const float vx = static_cast<float>(viewport.x);
        const float vy = static_cast<float>(viewport.y);
        return Reach{static_cast<int>(within(left + vx - 1.0f, farLeft, farRight, farLeft)),
            static_cast<int>(within(top + vy - 1.0f, farTop, farBottom, farTop)),
            static_cast<int>(within(right + vx + 2.0f, farLeft, farRight, farRight)),
            static_cast<int>(within(bottom + vy + 2.0f, farTop, farBottom, farBottom))};
    };
    const auto marks = [&](int y) {
        return static_cast<std::uint8_t*>(coverage->pixels) + static_cast<std::ptrdiff_t>(y) * coverage->pitch;
    };
    const auto clear = [&](const Reach& r) {
        if (r.x1 > r.x0)
            for (int y = r.y0; y < r.y1; ++y)
                std::memset(marks(y) + r.x0, 0, static_cast<std::size_t>(r.x1 - r.x0));
    };
    const auto cover = [&](const Vector2* v, std::size_t n, SDL_Color colour) {
        SDL_Vertex six[6];
        for (std::size_t i = 0; i < n; ++i)
            six[i] = {{v[i].x, v[i].y}, colour, {0.0f, 0.0f}};
        return SDL_RenderGeometry(coverer, nullptr, six, static_cast<int>(n), nullptr, 0) == 0
            && SDL_RenderFlush(coverer) == 0;
    };
    for (std::size_t t = 0; t + 3 <= count;) {
        const Vector2* v = corners + t;
        // The renderer fills two triangles in a row that make an upright
        // rectangle as a rectangle, blending by another rule. Whether it
        // does is seen from an unblended fill at half alpha: triangles mark
        // their pixels full white, a rectangle is blended all the same,
        // which SDL 2.26 cannot do on this surface and so marks nothing
        // (and sets an error). Such a pair is left to the renderer (its
        // rectangles take no passing surface), and so is one that covers
        // nothing here (a rectangle's edges are cut another way).
        if (t + 6 <= count && MayBeUprightRectangle(v)) {
            const Reach r = reach(v, 6);
            if (!cover(v, 6, {255, 255, 255, 128})) {
                clear(r);
                return t;
            }
            bool triangles = false;
            bool rectangle = false;
            for (int y = r.y0; y < r.y1 && !rectangle; ++y)
                for (int x = r.x0; x < r.x1 && !rectangle; ++x) {
                    triangles = triangles || marks(y)[x] == 0xFF;
                    rectangle = marks(y)[x] != 0 && marks(y)[x] != 0xFF;
                }
            clear(r);
            if (rectangle || !triangles) {
                SDL_Vertex six[6];
                for (std::size_t i = 0; i < 6; ++i)
                    six[i] = {{v[i].x, v[i].y}, color, {0.0f, 0.0f}};
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                if (SDL_RenderGeometry(renderer, nullptr, six, 6, nullptr, 0) != 0 || SDL_RenderFlush(renderer) != 0)
                    return t;
                trianglesInPlace += 2;
                t += 6;
                continue;
            }
        }
        const Reach r = reach(v, 3);
        if (!cover(v, 3, covered)) {
            clear(r);
            return t;
        }
        for (int y = r.y0; y < r.y1; ++y) {
            const std::uint8_t* row = marks(y);
            std::uint8_t* line = static_cast<std::uint8_t*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch;
            for (int x = r.x0; x < r.x1;) {
                if (!row[x]) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < r.x1 && row[x])
                    ++x;
                BlendCopy(solidRow.data(), 0, line + static_cast<std::ptrdiff_t>(from) * 4, 0, x - from, 1, plain);
            }
        }
        clear(r);
        ++trianglesInPlace;
        t += 3;
    }
    return count;
}

void SdlRenderBackend::DrawTriangles(const Vector2* corners, std::size_t count, Color tint)
{
    if (count < 3)
        return;
    const SDL_Color color = ToSdl(tint);
    // Those not blended here (SDL failing midway) are drawn by the renderer,
    // and only those: none is blended twice.
    const std::size_t blended = _state->BlendTrianglesOnScreen(corners, count, color);
    if (blended + 3 > count)
        return;
    corners += blended;
    count -= blended;
    std::vector<SDL_Vertex>& vertices = _state->vertices;
    vertices.clear();
    vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        vertices.push_back({{corners[i].x, corners[i].y}, color, {0.0f, 0.0f}});
    SDL_SetRenderDrawBlendMode(_state->renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_state->renderer, nullptr, vertices.data(),
        static_cast<int>(vertices.size() / 3 * 3), nullptr, 0);
}

void SdlRenderBackend::DrawText(const DrawCommand& command)
{
    const auto ink = _state->text.Rasterize(command.text, static_cast<int>(std::lround(command.pixelHeight)));
    if (!ink)
        return;
    const float w = static_cast<float>(ink->Width());
    const float h = static_cast<float>(ink->Height());
    const Vector2 anchor = command.corners[0];
    const float left = command.align == ETextAlignment::Left
        ? anchor.x
        : (command.align == ETextAlignment::Right ? anchor.x - w : anchor.x - w * 0.5f);
    DrawCommand quad;
    quad.texture = ink;
    quad.source = {0, 0, ink->Width(), ink->Height()};
    quad.color = command.color;
    const float x0 = std::round(left);
    const float y0 = std::round(anchor.y - h * 0.5f);
    quad.corners[0] = {x0, y0};
    quad.corners[1] = {x0 + w, y0};
    quad.corners[2] = {x0 + w, y0 + h};
    quad.corners[3] = {x0, y0 + h};
    DrawQuad(quad);
    // The ink is drawn once; its upload is dropped with it.
    _state->Forget(*ink);
}

void SdlRenderBackend::EndFrame()
{
    Present(nullptr);
}

void SdlRenderBackend::EndFrameChangedIn(const std::vector<RectInt>& changed)
{
    Present(&changed);
}

void SdlRenderBackend::Present(const std::vector<RectInt>* changed)
{
    SDL_RenderSetClipRect(_state->renderer, nullptr);
    SDL_SetRenderTarget(_state->renderer, nullptr);
    if (_state->captureNext) {
        _state->captureNext = false;
        _state->capture = ReadPixels();
    }
    if (_state->canvas) {
        SDL_RenderSetViewport(_state->renderer, nullptr);
        SDL_SetTextureColorMod(_state->canvas, 255, 255, 255);
        SDL_SetTextureAlphaMod(_state->canvas, 255);
        SDL_RenderCopy(_state->renderer, _state->canvas, nullptr, nullptr);
    }
    if (_state->window && !(changed && _state->software && _state->ShowOnly(*changed)))
        SDL_RenderPresent(_state->renderer);
    _state->keptFrame = ++SdlRenderBackendFramesEnded;
    if (!changed && !_state->pastedKeptScreen) {
        _state->lastWholeFrame = _state->frame;
        _state->lastWholeClock = _state->scaledClock;
    }
    _state->pastedKeptScreen = false;
}

std::size_t SdlRenderBackend::UploadedBytes() const
{
    return _state->uploadedBytes;
}

std::size_t SdlRenderBackend::ScaledBytes() const
{
    return _state->scaledBytes;
}

std::size_t SdlRenderBackend::CopyPageBytes() const
{
    return _state->pageBytes;
}

std::uint64_t SdlRenderBackend::ScaledCopiesMade() const
{
    return _state->scaledCopiesMade;
}

std::uint64_t SdlRenderBackend::TrianglesFilledInPlace() const
{
    return _state->trianglesInPlace;
}

std::uint64_t SdlRenderBackend::KeepScreen()
{
    State& s = *_state;
    SDL_Surface* screen = s.ScreenSurface();
    if (!screen || !s.target.empty() || SDL_RenderFlush(s.renderer) != 0)
        return s.keptScreenNumber = 0;
    if (s.keptScreen
        && (s.keptScreen->w != screen->w || s.keptScreen->h != screen->h
            || s.keptScreen->format->format != screen->format->format)) {
        SDL_FreeSurface(s.keptScreen);
        s.keptScreen = nullptr;
    }
    if (!s.keptScreen)
        s.keptScreen = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, screen->format->BitsPerPixel,
            screen->format->format);
    if (!s.keptScreen || SDL_MUSTLOCK(screen) || SDL_MUSTLOCK(s.keptScreen))
        return s.keptScreenNumber = 0;
    const std::size_t row = static_cast<std::size_t>(screen->w) * screen->format->BytesPerPixel;
    for (int y = 0; y < screen->h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s.keptScreen->pixels) + y * s.keptScreen->pitch,
            static_cast<const std::uint8_t*>(screen->pixels) + y * screen->pitch, row);
    s.KeepCopiesUnderKeptScreen();
    return s.keptScreenNumber = ++SdlRenderBackendScreensKept;
}

std::uint64_t SdlRenderBackend::KeptScreen() const
{
    const SDL_Surface* screen = _state->ScreenSurface();
    const SDL_Surface* kept = _state->keptScreen;
    if (!screen || !kept || kept->w != screen->w || kept->h != screen->h)
        return 0;
    return _state->keptScreenNumber;
}

void SdlRenderBackend::DrawKeptScreen(const RectInt& rect)
{
    State& s = *_state;
    SDL_Surface* screen = s.ScreenSurface();
    if (!KeptScreen() || !s.target.empty() || SDL_RenderFlush(s.renderer) != 0)
        return;
    s.keptFrame = 0;
    s.drewSinceBegin = true;
    s.pastedKeptScreen = true;
    s.TouchCopiesUnderKeptScreen();
    const RectInt cut = rect.Intersection({0, 0, screen->w, screen->h});
    if (cut.Empty())
        return;
    const int bytes = screen->format->BytesPerPixel;
    const std::size_t row = static_cast<std::size_t>(cut.width) * static_cast<std::size_t>(bytes);
    for (int y = cut.y; y < cut.y + cut.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(screen->pixels) + y * screen->pitch + cut.x * bytes,
            static_cast<const std::uint8_t*>(s.keptScreen->pixels) + y * s.keptScreen->pitch + cut.x * bytes, row);
}

std::uint64_t SdlRenderBackend::KeptFrame() const
{
    return _state->keptFrame;
}

bool SdlRenderBackend::RedrawsInPart() const
{
    return _state->software || _state->canvas;
}

void SdlRenderBackend::ForgetKeptFrame()
{
    _state->keptFrame = 0;
}

void SdlRenderBackend::CaptureNextFrame()
{
    _state->captureNext = true;
    // The capture is taken as a frame ends: the next one is drawn.
    _state->keptFrame = 0;
}

std::shared_ptr<Texture2D> SdlRenderBackend::TakeCapture()
{
    return std::move(_state->capture);
}

std::shared_ptr<Texture2D> SdlRenderBackend::ReadPixels(const std::string& target)
{
    SDL_Texture* texture = _state->Screen();
    if (!target.empty()) {
        const auto it = _state->targets.find(target);
        if (it == _state->targets.end() || !it->second)
            return nullptr;
        texture = it->second;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_state->renderer);
    SDL_SetRenderTarget(_state->renderer, texture);
    SDL_RenderSetClipRect(_state->renderer, nullptr);
    SDL_RenderSetViewport(_state->renderer, nullptr);
    // A target keeps its size until it is drawn on again after the screen's
    // changed: it is read at its own size, never past the picture's end.
    int width = _state->width;
    int height = _state->height;
    if (texture)
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    auto image = std::make_shared<Texture2D>(target.empty() ? "screen" : target, width, height);
    const SDL_Rect all{0, 0, width, height};
    const int read = SDL_RenderReadPixels(_state->renderer, &all, SDL_PIXELFORMAT_RGBA32, image->MutablePixels().data(),
                                          width * 4);
    SDL_SetRenderTarget(_state->renderer, previous);
    if (read != 0) {
        Log::Error(std::string("pixels cannot be read: ") + SDL_GetError());
        return nullptr;
    }
    return image;
}

} // namespace Engine
