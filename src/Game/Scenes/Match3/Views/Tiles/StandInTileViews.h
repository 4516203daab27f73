#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

namespace Engine {
class SpriteRenderer;
}

namespace Norvellan::Game {

// Stand-in bodies of the tile view classes until each element's own view
// replaces them: the placeholder sprite of the tile's kind and colour
// (boosters by their shape) on the content object.
class PlaceholderTileDrawing {
public:
    void Draw(TileView& view);
    void Erase();
    Engine::SpriteRenderer* Renderer() const { return _renderer; }

private:
    Engine::SpriteRenderer* _renderer = nullptr;
};

// Answers as a coloured tile view, so that a shuffle or a match meeting a
// stand-in redraws it in its tile's colour: the stand-in has no match
// animation and no picture to hand over.
template <typename T>
class PlaceholderTileView : public TileViewOf<T>, public IColoredTileView {
public:
    void SaveDataForShowMatch(int index) override { _savedForShowMatchIndex = index; }
    int SavedForShowMatchIndex() const override { return _savedForShowMatchIndex; }
    void ShowMatch(float) override {}
    M3GfxAnimation* UnlinkMainAnimForEmergence() override { return nullptr; }
    void UpdateContentColor() override { _drawing.Draw(*this); }
    void ForceShuffleComplete() override { UpdateContentColor(); }

    void ShowAppear(float) override {}
    void ShowBlow() override {}
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override
    {
        if (Engine::SpriteRenderer* renderer = _drawing.Renderer())
            return {renderer};
        return {};
    }
    Engine::SpriteRenderer* Renderer() const { return _drawing.Renderer(); }

protected:
    void PerformLoad() override { _drawing.Draw(*this); }
    void PerformClear() override { _drawing.Erase(); }

private:
    PlaceholderTileDrawing _drawing;
    int _savedForShowMatchIndex = -1;
};


} // namespace Norvellan::Game
