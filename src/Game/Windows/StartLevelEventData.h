#pragma once

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class LevelLibItem;
class StartLevelBoostInfo;

// What the start-level window hands the level start, by copy: the level,
// the start boosts chosen, the pressed button, whether the debug tools
// opened it, and a recorded play to replay (or none). Nothing is owned.
// The boosts' type is kept out of this header (it shares a name with the
// library's boost item), so the record is made, copied and dropped out of
// line: units that see the library's items can hold one too.
struct StartLevelEventData {
    StartLevelEventData();
    StartLevelEventData(const StartLevelEventData& other);
    StartLevelEventData& operator=(const StartLevelEventData& other);
    ~StartLevelEventData();

    LevelLibItem* level = nullptr;
    std::vector<StartLevelBoostInfo> startBoosts;
    Engine::GameObject* startButton = nullptr;
    bool debugMode = false;
    std::shared_ptr<const Match3Core::BaseReplay> replay;
    // The start boosts taken from the player's stock for this start, one id
    // each: they go back if the level cannot be prepared.
    std::vector<int> takenBoosts;
};

} // namespace Norvellan::Game
