#pragma once

#include "Scene/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace Norvellan::Game {

class PlayerData;

// One side of the save choice: its "date", "level", "coins" and "keys" texts.
class VersionControlItem : public Engine::Component {
public:
    // level: the current level order; keys: the first currency entry's count, coins: the second's.
    void Load(const std::string& dateText, const PlayerData& data);

    std::string DateText() const;
    std::string LevelText() const;
    std::string CoinsText() const;
    std::string KeysText() const;

private:
    Engine::Text* Part(const char* name) const;
};

} // namespace Norvellan::Game
