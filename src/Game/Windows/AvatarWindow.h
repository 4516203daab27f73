#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
} // namespace Engine

namespace Norvellan::Core {
class InfiniteScroll;
}

namespace Norvellan::Game {

class AvatarItem;
class AvatarsLibItem;

// The player's avatar picture, chosen from a grid of the avatars library
// four to a row, and the nickname, edited in the nickname window. Rows are
// built again at every opening; controls are bound while it shows.
class AvatarWindow : public Window {
public:
    static constexpr const char* PREFAB = "AvatarWindow";
    // The row template of the grid.
    static constexpr const char* ROW_PREFAB = "AvatarGridRow";
    static constexpr const char* SAVE_BUTTON = "saveBtn";
    static constexpr const char* EDIT_BUTTON = "editBtn";
    static constexpr const char* NICKNAME_BUTTON = "nicknameField";
    static constexpr const char* LIST = "avatars";

    ~AvatarWindow() override;

    void Load();
    // An empty nickname is ignored; another is shown and stored.
    void SetNickname(const std::string& nickname);
    void OnFillItem(int index, Engine::GameObject* createdItem);
    void Close() override;

    // The avatar shown as chosen.
    AvatarItem* lastSelectedItem = nullptr;

    int RowCount() const;
    // The row view of that index; none while it is not made.
    Engine::GameObject* Row(int index) const;
    std::string NicknameText() const;
    bool PlaceholderShown() const;
    Engine::Button* Button(const char* path);

protected:
    void PrepareContent() override;
    void ReloadContent() override;
    void AttachListeners() override;

private:
    void FindParts();
    void BuildRows();
    void ScrollToTop();
    void OpenNicknameWindow();

    bool _partsFound = false;
    Engine::Text* _title = nullptr;
    Core::InfiniteScroll* _infiniteScroll = nullptr;
    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::GameObject* _rowTemplate = nullptr;
    Engine::Button* _editButton = nullptr;
    Engine::Button* _inputFieldBtn = nullptr;
    Engine::Button* _saveBtn = nullptr;
    Engine::Text* _nicknameField = nullptr;
    Engine::Text* _nicknamePlaceholder = nullptr;
    Engine::Text* _saveBtnLabel = nullptr;
    std::vector<AvatarsLibItem*> _avatarsList;
    Game::Locale::AvatarWindow _avatarWindowLocale;
    Engine::EventSubscription _fill;
};

} // namespace Norvellan::Game
