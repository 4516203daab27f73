#pragma once

#include "Game/Windows/Window.h"

#include <functional>
#include <vector>

namespace Engine {
class ScrollRect;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class MailInboxItem;
struct Letter;

// The letters from friends, one inbox item each in a scrolled list; nothing
// in the game opens it or fills it (tests do, through AddItem).
class MailWindow : public Window {
public:
    static constexpr const char* PREFAB = "MailWindow";
    static constexpr const char* ITEM_PREFAB = "MailInboxItem";
    static constexpr const char* CONTENT = "letters/viewport/content";
    // The gap between two letters of the list.
    static constexpr float ITEM_SPACING = 8.0f;

    ~MailWindow() override;

    void Load(std::function<void()> onClose);
    // A new inbox item of the package's item template, in the list, loaded
    // with the letter; none when the package has no template.
    MailInboxItem* AddItem(const Letter& letter, Core::IAssetFactory& ui);
    void RemoveItem(MailInboxItem* item);
    const std::vector<MailInboxItem*>& Items() const { return _inboxItems; }
    Engine::ScrollRect* Letters() const { return _letters; }

    void ClearOnDestroy(bool restart) override;

protected:
    void ReloadContent() override;
    void OnCompleteHiding() override;

private:
    void FindParts();
    void LayOutItems();

    bool _partsFound = false;
    Engine::ScrollRect* _letters = nullptr;
    std::vector<MailInboxItem*> _inboxItems;
    std::function<void()> _onClose;
};

} // namespace Norvellan::Game
