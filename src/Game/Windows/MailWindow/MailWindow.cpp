#include "Game/Windows/MailWindow/MailWindow.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Player/Controllers/Letter.h"
#include "Game/Windows/MailWindow/MailInboxItem.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/RectMask2D.h"
#include "Ui/RectTransform.h"
#include "Ui/ScrollRect.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

MailWindow::~MailWindow() = default;

void MailWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    _letters = SystemWindowParts::Find<Engine::ScrollRect>(GetTransform(), "letters");
    // Letters scrolled out of the list are cut at its edges.
    if (_letters && !_letters->GetGameObject().GetComponent<Engine::RectMask2D>())
        _letters->GetGameObject().AddComponent<Engine::RectMask2D>();
}

void MailWindow::LayOutItems()
{
    auto* content = dynamic_cast<Engine::RectTransform*>(GetTransform().Find(CONTENT));
    if (!content)
        return;
    // One letter under the other from the top, the content as tall as they
    // are, so that the list scrolls down to the last.
    float height = 0.0f;
    for (MailInboxItem* item : _inboxItems) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(&item->GetTransform());
        if (!rect)
            continue;
        if (height > 0.0f)
            height += ITEM_SPACING;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -height});
        height += rect->SizeDelta().y;
    }
    content->SetSizeDelta({content->SizeDelta().x, height});
}

void MailWindow::Load(std::function<void()> onClose)
{
    FindParts();
    _onClose = std::move(onClose);
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(GetTransform(), "title"), texts->mail.title);
}

MailInboxItem* MailWindow::AddItem(const Letter& letter, Core::IAssetFactory& ui)
{
    FindParts();
    Engine::Transform* content = GetTransform().Find(CONTENT);
    Engine::GameObject* object = ui.InstantiateObject(ITEM_PREFAB, content ? content : &GetTransform(), true);
    if (!object)
        return nullptr;
    auto* item = object->GetComponent<MailInboxItem>();
    if (!item) {
        // Its parts are found when it wakes.
        object->SetActive(false);
        item = object->AddComponent<MailInboxItem>();
        object->SetActive(true);
    }
    item->Load(letter);
    _inboxItems.push_back(item);
    LayOutItems();
    return item;
}

void MailWindow::RemoveItem(MailInboxItem* item)
{
    if (!item)
        return;
    _inboxItems.erase(std::remove(_inboxItems.begin(), _inboxItems.end(), item), _inboxItems.end());
    Engine::Object::Destroy(&item->GetGameObject());
    LayOutItems();
}

void MailWindow::ReloadContent()
{
    AttachListeners();
    Window::ReloadContent();
}

void MailWindow::OnCompleteHiding()
{
    if (_onClose)
        _onClose();
}

void MailWindow::ClearOnDestroy(bool restart)
{
    for (MailInboxItem* item : std::exchange(_inboxItems, {}))
        Engine::Object::Destroy(&item->GetGameObject());
    LayOutItems();
    DetachListeners();
    Window::ClearOnDestroy(restart);
}

} // namespace Norvellan::Game
