#include "Render/TextRasterizer.h"

#include "Core/Log.h"
#include "Render/SdlLibraries.h"
#include "Render/Texture2D.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

struct TextRasterizer::Font {
    TTF_Font* font = nullptr;
    ~Font()
    {
        if (font)
            TTF_CloseFont(font);
    }
};

TextRasterizer::TextRasterizer(std::string fontPath) : _fontPath(std::move(fontPath)) {}

TextRasterizer::~TextRasterizer() = default;

void TextRasterizer::SetFontPath(std::string fontPath)
{
    _fonts.clear();
    _failed = false;
    _fontPath = std::move(fontPath);
}

TextRasterizer::Font* TextRasterizer::Open(int pixelHeight)
{
    pixelHeight = std::clamp(pixelHeight, 1, MAX_PIXEL_HEIGHT);
    if (auto it = _fonts.find(pixelHeight); it != _fonts.end())
        return it->second.get();
    if (_failed || !SdlLibraries::EnsureTtf())
        return nullptr;
    auto font = std::make_unique<Font>();
    font->font = TTF_OpenFont(_fontPath.c_str(), pixelHeight);
    if (!font->font) {
        _failed = true; // one message, not one a frame
        Log::Error("font '" + _fontPath + "' cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    return _fonts.emplace(pixelHeight, std::move(font)).first->second.get();
}

std::shared_ptr<Texture2D> TextRasterizer::Rasterize(const std::string& text, int pixelHeight)
{
    if (text.empty())
        return nullptr;
    Font* font = Open(pixelHeight);
    if (!font)
        return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return nullptr;
    std::shared_ptr<Texture2D> texture;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= 16384 && rgba->h <= 16384) {
        texture = std::make_shared<Texture2D>(text, rgba->w, rgba->h);
        auto& pixels = texture->MutablePixels();
        SDL_LockSurface(rgba);
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
        const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
        for (int y = 0; y < rgba->h; ++y)
            std::copy_n(src + static_cast<std::size_t>(y) * rgba->pitch, row, pixels.data() + y * row);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return texture;
}

} // namespace Engine
