#pragma once

#include "Core/EventSubscription.h"
#include "Scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace Norvellan::Game {

class AvatarWindow;
class AvatarsLibItem;

// One avatar of the avatar window's grid: its picture and, while it is the
// saved avatar, its "selected" mark. A tap chooses it and stores it at once.
class AvatarItem : public Engine::Component {
public:
    void Load(const AvatarsLibItem& item, AvatarWindow& avatarWindow);
    void SetSelected(bool selected);
    bool Selected() const { return _selected; }
    std::int32_t ItemId() const { return _itemId; }
    Engine::Button* ItemButton() const { return _button; }

private:
    void OnClick();

    Engine::Image* _picture = nullptr;
    Engine::GameObject* _selectedMark = nullptr;
    Engine::Button* _button = nullptr;
    AvatarWindow* _avatarWindow = nullptr;
    std::int32_t _itemId = 0;
    bool _selected = false;
    Engine::EventSubscription _click;
};

// A row of four avatar slots ("slot0" to "slot3"): the items from
// 4 x gridIndex on, the slots past the list hidden.
class AvatarGridItem : public Engine::Component {
public:
    static constexpr int ITEMS_PER_ROW = 4;

    void Load(int gridIndex, const std::vector<AvatarsLibItem*>& avatarsList, AvatarWindow& avatarWindow);
    AvatarItem* Slot(int index);
};

} // namespace Norvellan::Game
