#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/BaseRateUsWindow.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// A rating ask of two answers: its title, its description and the two
// answer buttons, which listen again at each load until one is pressed.
class TwoAnswerRateUsWindow : public BaseRateUsWindow {
public:
    void Load(std::function<void()> onDone) override;

protected:
    struct AnswerTexts {
        const std::string* description = nullptr;
        const std::string* first = nullptr;
        const std::string* second = nullptr;
    };

    // The template paths of the two answer buttons.
    TwoAnswerRateUsWindow(const char* firstPath, const char* secondPath);

    void AttachListeners() override;
    Engine::Button* FirstAnswer();
    Engine::Button* SecondAnswer();
    virtual AnswerTexts TextsOf(const Locale::WindowsLocale& texts) const = 0;
    virtual void OnFirstAnswer() = 0;
    virtual void OnSecondAnswer() = 0;
    // The first answer only: marks the ask answered with that rating and
    // stops both buttons; false once answered.
    bool TakeAnswer(int rating);

private:
    void Bind();

    const char* _firstPath;
    const char* _secondPath;
    bool _bound = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _description = nullptr;
    Engine::Button* _first = nullptr;
    Engine::Button* _second = nullptr;
};

// The thumbs ask: like is a 5, dislike a 1.
class RateUsWindow2 : public TwoAnswerRateUsWindow {
public:
    static constexpr const char* PREFAB = "RateUsWindow_2";

    RateUsWindow2() : TwoAnswerRateUsWindow("likeBtn", "dislikeBtn") {}
    Engine::Button* LikeButton() { return FirstAnswer(); }
    Engine::Button* DislikeButton() { return SecondAnswer(); }
    void OnLike() { Answer(5); }
    void OnDislike() { Answer(1); }

protected:
    virtual const std::string* DescriptionText(const Locale::WindowsLocale& texts) const;

private:
    AnswerTexts TextsOf(const Locale::WindowsLocale& texts) const override;
    void OnFirstAnswer() override { OnLike(); }
    void OnSecondAnswer() override { OnDislike(); }
    void Answer(int rating);
};

// The thumbs ask with the long description and no stars.
class RateUsWindow4 : public RateUsWindow2 {
public:
    static constexpr const char* PREFAB = "RateUsWindow_4";

protected:
    const std::string* DescriptionText(const Locale::WindowsLocale& texts) const override;
};

// A gift first: yes leads to the gift window, no to the support window,
// each taking the chain's callback on.
class RateUsWindow5 : public TwoAnswerRateUsWindow {
public:
    static constexpr const char* PREFAB = "RateUsWindow_5";

    RateUsWindow5() : TwoAnswerRateUsWindow("yesBtn", "noBtn") {}
    void Load(std::function<void()> onDone) override;
    Engine::Button* YesButton() { return FirstAnswer(); }
    Engine::Button* NoButton() { return SecondAnswer(); }
    void OnYes();
    void OnNo();

private:
    AnswerTexts TextsOf(const Locale::WindowsLocale& texts) const override;
    void OnFirstAnswer() override { OnYes(); }
    void OnSecondAnswer() override { OnNo(); }
};

// The gift of the gift-first ask: taken by its button or by closing the
// window, it flies to the HUD, then the stars window asks for the rating.
class RateUsRewardWindow : public BaseRateUsWindow {
public:
    static constexpr const char* PREFAB = "RateUsRewardWindow";
    static constexpr float FLIGHT_DURATION = 0.68f;
    static constexpr int HARD_PER_PART_DIVIDER = 10;

    void Load(std::function<void()> onDone) override;
    // Closing takes the gift as well, and is no cancel.
    void OnCloseTriggered() override;
    void OnPickUp();
    Engine::Button* PickUpButton();
    // The summed currency counts shown; 0 with the group hidden.
    int ShownHardCount() const { return _hardCount; }
    bool PickedUp() const { return _pickedUp; }

protected:
    void AttachListeners() override;

private:
    void Bind();
    void OpenStars();

    bool _bound = false;
    bool _pickedUp = false;
    int _hardCount = 0;
    Engine::Text* _title = nullptr;
    Engine::Text* _description = nullptr;
    Engine::Text* _hardLabel = nullptr;
    Engine::GameObject* _hardGroup = nullptr;
    Engine::Image* _giftBox = nullptr;
    Engine::Button* _pickUp = nullptr;
};

// Thanks for a rating; texts only.
class RateUsWindowTHX : public Window {
public:
    static constexpr const char* PREFAB = "RateUsWindowTHX";

    // Keeps no callback.
    void Load(std::function<void()> onDone = {});
    Engine::Button* CloseBtn();

protected:
    void AttachListeners() override;

private:
    void Bind();

    bool _bound = false;
    Engine::Button* _closeBtn = nullptr;
};

// A written review, logged with the rate-us rows.
class RateUsWindowInGameReview : public Window {
public:
    static constexpr const char* PREFAB = "RateUsWindowInGameReview";

    // Keeps no callback.
    void Load(std::function<void()> onDone = {});
    Engine::InputField* Input();
    Engine::Button* SendButton();
    void OnSend();

protected:
    void AttachListeners() override;

private:
    void Bind();

    bool _bound = false;
    Engine::InputField* _input = nullptr;
    Engine::Button* _send = nullptr;
};

// After a low rating: write to support, or not now; the chain's callback
// runs once the window has closed.
class ToSupportWindow : public Window {
public:
    static constexpr const char* PREFAB = "ToSupportWindow";
    enum class Design { GreenBtn = 0, OrangeBtn = 1 };

    static void SetDesignType(Design design);
    static Design DesignType();

    void Load(std::function<void()> onDone);
    Engine::Button* ContactButton();
    Engine::Button* NotNowButton();
    void OnContact();
    // The contact button shows the yellow picture.
    bool ShowsYellowButton();

protected:
    void AttachListeners() override;

private:
    void Bind();

    bool _bound = false;
    std::string _mailPrefix;
    Engine::Button* _contact = nullptr;
    Engine::Button* _notNow = nullptr;
    Engine::Image* _contactImage = nullptr;
    Engine::Image* _yellowButton = nullptr;
    std::shared_ptr<const Engine::Sprite> _greenButton;
    std::function<void()> _onDone;
    Engine::EventSubscription _closedSubscription;
};

} // namespace Norvellan::Game
