#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMech.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMechListener.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Engine {
class Sequence;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Blanket;
class BoardCell;
class Button;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;
class M3GfxImage;

// One blanket: a cloth of corner pieces over its rectangle, its buttons
// sewn on with threads, the ripples of taps on the cloth, and the roll that
// lifts the cloth half a row at a time once the last button has gone.
class BlanketView {
public:
    struct NodeInfo {
        // None where the node has no cloth piece.
        Engine::SpriteRenderer* spriteRenderer = nullptr;
        // What the piece shows while the roll passes its row; none: nothing.
        std::shared_ptr<const Engine::Sprite> croppedSprite;
    };
    // The ripples still playing, shared with their own completions: a
    // ripple outlives a disposed view.
    using TapAnimSet = std::set<M3GfxAnimation*>;

    // The roll's moves, in seconds.
    static constexpr float ROLL_START_DURATION = 0.117f;
    static constexpr float ROLL_SECONDS_PER_ROW = 0.2f;
    static constexpr float ROLL_HALF_ROW_INTERVAL = 0.1f;
    static constexpr float THREAD_DAMAGE_FX_DELAY = 0.117f;
    static constexpr float BUTTON_BLOW_FX_DELAY = 0.133f;

    BlanketView(Match3::Blanket& blanket, Engine::Transform* blanketLayer, const Match3::BlanketMech& mech);
    ~BlanketView();
    BlanketView(const BlanketView&) = delete;
    BlanketView& operator=(const BlanketView&) = delete;

    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint, bool skipRealEffect);
    void ShowButtonTapEffect(Match3::Button& tappedButton);
    void ShowBlanketTapEffect(Match3Core::GridPoint tapPoint);
    void ShowButtonDamage(Match3::Button& button);
    void ShowButtonFinalDamageAndRemoval(Match3::Button& button);
    void ShowButtonBlow(Match3::Button& button);
    // onDone runs once the roll has ended and the view disposed itself.
    void ShowRollRemovalThenSelfDispose(std::function<void()> onDone);
    void Dispose();
    bool IsDisposed() const { return _blanket == nullptr; }

    const std::vector<std::vector<NodeInfo>>& NodeInfoLists() const { return _nodeInfoLists; }
    const std::vector<M3GfxImage*>& ElementImages() const { return _elementImages; }
    const std::map<const Match3::Button*, M3GfxAnimation*>& ButtonAnims() const { return _buttonAnimsByModel; }
    const std::map<const Match3::Button*, M3GfxAnimation*>& ThreadAnims() const { return _threadAnimsByButton; }
    const TapAnimSet& ActiveTapAnims() const { return *_activeTapAnims; }
    M3GfxImage* RollImage() const { return _rollImage; }
    const std::vector<M3GfxImage*>& RollPartImages() const { return _rollPartImages; }

private:
    void CreateRoll();
    void HideBackHalfRow(int halfRowIndex);
    void HideElementsAtNodeRow(int nodeLocalRow);
    void CropElementsAtNodeRow(int nodeLocalRow);
    void ReleaseRoll();
    void HoldIdle(M3GfxAnimation& button, M3GfxAnimation& thread, const Match3::Button& model);

    const Match3::BlanketMech* _mech;
    Match3::Blanket* _blanket;
    std::vector<M3GfxImage*> _elementImages;
    std::vector<std::vector<NodeInfo>> _nodeInfoLists;
    std::map<const Match3::Button*, M3GfxAnimation*> _buttonAnimsByModel;
    std::map<const Match3::Button*, M3GfxAnimation*> _threadAnimsByButton;
    std::shared_ptr<TapAnimSet> _activeTapAnims;
    M3GfxImage* _rollImage = nullptr;
    std::vector<M3GfxImage*> _rollPartImages;
    std::shared_ptr<Engine::Sequence> _rollSequence;
};

// The blankets of the round: taps on the cloth ripple it (at most eight
// ripples at once, over all blankets), buttons lose their threads and fly
// to the goal panel, and a blanket without buttons rolls up.
class BlanketMechView final : public MechViewOf<Match3::BlanketMech>,
                              public Match3::IBlanketMechListener,
                              public ISpriteGoalFlyView,
                              public ITappedMechView,
                              public ITileMobilityAffectMechView {
public:
    static constexpr int MAX_TAP_EFFECT_COUNT = 8;
    static constexpr int FIRST_TAP_EFFECT_SORTING_ORDER = 11;

    ~BlanketMechView() override;

    void OnBlanketButtonLevelChanged(Match3::Button& changedButton) override;
    void OnBlanketButtonRemoved(Match3::Button& removedButton) override;
    void OnBlanketRemovalStarted(Match3::Blanket& removedBlanket) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    int TapEffectOrder() const override { return 10; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;
    bool AllowsTileMobilityAtCell(const Match3::BoardCell& targetCell) const override;

    // Blankets still on the board, in the mech's order.
    const std::vector<std::pair<const Match3::Blanket*, std::unique_ptr<BlanketView>>>& BlanketViews() const
    {
        return _blanketViewsByModel;
    }
    BlanketView* FindBlanketView(const Match3::Blanket& blanket) const;
    // Blankets rolling up, out of the map.
    int RollingViewCount() const
    {
        int count = 0;
        for (const auto& view : _rollingViews)
            count += view->IsDisposed() ? 0 : 1;
        return count;
    }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    std::vector<std::pair<const Match3::Blanket*, std::unique_ptr<BlanketView>>> _blanketViewsByModel;
    std::vector<std::unique_ptr<BlanketView>> _rollingViews;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
