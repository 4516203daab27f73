#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// The question with two buttons: "title", "description", "picture",
// "cancelBtn" and "confirmBtn". Each button closes and runs its action; any
// close request runs cancel, a debug skip confirm or cancel as skipIsConfirm
// says. One answer an opening.
class ConfirmWindow : public Window {
public:
    static constexpr const char* PREFAB = "ConfirmWindow";
    static constexpr const char* CANCEL_BUTTON = "cancelBtn";
    static constexpr const char* CONFIRM_BUTTON = "confirmBtn";
    static constexpr const char* CLOSE_BUTTON = "closeButton";

    ~ConfirmWindow() override;

    // With isSwapButtonColors the two buttons trade looks for this opening.
    void Load(const std::string& title, const std::string& description, const std::string& cancelLabel,
              const std::string& confirmLabel, std::function<void()> cancelClick, std::function<void()> confirmClick,
              bool closedByHiderClick, bool skipIsConfirm, bool isSwapButtonColors);
    // The picture of what is asked; none hides it, and the description
    // takes its room.
    void SetPicture(std::shared_ptr<const Engine::Sprite> sprite);

    void OnCloseTriggered() override;
    void ClearOnDestroy(bool restart) override;

    Engine::Button* CancelButton();
    Engine::Button* ConfirmButton();
    Engine::Image* Picture();
    bool SkipIsConfirm() const { return _skipIsConfirm; }
    bool ButtonColorsSwapped() const { return _isSwapButtonColors; }

private:
    void Bind();
    void Answer(bool confirm);
    void SwapButtonColors();
    void RestoreButtonColors();
    void RemoveSkipHandler();
    void FitDescription(bool pictureShown);

    bool _bound = false;
    SystemWindowParts::MessageParts _parts;
    Engine::Button* _cancelBtn = nullptr;
    Engine::Button* _confirmBtn = nullptr;
    Engine::Image* _cancelImage = nullptr;
    Engine::Image* _confirmImage = nullptr;
    Engine::EventSubscription _cancelSubscription;
    Engine::EventSubscription _confirmSubscription;
    Engine::EventSubscription _closedSubscription;
    std::function<void()> _onCancelClick;
    std::function<void()> _onConfirmClick;
    bool _skipIsConfirm = false;
    bool _isSwapButtonColors = false;
    bool _answered = false;
    // The description's place and size as the template has them.
    std::optional<std::pair<Engine::Vector2, Engine::Vector2>> _descriptionRect;
};

} // namespace Norvellan::Game
