#pragma once

#include "Game/Library/Items/TutorialLibItem.h"
#include "Game/Tutorial/ITutorialPresenter.h"
#include "Game/Tutorial/LevelHider.h"
#include "Game/Tutorial/Step.h"
#include "Game/Tutorial/TutorialForm.h"
#include "Game/Tutorial/TutorialHider.h"
#include "Scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
class Texture2D;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

// The text views a step shows beside the hider: the text bubble and the
// small cutscene, handed the step's text and place.
class ITutorialTextView {
public:
    virtual ~ITutorialTextView() = default;
    // index: the cutscene's number; the bubble is handed -1.
    virtual void Show(int index, const std::string& text, TutorialLibItem::Position viewportPosition) = 0;
    virtual void Hide() = 0;
    virtual void SetObjectActive(bool active) = 0;
    // The shown view put at its place again for the screen as it is now.
    virtual void Place(TutorialLibItem::Position viewportPosition) = 0;
};

// What the step machine shows, on screen: the tutorial hider over the
// interface layer with the step's cut-outs (over the board the cells and
// edges the board's tutorial step leaves open, over an element its
// rectangle), its pointers and tap hint. The text bubble and the cutscene
// are handed on to the views set with SetTextBubble and SetCutscene; until
// then their state is only kept. Everything shown is also kept in State().
class TutorialPresenter final : public ITutorialPresenter {
public:
    static constexpr const char* HIDER_NAME = "TutorialHider";
    static constexpr const char* FINGER_SPRITE = "tutorial-finger";
    static constexpr const char* FINGER_DRAG_SPRITE = "tutorial-finger-drag";
    static constexpr const char* ARROW_SPRITE = "tutorial-arrow";
    static constexpr const char* FINGER_HAND_NAME = "Hand";

    // Sprites and mask textures by name; the defaults read the main UI
    // factory. A name it does not know leaves its image empty.
    struct Art {
        std::function<std::shared_ptr<const Engine::Sprite>(const std::string&)> sprite;
        std::function<std::shared_ptr<const Engine::Texture2D>(const std::string&)> texture;
        static Art Game();
    };

    // Builds the hider's object tree under the layer, initialised and hidden.
    explicit TutorialPresenter(Engine::Transform& layer, Art art = Art::Game());
    ~TutorialPresenter() override;
    TutorialPresenter(const TutorialPresenter&) = delete;
    TutorialPresenter& operator=(const TutorialPresenter&) = delete;

    void ShowHider(const std::vector<TutorialForm>& forms, const Step& step, bool hiderIsOn, bool invisible) override;
    void HideHider() override;
    void ShowSkipTapDescription() override;
    void ShowBubble(const std::string& text, TutorialLibItem::Position viewportPosition) override;
    void HideBubble() override;
    void ShowCutscene(int index, const std::string& text, TutorialLibItem::Position viewportPosition) override;
    void HideCutscene() override;
    void SetObjectsActive(bool hider, bool bubble, bool cutscene) override;
    void Refit(const std::vector<TutorialForm>& forms, const Step& step) override;
    bool IsHiderActive() const override;
    bool DrawsBoardCutOuts() const override { return true; }

    // The text bubble and the cutscene from the UI package's prefabs, over
    // the hider on the same layer.
    void AttachTextViews(Core::IAssetFactory& ui, Engine::Transform& layer);
    // The text bubble's and the cutscene's views; null keeps only the state.
    void SetTextBubble(std::unique_ptr<ITutorialTextView> bubble);
    void SetCutscene(std::unique_ptr<ITutorialTextView> cutscene);

    // Null once the layer's scene destroyed it.
    TutorialHider* Hider() const { return _hider.Get(); }
    const TutorialPresentationState& State() const { return _state; }

private:
    LevelHiderForms BoardForms(const Step& step) const;
    std::shared_ptr<const Engine::Texture2D> FormTexture(const std::string& name) const;
    void UpdateFingerSwing();
    // The board's open cells and edges, then the elements' cut-outs.
    LevelHiderForms HiderForms(const std::vector<TutorialForm>& forms, const Step& step) const;

    Art _art;
    Engine::Ref<TutorialHider> _hider;
    std::shared_ptr<const Engine::Texture2D> _plainTexture;
    std::unique_ptr<ITutorialTextView> _bubble;
    std::unique_ptr<ITutorialTextView> _cutscene;
    TutorialPresentationState _state;
    float _fingerSwing = 0.0f;
};

} // namespace Norvellan::Game
