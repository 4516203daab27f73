/*
 * Fills one row of the avatar window and handles the choice of an avatar. The row finds its slots
 * by name and gives each filled one an AvatarItem, which loads its picture and compares itself
 * with the saved avatar. The window's lastSelectedItem links the items: Load sets it for the saved
 * avatar, and a tap uses it to clear the previous mark before passing the new choice to the
 * player. Loading a row again reuses its components.
 */
#include "Game/UI/Components/AvatarGridItem.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Library/Items/AvatarsLibItem.h"
#include "Game/Player/Data/AvatarData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/Components/SettingsAvatarItem.h"
#include "Game/Windows/AvatarWindow.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Image.h"

#include <string>

namespace Norvellan::Game {

void AvatarItem::Load(const AvatarsLibItem& item, AvatarWindow& avatarWindow)
{
    // The lookups are skipped on later loads once the button has been found.
    if (!_button) {
        _picture = SystemWindowParts::Find<Engine::Image>(GetTransform(), "picture");
        _selectedMark = SystemWindowParts::FindObject(GetTransform(), "selected");
        _button = GetGameObject().GetComponent<Engine::Button>();
    }
    _avatarWindow = &avatarWindow;
    _itemId = item.id;
    const GameWindowManager* windows = GameWindowManager::Instance();
    Core::IAssetFactory* ui = windows ? windows->UiFactory() : nullptr;
    if (_picture)
        _picture->SetSprite(ui ? ui->GetSprite(SettingsAvatarItem::SpriteName(item.id, EAvatarType::Image), true)
                               : nullptr);
    const Player* player = Player::Instance();
    const AvatarData* saved = player && player->GetData() ? &player->GetData()->avatarData : nullptr;
    // The type has to match too: while an avatar of another type is saved, no item is marked,
    // whatever id is stored. No player or no data also means unmarked.
    const bool chosen = saved && saved->avatarType == EAvatarType::Image && saved->avatarLibItemId == item.id;
    SetSelected(chosen);
    if (chosen)
        avatarWindow.lastSelectedItem = this;
    // Subscribed once, so a reloaded item does not handle one tap twice. The handler reads _itemId
    // at the tap and so follows the latest Load.
    if (_button && !_click.IsSubscribed())
        _click = _button->OnClick().Subscribe([this] { OnClick(); });
}

void AvatarItem::SetSelected(bool selected)
{
    _selected = selected;
    if (_selectedMark)
        _selectedMark->SetActive(selected);
}

void AvatarItem::OnClick()
{
    if (!_avatarWindow)
        return;
    if (AvatarItem* previous = _avatarWindow->lastSelectedItem; previous && previous != this)
        previous->SetSelected(false);
    SetSelected(true);
    _avatarWindow->lastSelectedItem = this;
    if (Player* player = Player::Instance())
        player->SetAvatar(static_cast<std::int32_t>(EAvatarType::Image), _itemId);
}

void AvatarGridItem::Load(int gridIndex, const std::vector<AvatarsLibItem*>& avatarsList, AvatarWindow& avatarWindow)
{
    for (int i = 0; i < ITEMS_PER_ROW; ++i) {
        Engine::GameObject* slot = SystemWindowParts::FindObject(GetTransform(), ("slot" + std::to_string(i)).c_str());
        if (!slot)
            continue;
        // Row 2, slot 1 gives 2 * 4 + 1 = 9, which is shown only if the list has at least ten
        // entries and that one is not null. A negative row would become a huge unsigned index, so
        // it is rejected by its own test.
        const std::size_t index = static_cast<std::size_t>(gridIndex * ITEMS_PER_ROW + i);
        const bool shown = gridIndex >= 0 && index < avatarsList.size() && avatarsList[index];
        slot->SetActive(shown);
        if (!shown)
            continue;
        AvatarItem* item = slot->GetComponent<AvatarItem>();
        if (!item)
            item = slot->AddComponent<AvatarItem>();
        item->Load(*avatarsList[index], avatarWindow);
    }
}

AvatarItem* AvatarGridItem::Slot(int index)
{
    // Null for a missing slot and for one that never got an item, since Load adds the component
    // only to filled slots. A slot hidden later still returns its old item.
    Engine::GameObject* slot = SystemWindowParts::FindObject(GetTransform(), ("slot" + std::to_string(index)).c_str());
    return slot ? slot->GetComponent<AvatarItem>() : nullptr;
}

} // namespace Norvellan::Game
