#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

#include <memory>
#include <string>

namespace Engine {
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class M3GfxAnimation;

// Orders grid cells and nodes row by row, for the carpets' maps.
struct CornerCarpetGridLess {
    template <typename T>
    bool operator()(const T& a, const T& b) const
    {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    }
};

// A carpet drawn corner by corner: every grid node touching a covered cell
// carries one piece whose picture follows the node's code (1 up-left, 2
// up-right, 4 down-left, 8 down-right covered), so neighbouring cells merge
// into one patch. A cell that gains or loses cover changes only the pieces
// on its four corners: the new piece is shown and the old one fades on its
// own. The carpets of the elements differ only in the options.
class CornerCarpet {
public:
    // A piece for the code under the carpet's layer, its picture and base
    // sorting order set; none for a code drawn without a piece.
    using PieceFactory = std::function<M3GfxAnimation*(int nodeCode)>;

    struct Options {
        // Each new piece sorts at column x 1000 + row of its node, so pieces
        // further right and down lie on top.
        bool sortByNode = false;
        // A second change of one node within one frame drops the short-lived
        // piece of the first at once instead of fading it.
        bool sameFrameShortcut = false;
        // A fading-in piece lies over the old one, a fading-out one under it.
        bool shiftOldPieceOrder = false;
        // The new piece is made before the old one is let go.
        bool newPieceFirst = false;
        // How a fade-in lets the old piece go: "off" at this speed after
        // this delay, while the new one plays "on".
        float fadeInOldSpeed = 2.0f;
        float fadeInOldDelay = 0.45f;
    };

    CornerCarpet(Options options, PieceFactory pieceFactory);
    ~CornerCarpet();
    CornerCarpet(const CornerCarpet&) = delete;
    CornerCarpet& operator=(const CornerCarpet&) = delete;

    // The cells covered at load; every node of the area with a code gets its
    // piece fully shown.
    void Load(const std::vector<Match3Core::GridCell>& cells, const Match3Core::GridRect& area);
    // The cell is covered now: its four corners fade in.
    void AddCell(const Match3Core::GridCell& cell);
    // The cell is uncovered now: its four corners fade out.
    void RemoveCell(const Match3Core::GridCell& cell);
    // Every piece back to its pool; the fade times are kept.
    void Clear();

    int NodeCode(const Match3Core::GridNode& node) const;
    bool Covers(const Match3Core::GridCell& cell) const { return _elementPoses.count(cell) != 0; }
    const std::set<Match3Core::GridCell, CornerCarpetGridLess>& ElementPoses() const { return _elementPoses; }
    const std::map<Match3Core::GridNode, M3GfxAnimation*, CornerCarpetGridLess>& ElementsByNode() const
    {
        return _elementsByNode;
    }

    // The renderer showing a piece's picture: on its first child when it has
    // one, else on its own object.
    static Engine::SpriteRenderer* PieceRenderer(const M3GfxAnimation& piece);
    // The carpet's own object under a board layer, made once and kept for
    // the scene's life: its pieces sort among themselves inside it, and the
    // whole sorts at sortingOrder among the layer's other art.
    static Engine::Transform* SortedRoot(Engine::Transform* layer, const std::string& name, int sortingOrder);
    // A goal-panel picture of the main interface package; none while that
    // package is not loaded.
    static std::shared_ptr<const Engine::Sprite> MainUiSprite(const std::string& spriteName);
    // The loaded round's board area; empty without a round.
    static Match3Core::GridRect BoardArea();

private:
    M3GfxAnimation* PlaceNewPiece(const Match3Core::GridNode& node);
    void FadeInNodeElement(const Match3Core::GridNode& node);
    void FadeOutNodeElement(const Match3Core::GridNode& node);
    void FadeNodeElement(const Match3Core::GridNode& node, bool fadeIn);
    static double Now();

    Options _options;
    PieceFactory _pieceFactory;
    std::set<Match3Core::GridCell, CornerCarpetGridLess> _elementPoses;
    std::map<Match3Core::GridNode, M3GfxAnimation*, CornerCarpetGridLess> _elementsByNode;
    std::map<Match3Core::GridNode, double, CornerCarpetGridLess> _lastOnTimeByNode;
    std::map<Match3Core::GridNode, double, CornerCarpetGridLess> _lastOffTimeByNode;
};

} // namespace Norvellan::Game
