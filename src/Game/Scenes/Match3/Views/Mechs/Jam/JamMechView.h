#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Jam/IJamMechListener.h"
#include "Engines/Match3/Models/Mechs/Jam/JamMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

class M3GfxImage;

// The jam layer over the covered cells. An uncovered cell's corners show
// their new piece at once underneath while the old one fades on top; two
// cells of one object uncovered together drop the piece between them.
class JamBgView {
public:
    JamBgView();

    void Load(const std::vector<Match3Core::GridCell>& elementCells, const Match3Core::GridRect& area);
    void OnElementDestroyed(const Match3Core::GridCell& cell);
    void Clear();

    const CornerCarpet& Carpet() const { return _carpet; }

private:
    CornerCarpet _carpet;
};

// Jam over the tiles of its cells, bubbling on each covered cell. A tap on
// jam is taken and shows nothing: the tile under it never answers.
class JamMechView final : public MechViewOf<Match3::JamMech>,
                          public Match3::IJamMechListener,
                          public IGoalAffectMechView,
                          public ITappedMechView {
public:
    void OnJamCellRemoved(Match3::BoardCell& cell) override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    int TapEffectOrder() const override { return 0; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    const JamBgView& BgView() const { return _bgView; }
    const std::map<const Match3::BoardCell*, M3GfxImage*>& BubblesFxsByCell() const { return _bubblesFxsByCell; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    JamBgView _bgView;
    std::map<const Match3::BoardCell*, M3GfxImage*> _bubblesFxsByCell;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
