/*
 * Turns an avatar type and library id into a sprite name and shows that sprite in the "picture"
 * child. Load and AvatarButton both look the children up through FindParts, so either may be
 * called first.
 */
#include "Game/UI/Components/SettingsAvatarItem.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Library/Catalogues/AvatarsLibrary.h"
#include "Game/Player/Data/AvatarData.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Image.h"

namespace Norvellan::Game {

std::string SettingsAvatarItem::SpriteName(std::int32_t libItemId, EAvatarType avatarType)
{
    switch (avatarType) {
    case EAvatarType::Male:
        return "ui-avatar-male";
    case EAvatarType::Female:
        return "ui-avatar-female";
    // A library item with id 7 gives "ui-avatar-7"; without the library or the item the name is
    // empty, and Load then hides the picture.
    case EAvatarType::Image: {
        const AvatarsLibrary* library = AvatarsLibrary::Instance();
        const AvatarsLibItem* item = library ? library->GetFirstItemById(libItemId) : nullptr;
        return item ? "ui-avatar-" + std::to_string(item->id) : std::string();
    }
    case EAvatarType::Facebook:
        break;
    }
    return {};
}

void SettingsAvatarItem::FindParts()
{
    if (_partsFound)
        return;
    // Set first, so a missing child is not searched for again.
    _partsFound = true;
    _picture = SystemWindowParts::Find<Engine::Image>(GetTransform(), "picture");
    _avatarBtn = SystemWindowParts::Find<Engine::Button>(GetTransform(), "avatarBtn");
}

void SettingsAvatarItem::Load(std::int32_t libItemId, EAvatarType avatarType, bool)
{
    FindParts();
    _shown = SpriteName(libItemId, avatarType);
    const GameWindowManager* windows = GameWindowManager::Instance();
    Core::IAssetFactory* ui = windows ? windows->UiFactory() : nullptr;
    // Shown() already has the new name here, picture or not.
    if (!_picture)
        return;
    // An empty name never reaches the factory: the sprite is cleared and the picture's object goes
    // inactive.
    _picture->SetSprite(ui && !_shown.empty() ? ui->GetSprite(_shown, true) : nullptr);
    _picture->GetGameObject().SetActive(!_shown.empty());
}

Engine::Button* SettingsAvatarItem::AvatarButton()
{
    FindParts();
    return _avatarBtn;
}

} // namespace Norvellan::Game
