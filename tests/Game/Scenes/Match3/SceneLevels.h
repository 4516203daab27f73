#pragma once

// Library levels as the match-3 scene's tests play them. The scene's own
// stand-ins share names with library items, so the library sections these
// load are read in SceneLevels.cpp, apart from the scene's headers.

#include "Game/Library/Items/LevelLibItem.h"
#include "Json/RawValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {
class LibrariesData;
}

namespace TestSupport {

// A usual level of the library (easy hardness), as most scene tests play.
inline Norvellan::Game::LevelLibItem UsualLevel()
{
    Norvellan::Game::LevelLibItem item;
    item.hardness = static_cast<std::int32_t>(Norvellan::Game::ELevelHardness::Easy);
    return item;
}

// The library's targeting text of rules the fake player matches by name: each
// rule names its audience in its "afCampaign".
inline Engine::Json::RawValue TargetingRules(const std::vector<std::string>& names)
{
    std::string text = "[";
    for (const std::string& name : names)
        text += (text.size() > 1 ? "," : "") + std::string(R"({"data":{"afCampaign":")") + name + "\"}}";
    return {text + "]"};
}

// The configuration library's "bundle" and "levelHardness" sections of the
// text while it lives.
class SceneLibrary {
public:
    explicit SceneLibrary(const std::string& libraryText);
    ~SceneLibrary();
    SceneLibrary(const SceneLibrary&) = delete;
    SceneLibrary& operator=(const SceneLibrary&) = delete;

private:
    std::shared_ptr<Norvellan::Game::LibrariesData> _document;
};

// The level again with the bundle item backgroundId as its background (0:
// none); the item looks its background up once, so a change makes it anew.
inline void SetBackground(Norvellan::Game::LevelLibItem& item, std::int32_t backgroundId)
{
    Norvellan::Game::LevelLibItem changed = UsualLevel();
    changed.id = item.id;
    changed.order = item.order;
    changed.file = item.file;
    changed.hardness = item.hardness;
    changed.background = backgroundId;
    item = changed;
}

} // namespace TestSupport
