/*
 * Fills one prefab with the title, text, buttons and icon it is given, and turns its buttons and
 * close trigger into a single answer. Bind looks the parts up once and records the template's
 * positions; SetContent and SetIcon place things from those records and not from where they stand
 * now. The ways out meet in Answer, which closes the window first and then runs at most one
 * callback. A part the prefab lacks stays null and is skipped.
 */
#include "Game/Windows/PlaceholderWindow.h"

#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

namespace {

constexpr int PlaceholderWindowTextMinSize = 16;

// A path that is not found gives null, so the callers test what they get.
template <typename T>
T* Part(Engine::Transform& root, const char* path)
{
    Engine::Transform* found = root.Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : nullptr;
}

Engine::RectTransform* RectOf(Engine::Component* component)
{
    return component ? dynamic_cast<Engine::RectTransform*>(&component->GetTransform()) : nullptr;
}

void SetLabel(Engine::Button* button, const std::string& label)
{
    if (!button)
        return;
    button->GetGameObject().SetActive(!label.empty());
    if (Engine::Text* text = Part<Engine::Text>(button->GetTransform(), "label"))
        text->SetText(label);
}

} // namespace

PlaceholderWindow::~PlaceholderWindow() = default;

void PlaceholderWindow::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = Part<Engine::Text>(root, "title");
    _text = Part<Engine::Text>(root, "text");
    _icon = Part<Engine::Image>(root, "icon");
    if (_icon)
        _icon->GetGameObject().SetActive(false);
    _ok = Part<Engine::Button>(root, OK_BUTTON);
    if (!_ok)
        _ok = Part<Engine::Button>(root, TAKE_BUTTON);
    _cancel = Part<Engine::Button>(root, CANCEL_BUTTON);
    // Recorded once, before a swap can move the buttons; read at each opening instead, a second
    // swap would undo the first.
    if (auto* rect = RectOf(_ok))
        _okPosition = rect->AnchoredPosition();
    if (auto* rect = RectOf(_cancel))
        _cancelPosition = rect->AnchoredPosition();
    if (auto* rect = RectOf(_text))
        _textPosition = rect->AnchoredPosition();
    // More lines than the text's box holds (a leaderboard, a long name)
    // shrink to stay between the icon and the buttons.
    if (_text) {
        _text->SetMinFontSize(PlaceholderWindowTextMinSize);
        // Kept because SetBodyPlain turns the setting off and the next SetContent has to put it
        // back.
        _textRich = _text->RichText();
    }
    if (_ok)
        _ok->OnClick().Add([this] { Answer(true); });
    if (_cancel)
        _cancel->OnClick().Add([this] { Answer(false); });
    SetCloseButton(Part<Engine::Button>(root, CLOSE_BUTTON));
}

void PlaceholderWindow::SetContent(const std::string& title, const std::string& text, const std::string& okLabel,
                                   const std::string& cancelLabel, std::function<void()> onOk,
                                   std::function<void()> onCancel, bool swap)
{
    Bind();
    // A long title (a stand-in's class name) shrinks to stay on the ribbon's
    // band, as the template's title is set to.
    if (_title)
        _title->SetText(title);
    if (_text)
        _text->SetRichText(_textRich);
    SetBodyText(text);
    SetLabel(_ok, okLabel);
    SetLabel(_cancel, cancelLabel);
    // With ok recorded at x 100 and cancel at x -100, a swap puts ok at -100 and cancel at 100;
    // the next content without a swap puts both back.
    if (auto* rect = RectOf(_ok))
        rect->SetAnchoredPosition(swap ? _cancelPosition : _okPosition);
    if (auto* rect = RectOf(_cancel))
        rect->SetAnchoredPosition(swap ? _okPosition : _cancelPosition);
    // One button stands in the middle.
    if (cancelLabel.empty())
        if (auto* rect = RectOf(_ok))
            rect->SetAnchoredPosition({0.0f, _okPosition.y});
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    _hasCancel = !cancelLabel.empty();
    _closeAnswersCancel = false;
    _answered = false;
    SetClosedByHiderClick(false);
}

void PlaceholderWindow::SetBodyText(const std::string& text)
{
    Bind();
    if (_text)
        _text->SetText(text);
}

void PlaceholderWindow::SetBodyPlain()
{
    Bind();
    if (_text)
        _text->SetRichText(false);
}

void PlaceholderWindow::SetIcon(std::shared_ptr<const Engine::Sprite> icon)
{
    Bind();
    // Counted from the recorded height, so repeated calls do not add up: a text recorded at y 10
    // stands at 58 without an icon, however often this runs, and at 10 with one.
    if (auto* rect = RectOf(_text))
        rect->SetAnchoredPosition({_textPosition.x, _textPosition.y + (icon ? 0.0f : ICONLESS_TEXT_RISE)});
    if (!_icon)
        return;
    // Has to come before the next line, where the move may leave the pointer empty.
    _icon->GetGameObject().SetActive(icon != nullptr);
    _icon->SetSprite(std::move(icon));
}

std::string PlaceholderWindow::TitleText() const
{
    return _title ? _title->GetText() : std::string();
}

std::string PlaceholderWindow::BodyText() const
{
    return _text ? _text->GetText() : std::string();
}

void PlaceholderWindow::OnCloseTriggered()
{
    // With one button the trigger answers ok, unless SetCloseAnswersCancel was called; with a
    // cancel button it answers cancel.
    if (ClosedByTriggered())
        Answer(!_hasCancel && !_closeAnswersCancel);
}

void PlaceholderWindow::Answer(bool ok)
{
    // One answer an opening: the buttons stay pressable while it hides.
    if (_answered)
        return;
    _answered = true;
    // Moved to a local, and both fields emptied, before the callback runs: it may call SetContent
    // on this same window, and emptying them afterwards would wipe the new callbacks.
    std::function<void()> callback = std::move(ok ? _onOk : _onCancel);
    _onOk = nullptr;
    _onCancel = nullptr;
    Close();
    if (callback)
        callback();
}

} // namespace Norvellan::Game
