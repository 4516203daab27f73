#pragma once

#include "Game/Windows/NoticeWindow.h"

#include <cstdint>
#include <functional>

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

// Asks a player who switched notifications off to switch them on: OK leads
// to the advanced settings (the caller's action runs when the player leaves
// them), later or a tap beside it closes and runs the action. Shown at most
// the control library's count of times, with its cool-down between asks.
class EnableNotificationsWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "EnableNotificationsWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* LATER_BUTTON = "laterBtn";
    static constexpr const char* LIVES_PICTURE = "livesPicture";
    static constexpr const char* DAILY_BONUS_PICTURE = "dailyBonusPicture";

    enum class NotesType : std::int32_t { Lives = 0, DailyBonus = 1 };

    EnableNotificationsWindow() : NoticeWindow(nullptr) {}
    ~EnableNotificationsWindow() override;

    // Opens the window queued when notifications are off and the count and
    // cool-down allow it; otherwise onDone (if any) runs at once.
    static void CheckNotifications(NotesType type, std::function<void()> onDone);
    // Whether an ask is due now (the device's clock).
    static bool IsAskDue();

    void Load(NotesType notesType, std::function<void()> onClose);
    void CloseWithoutInvoke();

    NotesType Type() const { return _notesType; }
    Engine::Button* OkButton() { return _okButton; }
    Engine::Button* LaterButton() { return _laterButton; }
    bool ShowsLivesPicture() const;
    bool ShowsDailyBonusPicture() const;

protected:
    void PrepareContent() override;
    void AttachListeners() override;
    void ClearOnDestroy(bool restart) override;

private:
    void FindParts();
    void Apply();
    void OnOk();
    void OnLater();

    bool _partsFound = false;
    Engine::GameObject* _liveNotesEnable = nullptr;
    Engine::GameObject* _boostNotesEnable = nullptr;
    Engine::Button* _okButton = nullptr;
    Engine::Button* _laterButton = nullptr;
    NotesType _notesType = NotesType::Lives;
};

} // namespace Norvellan::Game
