#pragma once

#include "Game/Windows/NoticeWindow.h"
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class RectTransform;
class Sequence;
class Tween;
} // namespace Engine

namespace Norvellan::Game {

// The invitation to connect Facebook for a reward: a character slides in,
// the stars shine one at a time every 3 s, and OK closes the window and
// starts the social sign-in.
class FbSubscriptionWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "FbSubscriptionWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* STAR_STATE = "btnStarShine";
    static constexpr float CHARACTER_SHOWN_X = 269.5f;
    static constexpr float CHARACTER_HIDDEN_X = -206.0f;
    static constexpr float STAR_DELAY = 3.0f;

    FbSubscriptionWindow() : NoticeWindow(nullptr) {}
    ~FbSubscriptionWindow() override;

    void Load();
    void Close() override;

    Engine::Button* OkButton() { return _okBtn; }
    Engine::RectTransform* Character() { return _charTransform; }
    std::string RewardText() const;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void ClearOnDestroy(bool restart) override;
    void OnDestroy() override;

private:
    void FindParts();
    void WaitForStar();
    void Clear();
    void OnOk();

    bool _partsFound = false;
    Engine::Text* _mark1 = nullptr;
    Engine::Text* _mark2 = nullptr;
    Engine::Text* _mark3 = nullptr;
    Engine::Text* _okBtnReward = nullptr;
    Engine::Button* _okBtn = nullptr;
    Engine::RectTransform* _charTransform = nullptr;
    std::vector<Engine::Animator*> _starsAnim;
    std::shared_ptr<Engine::Sequence> _starsTween;
    std::shared_ptr<Engine::Tween> _charTween;
};

} // namespace Norvellan::Game
