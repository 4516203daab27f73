#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/LevelRoundViewParts.h"
#include "Game/Scenes/Match3/Views/RestingBoardCountdown.h"

namespace Norvellan::Match3 {
class IRoundView;
}

namespace Norvellan::Game {

class IBoostStock;
class IHammerRecommendPanel;
class M3GfxAnimation;

// Points at a cell where one hammer blow would complete the level's last
// goal, with a prompt on the booster panel, once the board has rested a
// while and the player has a hammer (or is on the hammer's tutorial level).
class RecommendBoostView final : public IRestingBoardView, public IM3Updatable {
public:
    static constexpr float INITIAL_TIMEOUT = 2.0f;
    static constexpr float BEFORE_SHOW_DELAY = 2.0f;

    // hammerTutorialLevelOrder: the level order of the hammer's tutorial (the
    // control library's boostsMinLevelForTutorial.hammer). The player's level
    // and boosts and the level's boost panel are asked of the live player
    // and game UI when needed; without a player no hammer is recommended.
    explicit RecommendBoostView(int hammerTutorialLevelOrder);
    ~RecommendBoostView() override = default;
    RecommendBoostView(const RecommendBoostView&) = delete;
    RecommendBoostView& operator=(const RecommendBoostView&) = delete;

    void Load(QuillmereLevelRound& round) override;
    void Activate() override;
    void Deactivate() override;
    void Clear() override;
    void UpdateM3() override;

    void TryShowHammerRecommendation();
    void ShowTarget(Match3Core::GridCell cell);
    void HideRecommendation();

    bool IsActive() const { return _countdown.IsActive(); }
    bool RecommendIsActive() const { return _recommendIsActive; }
    bool IsTutorLevel() const { return _tutorLevel; }
    M3GfxAnimation* TargetAnim() const { return _targetAnim; }

private:
    static const IBoostStock* Boosts();
    static IHammerRecommendPanel* Panel();

    int _hammerTutorialLevelOrder;
    const Match3::IRoundView* _round = nullptr;
    M3GfxAnimation* _targetAnim = nullptr;
    bool _recommendIsActive = false;
    RestingBoardCountdown _countdown{INITIAL_TIMEOUT, BEFORE_SHOW_DELAY};
    bool _tutorLevel = false;
    bool _registered = false;
};

} // namespace Norvellan::Game
