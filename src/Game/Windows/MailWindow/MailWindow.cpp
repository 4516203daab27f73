#include "Game/Windows/MailWindow/MailWindow.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Player/Controllers/Letter.h"
#include "Game/Windows/MailWindow/MailInboxItem.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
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
    return item;
}

void MailWindow::RemoveItem(MailInboxItem* item)
{
    if (!item)
        return;
    _inboxItems.erase(std::remove(_inboxItems.begin(), _inboxItems.end(), item), _inboxItems.end());
    Engine::Object::Destroy(&item->GetGameObject());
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
    DetachListeners();
    Window::ClearOnDestroy(restart);
}

} // namespace Norvellan::Game
