#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Norvellan::Game {

// The picture of a goal wherever the game shows one: the level's goal panel
// and the start window, which opens on the location before any match-3
// scene is loaded. A goal is named by its provider's mech id and sub id
// (a colour, a direction, a booster kind); its picture is found by name in
// the interface package, then in the match-3 package, both loaded at start.
struct GoalPanelSprites {
    GoalPanelSprites() = delete;

    // The names to look for, best first; empty for a mech with no goal picture.
    static std::vector<std::string> NamesOf(int mechId, int subId);
    // The first name one of the packages holds; none when neither holds any.
    static std::shared_ptr<const Engine::Sprite> Find(int mechId, int subId);
};

} // namespace Norvellan::Game
