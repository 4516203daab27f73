#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A text-rendering font: a TrueType file with the fonts to try, in order, for
// characters it lacks. The fallback list is shared state: whoever loads a
// language's font appends it here for every text drawn with this font.
class FontAsset {
public:
    FontAsset(std::string name, std::string fontPath) : _name(std::move(name)), _fontPath(std::move(fontPath)) {}

    const std::string& Name() const { return _name; }
    const std::string& FontPath() const { return _fontPath; }
    std::vector<std::shared_ptr<FontAsset>>& FallbackFontTable() { return _fallbackFontTable; }
    const std::vector<std::shared_ptr<FontAsset>>& FallbackFontTable() const { return _fallbackFontTable; }

private:
    std::string _name;
    std::string _fontPath;
    std::vector<std::shared_ptr<FontAsset>> _fallbackFontTable;
};

} // namespace Engine
