#include "Game/Windows/AvatarWindow.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/UI/InfiniteScroll.h"
#include "Game/Library/Catalogues/AvatarsLibrary.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/Components/AvatarGridItem.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/RectMask2D.h"
#include "Ui/ScrollRect.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

namespace Parts = SystemWindowParts;

AvatarWindow::~AvatarWindow() = default;

void AvatarWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Engine::Transform& root = GetTransform();
    _title = Parts::Find<Engine::Text>(root, "title");
    _editButton = Parts::Find<Engine::Button>(root, EDIT_BUTTON);
    _inputFieldBtn = Parts::Find<Engine::Button>(root, NICKNAME_BUTTON);
    _saveBtn = Parts::Find<Engine::Button>(root, SAVE_BUTTON);
    _saveBtnLabel = Parts::LabelOf(_saveBtn);
    _nicknameField = Parts::Find<Engine::Text>(root, "nicknameField/nickname");
    // A nickname saved on another device may hold anything: shown as spelt, never as tags.
    if (_nicknameField)
        _nicknameField->SetRichText(false);
    _nicknamePlaceholder = Parts::Find<Engine::Text>(root, "nicknameField/placeholder");
    _scrollRect = Parts::Find<Engine::ScrollRect>(root, LIST);
    if (auto* close = Parts::Find<Engine::Button>(root, "closeButton"))
        SetCloseButton(close);
    const GameWindowManager* windows = GameWindowManager::Instance();
    Core::IAssetFactory* ui = windows ? windows->UiFactory() : nullptr;
    if (!_scrollRect || !ui)
        return;
    // The rows are made from the package's row template; one kept aside gives their size.
    _rowTemplate = ui->InstantiateObject(ROW_PREFAB, &GetTransform(), true);
    if (!_rowTemplate)
        return;
    _rowTemplate->SetActive(false);
    // Rows scrolled out of the list are cut at its edges.
    if (!_scrollRect->GetGameObject().GetComponent<Engine::RectMask2D>())
        _scrollRect->GetGameObject().AddComponent<Engine::RectMask2D>();
    _infiniteScroll = _scrollRect->GetGameObject().AddComponent<Core::InfiniteScroll>();
    _infiniteScroll->SetType(Core::InfiniteScroll::ScrollType::Vertical);
    _infiniteScroll->SetItemTemplate(_rowTemplate, [ui] { return ui->InstantiateObject(ROW_PREFAB, nullptr, true); });
    _fill = _infiniteScroll->OnFill().Subscribe([this](int index, Engine::GameObject* row) { OnFillItem(index, row); });
}

void AvatarWindow::Load()
{
    FindParts();
    const Game::Locale::WindowsLocale* locale = Locale();
    _avatarWindowLocale = locale ? locale->avatarWindow : Game::Locale::AvatarWindow{};
    Parts::SetText(_title, _avatarWindowLocale.title);
    Parts::SetText(_saveBtnLabel, _avatarWindowLocale.saveButton);
    if (_infiniteScroll && (OperatingSystem::IsWebPlayer() || OperatingSystem::IsWindowsStorePlayer()))
        _infiniteScroll->SetScrollSpeedMultiplier(50.0f);
    const Player* player = Player::Instance();
    const std::string nickname = player && player->GetData() ? player->GetData()->avatarData.nickname : std::string();
    if (_nicknameField)
        _nicknameField->GetGameObject().SetActive(!nickname.empty());
    if (_nicknamePlaceholder)
        _nicknamePlaceholder->GetGameObject().SetActive(nickname.empty());
    Parts::SetText(nickname.empty() ? _nicknamePlaceholder : _nicknameField,
                   nickname.empty() ? _avatarWindowLocale.nicknamePlaceholder : nickname);
    const AvatarsLibrary* avatars = AvatarsLibrary::Instance();
    _avatarsList = avatars ? avatars->EnumerateItems() : std::vector<AvatarsLibItem*>{};
}

void AvatarWindow::PrepareContent()
{
    Window::PrepareContent();
    BuildRows();
    ScrollToTop();
}

void AvatarWindow::ReloadContent()
{
    AttachListeners();
    Window::ReloadContent();
    BuildRows();
    // The rows are built anew from the first one: a list left scrolled
    // down would show none of them.
    ScrollToTop();
}

void AvatarWindow::ScrollToTop()
{
    if (_scrollRect)
        _scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void AvatarWindow::BuildRows()
{
    lastSelectedItem = nullptr;
    if (!_infiniteScroll)
        return;
    _infiniteScroll->Clear();
    const int count = static_cast<int>(_avatarsList.size());
    _infiniteScroll->InitData((count + AvatarGridItem::ITEMS_PER_ROW - 1) / AvatarGridItem::ITEMS_PER_ROW);
}

void AvatarWindow::OnFillItem(int index, Engine::GameObject* createdItem)
{
    if (!createdItem)
        return;
    AvatarGridItem* row = createdItem->GetComponent<AvatarGridItem>();
    if (!row)
        row = createdItem->AddComponent<AvatarGridItem>();
    row->Load(index, _avatarsList, *this);
}

void AvatarWindow::AttachListeners()
{
    Window::AttachListeners();
    if (ListensToClicks())
        return;
    ListenClick(_editButton, [this] { OpenNicknameWindow(); });
    ListenClick(_inputFieldBtn, [this] { OpenNicknameWindow(); });
    ListenClick(_saveBtn, [this] { Close(); });
}

void AvatarWindow::OpenNicknameWindow()
{
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenAvatarNicknameWindow(this, true, {});
}

void AvatarWindow::Close()
{
    DetachListeners();
    Window::Close();
}

void AvatarWindow::SetNickname(const std::string& nickname)
{
    if (nickname.empty())
        return;
    if (_nicknamePlaceholder)
        _nicknamePlaceholder->GetGameObject().SetActive(false);
    if (_nicknameField) {
        _nicknameField->GetGameObject().SetActive(true);
        _nicknameField->SetText(nickname);
    }
    if (Player* player = Player::Instance())
        player->SetAvatarNickname(nickname);
}

int AvatarWindow::RowCount() const { return _infiniteScroll ? _infiniteScroll->Count() : 0; }

Engine::GameObject* AvatarWindow::Row(int index) const
{
    return _infiniteScroll ? _infiniteScroll->ViewOf(index) : nullptr;
}

std::string AvatarWindow::NicknameText() const { return Parts::TextOf(_nicknameField); }

bool AvatarWindow::PlaceholderShown() const
{
    return _nicknamePlaceholder && _nicknamePlaceholder->GetGameObject().ActiveSelf();
}

Engine::Button* AvatarWindow::Button(const char* path)
{
    FindParts();
    return Parts::Find<Engine::Button>(GetTransform(), path);
}

} // namespace Norvellan::Game
