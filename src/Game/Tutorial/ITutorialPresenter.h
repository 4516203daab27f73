#pragma once

#include "Game/Library/Items/TutorialLibItem.h"
#include "Game/Tutorial/Step.h"
#include "Game/Tutorial/TutorialForm.h"

#include <string>
#include <vector>

namespace Norvellan::Game {

// What the step machine shows: the darkening hider with its cut-outs and
// skip text, the text bubble and the small cutscene.
class ITutorialPresenter {
public:
    virtual ~ITutorialPresenter() = default;

    virtual void ShowHider(const std::vector<TutorialForm>& forms, const Step& step, bool hiderIsOn, bool invisible) = 0;
    virtual void HideHider() = 0;
    virtual void ShowSkipTapDescription() = 0;
    virtual void ShowBubble(const std::string& text, TutorialLibItem::Position viewportPosition) = 0;
    virtual void HideBubble() = 0;
    virtual void ShowCutscene(int index, const std::string& text, TutorialLibItem::Position viewportPosition) = 0;
    virtual void HideCutscene() = 0;
    // The objects' active flags, as covering windows switch them.
    virtual void SetObjectsActive(bool hider, bool bubble, bool cutscene) = 0;
    // The screen changed shape: what the step shows is placed again, the
    // hider with the step's cut-outs as they are now (forms), nothing shown anew.
    virtual void Refit(const std::vector<TutorialForm>& forms, const Step& step) = 0;
    // The hider still counts itself shown.
    virtual bool IsHiderActive() const = 0;
    // The hider cuts the board tutorial's open cells out of its own dim, so
    // the board needs no darkening of its own.
    virtual bool DrawsBoardCutOuts() const { return false; }
};

// The presentation's state kept as data: what is shown and where, for the
// views that draw it.
class TutorialPresentationState final : public ITutorialPresenter {
public:
    void ShowHider(const std::vector<TutorialForm>& shownForms, const Step& step, bool isOn, bool isInvisible) override
    {
        forms = shownForms;
        stepId = step.id;
        hiderIsOn = isOn;
        invisible = isInvisible;
        hiderShown = hiderObjectActive = true;
        skipTextShown = false;
    }
    void HideHider() override { hiderShown = hiderObjectActive = skipTextShown = false; }
    void ShowSkipTapDescription() override { skipTextShown = true; }
    void ShowBubble(const std::string& text, TutorialLibItem::Position viewportPosition) override
    {
        bubbleText = text;
        bubblePosition = viewportPosition;
        bubbleShown = bubbleObjectActive = true;
    }
    void HideBubble() override { bubbleShown = bubbleObjectActive = false; }
    void ShowCutscene(int index, const std::string& text, TutorialLibItem::Position viewportPosition) override
    {
        cutsceneIndex = index;
        bubbleText = text;
        bubblePosition = viewportPosition;
        cutsceneShown = cutsceneObjectActive = true;
    }
    void HideCutscene() override
    {
        cutsceneShown = cutsceneObjectActive = false;
        cutsceneIndex = -1;
    }
    void SetObjectsActive(bool hider, bool bubble, bool cutscene) override
    {
        hiderObjectActive = hider;
        bubbleObjectActive = bubble;
        cutsceneObjectActive = cutscene;
    }
    void Refit(const std::vector<TutorialForm>& shownForms, const Step& step) override
    {
        if (hiderShown && stepId == step.id)
            forms = shownForms;
    }
    bool IsHiderActive() const override { return hiderShown; }

    std::vector<TutorialForm> forms;
    int stepId = 0;
    bool hiderIsOn = false;
    bool invisible = false;
    bool hiderShown = false;
    bool skipTextShown = false;
    std::string bubbleText;
    TutorialLibItem::Position bubblePosition;
    bool bubbleShown = false;
    int cutsceneIndex = -1;
    bool cutsceneShown = false;
    bool hiderObjectActive = false;
    bool bubbleObjectActive = false;
    bool cutsceneObjectActive = false;
};

} // namespace Norvellan::Game
