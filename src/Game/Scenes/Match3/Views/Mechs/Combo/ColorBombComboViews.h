#pragma once

#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/ColorBombAndBoostTileCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/IColorBombAndBoostTileComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/DoubleColorBombCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/IDoubleColorBombComboListener.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboView.h"

#include <map>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class M3GfxAnimation;

// Two colour bombs merge under a big blast over the interface while the
// screen darkens; the wave that then clears the page blows most tiles apart
// from the second bomb's cell.
class DoubleColorBombComboView final : public ComboViewOf<Match3::DoubleColorBombCombo> {
public:
    static constexpr float MOVE_TIME = 0.3f;
    static constexpr float BLOW_DELAY = 0.25f;
    static constexpr float BLACKOUT_DELAY = 0.1f;
    static constexpr float SHAKE_DELAY = 0.9f;
    static constexpr float SHAKE_STRENGTH = 0.5f;
    static constexpr float SHAKE_DURATION = 0.5f;
    static constexpr float HINT_DELAY = 0.2f;
    static constexpr const char* BLACKOUT_NAME = "Blackout";

    // A blackout still showing goes with the view's state.
    void Clear() override;
    std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) override;
    void OnBlowProcessStarted(Match3::DoubleColorBombComboProcess& proc) override;
    void OnCellHint(Match3::BoardCell& cell) override;

    // The blast at a board world position: on the interface's upper layer
    // when the interface has one, else on the board's effect layer.
    void PlayBlow(Engine::Vector2 startPosition);
    void PlayBlackout();

    Engine::GameObject* LiveBlackout() const { return _blackout; }
    Match3Core::GridCell BlowPos() const { return _blowPos; }

private:
    Match3Core::GridCell _blowPos;
    Engine::GameObject* _blackout = nullptr;
};

// A colour bomb with a line, bomb or jet: the two merge, projectiles fly to
// every tile of the board's most common colour, each target turns into a
// booster of the swapped kind, charged and spinning, and these are fired one
// after the other.
class ColorBombAndBoostTileComboView final : public ComboViewOf<Match3::ColorBombAndBoostTileCombo> {
public:
    using Process = Match3::ColorBombAndBoostTileComboProcess;
    static constexpr float FLY_TIME = 0.33f;
    static constexpr int COUNT_POINTS_FOR_FLY_PATH = ColorBombMechView::COUNT_POINTS_FOR_FLY_PATH;
    static constexpr float MOVE_TIME = 0.3f;
    static constexpr float BOOSTER_SCALE = 0.7f;
    static constexpr float BOOSTER_SCALE_TIME = 0.4f;
    static constexpr float SWAP_DELAY = 0.25f;
    static constexpr float ACTIVATE_DELAY = 0.6f;
    static constexpr const char* MATCH_STATE = "spinnerMatchBombBee";

    void Load() override;
    void Clear() override;
    void OnBombAndBoostTileProcessStarted(Process& proc) override;
    void OnCompleteAnim(Process& proc) override;
    void OnFlyStarted(Process& proc) override;
    void OnBoostTileActivated(Match3::Tile& tile) override;
    void ColorBombBlow(Process& proc) override;
    void OnGeneratedBoostTile(Match3::Tile& boostTile) override;

    void PlaySwap(const Process& proc);
    void PlayColorBombActivate(const Process& proc);
    // Releases every charged look, spinning blast, effect and merging picture.
    void ClearAnims();
    void Fly(const Match3::Tile& tile, const Process& proc);
    void AnimateTiles(const Match3::Tile& tile);

    std::size_t ChargedTileCount() const { return _tilesFlyEffects.size(); }
    std::size_t SpinningBlastCount() const { return _explotions.size(); }
    std::size_t MergingPictureCount() const { return _colorBombTileAnim.size(); }

private:
    struct ChargedLook {
        ColorBombMechView::ChargedLook anims;
        Match3Core::GridCell cell;
    };
    void ReleaseLook(const Match3::Tile* tile);

    Engine::Transform* _explosionLayer = nullptr;
    Engine::Transform* _tileEffectsLayer = nullptr;
    std::map<const Process*, M3GfxAnimation*> _colorBombTileAnim;
    std::map<const Process*, ColorBombMechView::SpinningBlast> _explotions;
    std::map<const Process*, Match3Core::GridCell> _colorBombPosition;
    // Behind and in front of each new booster, with the cell it was made in.
    std::map<const Match3::Tile*, ChargedLook> _tilesFlyEffects;
};

} // namespace Norvellan::Game
