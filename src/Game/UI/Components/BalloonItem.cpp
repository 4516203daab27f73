#include "Game/UI/Components/BalloonItem.h"

#include "Scene/GameObject.h"

namespace Norvellan::Game {

namespace {

constexpr int BALLOON_ITEM_PATHS = 3;

} // namespace

void BalloonItem::Load()
{
    Hide();
    _path = (_path + 1) % BALLOON_ITEM_PATHS;
}

void BalloonItem::Dispose()
{
    Engine::Object::Destroy(&GetGameObject());
}

} // namespace Norvellan::Game
