#include "Render/TextRasterizer.h"

#include "Core/Log.h"
#include "Render/SdlLibraries.h"
#include "Render/Texture2D.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

struct TextRasterizer::Font {
    TTF_Font* font = nullptr;
    std::uint64_t used = 0;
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
    if (auto it = _fonts.find(pixelHeight); it != _fonts.end()) {
        it->second->used = ++_uses;
        return it->second.get();
    }
    if (_failed || !SdlLibraries::EnsureTtf())
        return nullptr;
    if (_fonts.size() >= FONTS_KEPT)
        _fonts.erase(std::min_element(_fonts.begin(), _fonts.end(),
                                      [](const auto& a, const auto& b) { return a.second->used < b.second->used; }));
    auto font = std::make_unique<Font>();
    font->used = ++_uses;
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
    // The font library takes room for the whole line before a texture could
    // refuse it: a line of a million letters would ask for gigabytes. Only a
    // line of that many bytes could be that wide (no glyph is four times as
    // wide as the font is high), so the usual short one is not laid out twice.
    const auto mostWidth = static_cast<std::uint64_t>(text.size()) * static_cast<std::uint64_t>(pixelHeight) * 4;
    if (mostWidth > Texture2D::MAX_SIDE && MeasureWidth(text, pixelHeight) > Texture2D::MAX_SIDE)
        return nullptr;
    _laidOutBytes += text.size();
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return nullptr;
    auto texture = SdlLibraries::ToTexture(rendered, text);
    SDL_FreeSurface(rendered);
    return texture;
}

int TextRasterizer::MeasureWidth(const std::string& text, int pixelHeight)
{
    if (text.empty())
        return 0;
    Font* font = Open(pixelHeight);
    if (!font)
        return 0;
    _laidOutBytes += text.size();
    int width = 0;
    if (TTF_SizeUTF8(font->font, text.c_str(), &width, nullptr) != 0)
        return 0;
    return width;
}

int TextRasterizer::LineSkip(int pixelHeight)
{
    Font* font = Open(pixelHeight);
    return font ? TTF_FontLineSkip(font->font) : pixelHeight;
}

} // namespace Engine
