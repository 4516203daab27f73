#pragma once

#include "Game/Windows/NoticeWindow.h"

#include <functional>

namespace Norvellan::Game {

// Before the system's tracking prompt, without a gift: only explains. OK, a
// close request or a tap beside it asks the system; whatever it answers, the
// request is marked done and the window closes.
class AskIDFANoRewardWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "AskIDFANoRewardWindow";
    static constexpr const char* OK_BUTTON = "okBtn";

    AskIDFANoRewardWindow() : NoticeWindow(nullptr) {}
    ~AskIDFANoRewardWindow() override;

    void Load(std::function<void()> onClose);
    virtual void AfterLoad() {}
    virtual void OnClick_OkBtn(Engine::Button* target);
    void OnCloseTriggered() override;

    Engine::Button* OkButton() { return _okBtn; }

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void ClearOnDestroy(bool restart) override;

private:
    void Ask(const char* status);

    Engine::Button* _okBtn = nullptr;
    std::function<void()> _onCloseAction;
    bool _asked = false;
};

} // namespace Norvellan::Game
