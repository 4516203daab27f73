#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class InputField;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class UIGrayscaleShader;

// The nickname input: only Latin and basic Cyrillic letters and digits stay,
// OK is locked (and greyed) while the name is empty, the dice fills in a name
// of the control library's list. A tap beside it and close requests do
// nothing; its close button shows only when the avatar window opened it.
class AvatarNicknameWindow : public Window {
public:
    static constexpr const char* PREFAB = "AvatarNicknameWindow";
    static constexpr const char* INPUT = "input";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* CLOSE_BUTTON = "closeBtn";
    static constexpr const char* RANDOM_BUTTON = "randomNickBtn";

    ~AvatarNicknameWindow() override;

    // avatarWindow: the avatar window that opened it, or none; onClose once
    // this opening has closed.
    void Load(BaseWindow* avatarWindow, std::function<void()> onClose);
    void OnCloseTriggered() override {}

    // Every character but a-z, A-Z, а-я, А-Я and 0-9 removed (UTF-8).
    static std::string FilterNickname(const std::string& text);
    // The list split at every ";", empty pieces kept.
    static std::vector<std::string> NicknamePieces(const std::string& list);

    std::string InputText() const;
    bool IsOkLocked() const;
    Engine::InputField* Input() { return _inputField; }
    Engine::Button* OkButton() { return _okBtn; }
    Engine::Button* CloseButton() { return _closeBtn; }
    Engine::Button* RandomButton() { return _randomNickBtn; }

private:
    void FindParts();
    void Unbind();
    void OnInputChanged(const std::string& text);
    void SetOkLocked(bool locked);
    void OnOk();
    void OnRandom();

    bool _partsFound = false;
    Engine::Text* _title = nullptr;
    Engine::InputField* _inputField = nullptr;
    Engine::Button* _okBtn = nullptr;
    Engine::Button* _closeBtn = nullptr;
    Engine::Button* _randomNickBtn = nullptr;
    UIGrayscaleShader* _grayscaleShader = nullptr;
    BaseWindow* _avatarWindow = nullptr;
    std::function<void()> _onClose;
    Engine::EventSubscription _inputSubscription;
    Engine::EventSubscription _okSubscription;
    Engine::EventSubscription _closeSubscription;
    Engine::EventSubscription _randomSubscription;
    Engine::EventSubscription _closedSubscription;
};

} // namespace Norvellan::Game
