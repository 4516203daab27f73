/*
 * Runs a two-button question in a window that can be loaded again and again. Bind looks up the
 * parts and subscribes once, while Load refills texts, actions and flags for an opening. Button
 * clicks, a close request and a debug skip all end in Answer, which lets the first of them
 * through. Exchanged button sprites and the skip handler are undone on close and again on
 * destruction.
 */
#include "Game/Windows/ConfirmWindow.h"

#include "Game/Scenes/Match3/ISkipperWidget.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

// The skip handler captures this, so it has to be removed before the window is gone.
ConfirmWindow::~ConfirmWindow() { RemoveSkipHandler(); }

void ConfirmWindow::RemoveSkipHandler()
{
    if (ISkipperWidget* skipper = ISkipperWidget::Instance())
        skipper->RemoveSkipHandler(this);
}

void ConfirmWindow::Bind()
{
    // Load, SetPicture and the getters all come through here, in whatever order the opener calls
    // them. The flag keeps a reused window from subscribing its buttons a second time.
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _parts.Find(root);
    _cancelBtn = SystemWindowParts::Find<Engine::Button>(root, CANCEL_BUTTON);
    _confirmBtn = SystemWindowParts::Find<Engine::Button>(root, CONFIRM_BUTTON);
    _cancelImage = _cancelBtn ? _cancelBtn->GetGameObject().GetComponent<Engine::Image>() : nullptr;
    _confirmImage = _confirmBtn ? _confirmBtn->GetGameObject().GetComponent<Engine::Image>() : nullptr;
    SystemWindowParts::BindClick(_cancelSubscription, _cancelBtn, [this] { Answer(false); });
    SystemWindowParts::BindClick(_confirmSubscription, _confirmBtn, [this] { Answer(true); });
    // The exchanged looks never outlive the opening that exchanged them.
    _closedSubscription = OnClosed.Subscribe([this](BaseWindow*) {
        RestoreButtonColors();
        RemoveSkipHandler();
    });
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, CLOSE_BUTTON));
}

void ConfirmWindow::Load(const std::string& title, const std::string& description, const std::string& cancelLabel,
                         const std::string& confirmLabel, std::function<void()> cancelClick,
                         std::function<void()> confirmClick, bool closedByHiderClick, bool skipIsConfirm,
                         bool isSwapButtonColors)
{
    Bind();
    // A Load over an opening that still has its sprites exchanged must start from the template's
    // looks, or the swap below would turn them back instead.
    RestoreButtonColors();
    SetClosedByHiderClick(closedByHiderClick);
    _onCancelClick = std::move(cancelClick);
    _onConfirmClick = std::move(confirmClick);
    SystemWindowParts::SetText(_parts.title, title);
    SystemWindowParts::SetText(_parts.description, description);
    SystemWindowParts::SetLabel(_cancelBtn, cancelLabel);
    SystemWindowParts::SetLabel(_confirmBtn, confirmLabel);
    _skipIsConfirm = skipIsConfirm;
    // Reopens the gate in Answer; without this a reused window would ignore its buttons.
    _answered = false;
    if (isSwapButtonColors)
        SwapButtonColors();
    // A tester's skip answers as the opener chose.
    if (ISkipperWidget* skipper = ISkipperWidget::Instance())
        skipper->AddSkipHandler(this, [this] { Answer(_skipIsConfirm); });
}

void ConfirmWindow::SetPicture(std::shared_ptr<const Engine::Sprite> sprite)
{
    Bind();
    if (!_parts.picture)
        return;
    // Tested before the sprite is moved from, since the pointer is empty afterwards.
    const bool shown = sprite != nullptr;
    _parts.picture->GetGameObject().SetActive(shown);
    _parts.picture->SetSprite(std::move(sprite));
    FitDescription(shown);
}

// Needs _parts.picture to be found, which SetPicture has checked.
void ConfirmWindow::FitDescription(bool pictureShown)
{
    // Without the picture the description takes its room as well: a long
    // text would sit crowded on the buttons under an empty space.
    auto* text = _parts.description ? dynamic_cast<Engine::RectTransform*>(&_parts.description->GetTransform()) : nullptr;
    const auto* picture = dynamic_cast<const Engine::RectTransform*>(&_parts.picture->GetTransform());
    if (!text || !picture)
        return;
    // Kept from the first call, so repeated calls start from the template and not from an already
    // stretched rectangle.
    if (!_descriptionRect)
        _descriptionRect = {text->AnchoredPosition(), text->SizeDelta()};
    Engine::Vector2 position = _descriptionRect->first;
    Engine::Vector2 size = _descriptionRect->second;
    if (!pictureShown) {
        // Anchored positions are taken as centres. A description at y -20 with height 80 spans 20
        // to -60; a picture at y 60 with height 100 reaches 110. The text then gets height 170 and
        // centre 25, its bottom edge unmoved.
        const float top = std::max(picture->AnchoredPosition().y + picture->SizeDelta().y * 0.5f,
                                   position.y + size.y * 0.5f);
        const float bottom = position.y - size.y * 0.5f;
        position.y = (top + bottom) * 0.5f;
        size.y = top - bottom;
    }
    text->SetAnchoredPosition(position);
    text->SetSizeDelta(size);
}

void ConfirmWindow::OnCloseTriggered()
{
    // Whatever ClosedByTriggered holds: a question closed unanswered is a no.
    Answer(false);
}

void ConfirmWindow::Answer(bool confirm)
{
    if (_answered)
        return;
    // Set before Close, so a close request raised on the way out cannot give a second answer.
    _answered = true;
    // The chosen action moves to a local and both members are emptied first. The action runs last,
    // so it can Load this same window again without its new callbacks being cleared here.
    std::function<void()> action = std::move(confirm ? _onConfirmClick : _onCancelClick);
    _onConfirmClick = nullptr;
    _onCancelClick = nullptr;
    Close();
    if (action)
        action();
}

void ConfirmWindow::SwapButtonColors()
{
    // With either image missing nothing is exchanged and the flag stays down, so there is nothing
    // to restore later.
    if (!_cancelImage || !_confirmImage)
        return;
    auto cancelSprite = _cancelImage->GetSprite();
    _cancelImage->SetSprite(_confirmImage->GetSprite());
    _confirmImage->SetSprite(std::move(cancelSprite));
    _isSwapButtonColors = true;
}

void ConfirmWindow::RestoreButtonColors()
{
    if (!_isSwapButtonColors)
        return;
    _isSwapButtonColors = false;
    // The exchange is its own inverse, but it raises the flag again, hence the second clearing.
    SwapButtonColors();
    _isSwapButtonColors = false;
}

void ConfirmWindow::ClearOnDestroy(bool restart)
{
    RestoreButtonColors();
    RemoveSkipHandler();
    Window::ClearOnDestroy(restart);
}

Engine::Button* ConfirmWindow::CancelButton()
{
    Bind();
    return _cancelBtn;
}

Engine::Button* ConfirmWindow::ConfirmButton()
{
    Bind();
    return _confirmBtn;
}

Engine::Image* ConfirmWindow::Picture()
{
    Bind();
    return _parts.picture;
}

} // namespace Norvellan::Game
