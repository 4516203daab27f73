#pragma once

#include "Scene/Component.h"

#include <memory>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// A gift's booster or lives: the icon and "x" + count beside it. The parts
// are the group's "icon" image and "value" text, found when first set.
class DropCountGroup : public Engine::Component {
public:
    // A null icon keeps the one shown.
    void SetIconAndCount(std::shared_ptr<const Engine::Sprite> icon, int count);
    Engine::Image* currencyIcon() const { return _currencyIcon; }
    int Count() const { return _count; }

private:
    void FindParts();

    bool _partsFound = false;
    Engine::Image* _currencyIcon = nullptr;
    Engine::Text* _countLabel = nullptr;
    int _count = 0;
};

class BoostGroup : public DropCountGroup {
public:
    void SetBoost(std::shared_ptr<const Engine::Sprite> icon, int count) { SetIconAndCount(std::move(icon), count); }
};

class LivesGroup : public DropCountGroup {
public:
    void SetLives(std::shared_ptr<const Engine::Sprite> icon, int count) { SetIconAndCount(std::move(icon), count); }
};

} // namespace Norvellan::Game
