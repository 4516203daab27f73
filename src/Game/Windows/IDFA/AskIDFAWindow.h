#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/Platform/ATTracking.h"
#include "Game/Windows/NoticeWindow.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Norvellan::Game {

class RewardLibItem;

// Before the system's tracking prompt: a gift is promised whatever the
// player answers, and both gifts are shown. OK, or the frame's close button,
// asks the system; its answer picks the gift, marks the request done and
// closes the window. A tap beside it does nothing.
class AskIDFAWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "AskIDFAWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* REWARD_PLACE = "idfa_window";
    static constexpr const char* REWARD_LOG_TYPE = "idfa_reward";

    AskIDFAWindow() : NoticeWindow(nullptr) {}
    ~AskIDFAWindow() override;

    void Load(const RewardLibItem* acceptRewardLibItem, const RewardLibItem* refuseRewardLibItem,
              std::function<void()> onClose);
    virtual void AfterLoad() {}
    virtual void OnClick_OkBtn(Engine::Button* target);
    void OnCloseTriggered() override;

    // The system asked, with the analytics status of what asked ("next" for
    // OK, "close" for a close request); onAnswer gets the system's answer.
    static void AskSystem(const char* status, std::function<void(EAuthorizationStatus)> onAnswer);

    Engine::Button* OkButton() { return _okBtn; }
    std::string AcceptCoinsText() const;
    std::string RefuseCoinsText() const;
    // What the accept preview shows: the first decor skin, else the first
    // character skin (npc, skin); none when the accept gift has neither.
    std::optional<std::int32_t> PreviewDecorSkin() const { return _previewDecorSkin; }
    std::optional<std::pair<std::int32_t, std::int32_t>> PreviewNpcSkin() const { return _previewNpcSkin; }

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void ClearOnDestroy(bool restart) override;

private:
    void FindParts();
    void Ask(const char* status);
    void OnDoneTrackingAuthorization(EAuthorizationStatus status);
    void GiveReward(const std::optional<Drops>& drops, const RewardLibItem* item);

    bool _partsFound = false;
    Engine::Text* _acceptDescription = nullptr;
    Engine::Text* _acceptCoinsCount = nullptr;
    Engine::Text* _refuseDescription = nullptr;
    Engine::Text* _refuseCoinsCount = nullptr;
    Engine::Button* _okBtn = nullptr;
    const RewardLibItem* _acceptRewardLibItem = nullptr;
    const RewardLibItem* _refuseRewardLibItem = nullptr;
    std::optional<Drops> _acceptDropData;
    std::optional<Drops> _refuseDropData;
    std::function<void()> _onCloseAction;
    bool _asked = false;
    std::optional<std::int32_t> _previewDecorSkin;
    std::optional<std::pair<std::int32_t, std::int32_t>> _previewNpcSkin;
};

} // namespace Norvellan::Game
