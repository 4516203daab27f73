#pragma once

#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class Gift;
}

namespace Norvellan::Game {

class GiftMechGfx;
class M3GfxAnimation;

// One gift: its "Gift_Element" playing the states of its level, with the
// flower on top when the gift has one.
class GiftView final : public SingleObjectBlockerView {
public:
    GiftView(GiftMechGfx& gfx, Match3Core::GridCell pos, Engine::Transform* layer, const Match3::Gift& gift);

    // "hp{level}" and the state's name.
    static std::string StateName(int level, const char* state);
    // The old level's destroy state, then the new level's idle; the first
    // lost level also throws off the ribbon.
    void SetLevel(int level);
    // The destroy state of its last level on the tile layer, flower hidden.
    void PlayDestroy();
    int Level() const { return _level; }
    // The world position of the element; the origin once it is gone.
    Engine::Vector3 Position() const;

protected:
    void OnConveyorRide(M3GfxAnimation& element) override;

private:
    void GoToIdleDone(M3GfxAnimation& anim);
    void ShowFlower(bool shown);

    GiftMechGfx& _gfx;
    int _level;
};

} // namespace Norvellan::Game
