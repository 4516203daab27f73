#pragma once

#include "Scene/Component.h"

#include <cstdint>
#include <string>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Norvellan::Game {

enum class EAvatarType : std::int32_t;

// The player's avatar picture in the settings: the male or female figure, the
// avatars library item's picture for a picture avatar, nothing for a
// Facebook one. Its "picture" child draws it; its "avatarBtn" is the
// settings window's to bind.
class SettingsAvatarItem : public Engine::Component {
public:
    // The main UI package's sprite of a figure or of a library item's picture.
    static std::string SpriteName(std::int32_t libItemId, EAvatarType avatarType);

    // showFrame: the battle pass's purchased frame is on (the window draws it).
    void Load(std::int32_t libItemId, EAvatarType avatarType, bool showFrame);
    Engine::Button* AvatarButton();
    // The sprite shown; empty for none.
    const std::string& Shown() const { return _shown; }

private:
    void FindParts();

    bool _partsFound = false;
    Engine::Image* _picture = nullptr;
    Engine::Button* _avatarBtn = nullptr;
    std::string _shown;
};

} // namespace Norvellan::Game
