#pragma once

#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"

#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Goal;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;

// A goal view whose elements fly to the panel. Such a view is also an
// ISpriteGoalFlyView or an IGfxObjectGoalFlyView, which says what flies.
class IGoalFlyView : public virtual IGoalAffectMechView {
public:
    // A trail for the flight under the parent; none for no trail.
    virtual M3GfxAnimation* GetEffectForGoalElement(const GoalElement& element,
                                                    Engine::Transform* parentTransform) const = 0;
    // None: the shared default shadow.
    virtual std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement& element) const = 0;
    // The goal a destroyed tile of this view's mech counts toward; none: the
    // tile does not fly.
    virtual const Match3::Goal* FindGoalForTileFly(const Match3::Tile& tile) const = 0;
};

} // namespace Norvellan::Game
