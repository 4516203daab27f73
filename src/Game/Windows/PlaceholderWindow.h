#pragma once

#include "Game/Windows/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// A window of the UI package's placeholder prefab for the windows whose own
// looks are not made yet: the window frame, the window's icon over it, a
// title, a text, and "okBtn" and "cancelBtn" (hidden without a label) that close
// it and run their callbacks. The close button and the back key answer with
// cancel, or ok when there is no cancel. A tap on the dim does not close it:
// its question wants a button.
class PlaceholderWindow : public Window {
public:
    static constexpr const char* PREFAB = "PlaceholderWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    // The daily bonus windows' name for it.
    static constexpr const char* TAKE_BUTTON = "takeBtn";
    static constexpr const char* CANCEL_BUTTON = "cancelBtn";
    static constexpr const char* CLOSE_BUTTON = "closeButton";

    ~PlaceholderWindow() override;

    // The texts and answers of the next opening; a cancel label that is empty
    // leaves one button. With swap the two buttons trade places.
    void SetContent(const std::string& title, const std::string& text, const std::string& okLabel,
                    const std::string& cancelLabel, std::function<void()> onOk, std::function<void()> onCancel,
                    bool swap = false);

    // Until the next SetContent, the close button and the back key answer
    // cancel though the window shows one button: for a window whose one
    // button goes somewhere.
    void SetCloseAnswersCancel() { _closeAnswersCancel = true; }

    // The text alone, for a window whose words follow a clock.
    void SetBodyText(const std::string& text);
    // Until the next SetContent, the text shows as it stands, its tags as
    // letters: for a text holding names from outside (players', bots'), where
    // one name's tag must not colour or hide the rest.
    void SetBodyPlain();

    // How far the text rises into the icon's place when there is no icon.
    static constexpr float ICONLESS_TEXT_RISE = 48.0f;

    // The picture under the title that tells the window apart; none hides it
    // and the text takes its place.
    void SetIcon(std::shared_ptr<const Engine::Sprite> icon);
    Engine::Image* Icon() const { return _icon; }

    Engine::Button* OkButton() const { return _ok; }
    Engine::Button* CancelButton() const { return _cancel; }
    std::string TitleText() const;
    std::string BodyText() const;

    void OnCloseTriggered() override;

private:
    void Bind();
    void Answer(bool ok);

    bool _bound = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _text = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Button* _ok = nullptr;
    Engine::Button* _cancel = nullptr;
    Engine::Vector2 _okPosition{};
    Engine::Vector2 _cancelPosition{};
    Engine::Vector2 _textPosition{};
    std::function<void()> _onOk;
    std::function<void()> _onCancel;
    bool _hasCancel = false;
    bool _closeAnswersCancel = false;
    bool _answered = false;
    // Whether the template's text reads its colour tags.
    bool _textRich = true;
};

} // namespace Norvellan::Game
