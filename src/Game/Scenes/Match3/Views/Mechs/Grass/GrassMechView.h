#pragma once

#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"
#include "Engines/Match3/Models/Mechs/Grass/IGrassMechListener.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class GrassMechGfx;

// One level's grass carpet: the corner pieces of every cell with grass of
// at least that level. Several changes to one node within a frame animate
// only the piece from before the frame and the last one.
class GrassBgView {
public:
    explicit GrassBgView(int level);

    void Load(const std::vector<Match3Core::GridCell>& elementCells, const Match3Core::GridRect& area);
    // The growth effect plays on the level-2 carpet only.
    void OnElementSpawn(const Match3Core::GridCell& cell);
    void OnElementDestroyed(const Match3Core::GridCell& cell);
    void Clear();

    int Level() const { return _level; }
    const CornerCarpet& Carpet() const { return _carpet; }

private:
    int _level;
    CornerCarpet _carpet;
};

// Grass as two carpets under the tiles, one per level: level-2 grass is on
// both, so taking its upper level shows the level-1 carpet below.
class GrassMechView final : public MechViewOf<Match3::GrassMech>,
                            public Match3::IGrassMechListener,
                            public IGoalAffectMechView {
public:
    GrassMechView();

    void OnElementLevelChanged(Match3::GrassElement& element) override;
    void OnElementDestroyed(Match3::GrassElement& element) override;
    void OnElementCreated(Match3::GrassElement& element) override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    const GrassBgView& BgView(int level) const { return level == 1 ? _bgView1 : _bgView2; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    GrassBgView _bgView1;
    GrassBgView _bgView2;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
