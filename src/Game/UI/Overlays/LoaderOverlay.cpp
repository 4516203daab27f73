/*
 * Runs the loading curtain: Attach wires the prefab's parts, CloseAll and OpenAll start their
 * animations, and OnPartDone decides when the whole movement is over. Parts report in any order,
 * and a report counts nothing by itself; it makes OnPartDone check the state of all parts again.
 * _currentState says which movement is under way, so reports that belong to another one are
 * ignored. _onDone and _secondOnDone hold the caller's callbacks until then, and _delays holds the
 * timed steps of an opening, which the next opening, closing or destruction cancels.
 */
#include "Game/UI/Overlays/LoaderOverlay.h"

#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "Game/UI/Overlays/ArchOverlay.h"
#include "Game/UI/Overlays/HintOverlay.h"
#include "Game/UI/Overlays/LoaderText.h"
#include "Game/UI/UIElementAnimations/AnimationEventController.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Sequence.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {

// The animated part at path, with its end-of-animation events; null when the prefab lacks it.
LoaderOverlayAnimatorController* LoaderOverlayPart(Engine::Transform& root, std::string_view path)
{
    Engine::Transform* part = root.Find(path);
    if (!part)
        return nullptr;
    Engine::GameObject& object = part->GetGameObject();
    // Both components are looked up before being added, so a prefab that already carries them
    // keeps its own and gets no duplicate.
    if (!object.GetComponent<AnimationEventController>())
        object.AddComponent<AnimationEventController>();
    auto* controller = object.GetComponent<LoaderOverlayAnimatorController>();
    return controller ? controller : object.AddComponent<LoaderOverlayAnimatorController>();
}

} // namespace

LoaderOverlay* LoaderOverlay::Attach(Engine::GameObject& root)
{
    auto* curtain = root.AddComponent<LoaderOverlay>();
    Engine::Transform& transform = root.GetTransform();
    curtain->_doorsAnimator = LoaderOverlayPart(transform, "doors");
    curtain->_leftGridAnimator = LoaderOverlayPart(transform, "leftGrid");
    curtain->_rightGridAnimator = LoaderOverlayPart(transform, "rightGrid");
    // Just the parts that were found go in, so loops over the list need no null check and a
    // missing part can't hold up a closing or opening.
    for (LoaderOverlayAnimatorController* part :
         {curtain->_doorsAnimator, curtain->_leftGridAnimator, curtain->_rightGridAnimator})
        if (part)
            curtain->_animatorControllers.push_back(part);
    if (Engine::Transform* door = transform.Find("doors/leftDoor"))
        curtain->_leftDoor = door->GetGameObject().GetComponent<Engine::Image>();
    if (Engine::Transform* door = transform.Find("doors/rightDoor"))
        curtain->_rightDoor = door->GetGameObject().GetComponent<Engine::Image>();
    if (Engine::Transform* text = transform.Find("loaderText")) {
        curtain->_loaderText = text->GetGameObject().AddComponent<LoaderText>();
        curtain->_loaderText->SetText(text->GetGameObject().GetComponent<Engine::Text>());
        if (auto* label = text->GetGameObject().GetComponent<Engine::Text>())
            label->SetText(LoaderText::Title() + "...");
        // The text starts hidden; OnPartDone hands it to the hint overlay once the curtain has
        // closed.
        text->GetGameObject().SetActive(false);
    }
    if (Engine::Transform* hint = transform.Find("hint")) {
        curtain->_hintOverlay = hint->GetGameObject().AddComponent<HintOverlay>();
        Engine::Transform* image = hint->Find("image");
        curtain->_hintOverlay->Setup(hint->GetGameObject().GetComponent<Engine::CanvasGroup>(), image,
                                     image ? image : nullptr);
    }
    root.SetActive(false);
    return curtain;
}

bool LoaderOverlay::IsAllInCurrentState(State state) const
{
    // True for an empty list, which is what lets a curtain without parts finish.
    return std::all_of(_animatorControllers.begin(), _animatorControllers.end(),
                       [state](const LoaderOverlayAnimatorController* part) { return part->CurrentState() == state; });
}

void LoaderOverlay::KillDelays()
{
    for (const Engine::SequencePtr& delay : _delays)
        if (delay)
            delay->Kill();
    _delays.clear();
}

void LoaderOverlay::CloseAll(Done onDone, Done secondOnDone)
{
    KillDelays();
    // The state and callbacks are set before any part starts, because a part may report at once
    // and OnPartDone drops reports while the state is not Closing. Callbacks left from an
    // unfinished movement are replaced without being called.
    _currentState = State::Closing;
    _onDone = std::move(onDone);
    _secondOnDone = std::move(secondOnDone);
    // Attach and a finished opening leave the object inactive, so it is activated before its parts
    // are told to animate.
    GetGameObject().SetActive(true);
    if (_archOverlay)
        _archOverlay->CloseArch([this] { OnPartDone(false); }, true);
    CloseGrid([this] { OnPartDone(false); }, true);
    if (_doorsAnimator)
        _doorsAnimator->Close([this] { OnPartDone(false); });
    // A curtain without parts is covered at once.
    OnPartDone(false);
}

void LoaderOverlay::OpenAll(Done onDone)
{
    // Cancels the grid and arch steps of an earlier opening, which would otherwise fire during
    // this one.
    KillDelays();
    _currentState = State::Opening;
    _onDone = std::move(onDone);
    _secondOnDone = nullptr;
    OpenDoors([this] { OnPartDone(true); });
    // A part already open reports nothing: each step checks whether all are open.
    _delays.push_back(Core::DOVirtualDbg::DelayedCall2("LoaderOverlay::OpenGrid", GRID_DELAY, [this] {
        OpenGrid([this] { OnPartDone(true); }, true);
        OnPartDone(true);
    }, true));
    _delays.push_back(Core::DOVirtualDbg::DelayedCall2("LoaderOverlay::OpenArch", ARCH_DELAY, [this] {
        if (_archOverlay)
            _archOverlay->OpenArch([this] { OnPartDone(true); }, true);
    }, true));
}

void LoaderOverlay::OpenDoors(Done onDone)
{
    if (_hintOverlay)
        _hintOverlay->HideHint();
    if (_doorsAnimator)
        _doorsAnimator->Open(std::move(onDone));
}

void LoaderOverlay::CloseDoors(Done onDone)
{
    if (_doorsAnimator)
        _doorsAnimator->Close(std::move(onDone));
}

void LoaderOverlay::OpenGrid(Done onDone, bool handleAllCallbacks)
{
    Core::AudioController::PlayClip(this, FINISH_SOUND);
    // Both halves share one callback. With handleAllCallbacks false the first half to finish
    // clears it and the second finds nothing to call; with true it runs once per half. With
    // neither half present it never runs.
    auto shared = std::make_shared<Done>(std::move(onDone));
    for (LoaderOverlayAnimatorController* half : {_leftGridAnimator, _rightGridAnimator})
        if (half)
            half->Open([shared, handleAllCallbacks] {
                // Called through a local copy, since the shared one may be emptied just before the
                // call.
                if (Done call = *shared) {
                    if (!handleAllCallbacks)
                        *shared = nullptr;
                    call();
                }
            });
}

void LoaderOverlay::CloseGrid(Done onDone, bool handleAllCallbacks)
{
    Core::AudioController::PlayClip(this, START_SOUND);
    // Shared between the halves under the same rule as in OpenGrid.
    auto shared = std::make_shared<Done>(std::move(onDone));
    for (LoaderOverlayAnimatorController* half : {_leftGridAnimator, _rightGridAnimator})
        if (half)
            half->Close([shared, handleAllCallbacks] {
                if (Done call = *shared) {
                    if (!handleAllCallbacks)
                        *shared = nullptr;
                    call();
                }
            });
}

void LoaderOverlay::OnPartDone(bool opening)
{
    if (opening) {
        // Opening waits for the curtain's own parts, not for the arch.
        if (_currentState != State::Opening || !IsAllInCurrentState(State::Opened))
            return;
        // The callback is taken out and the state reset before the object is deactivated and the
        // caller runs, so late reports are ignored and a callback that starts a new closing
        // doesn't have its own callbacks wiped.
        Done onDone = std::exchange(_onDone, nullptr);
        _currentState = State::None;
        GetGameObject().SetActive(false);
        if (onDone)
            onDone();
        return;
    }
    // Unlike opening, closing also waits for the arch when there is one: the screen counts as
    // covered only when the arch is closed too.
    if (_currentState != State::Closing || !IsAllInCurrentState(State::Closed)
        || (_archOverlay && !_archOverlay->IsAllInCurrentState(State::Closed)))
        return;
    _currentState = State::None;
    Done onDone = std::exchange(_onDone, nullptr);
    // Both are taken before either runs, so a first callback that starts another movement can't
    // replace the second.
    Done second = std::exchange(_secondOnDone, nullptr);
    // With a hint overlay the first callback is handed to ShowHint, which then has charge of it;
    // the second runs right after this branch either way.
    if (_hintOverlay)
        _hintOverlay->ShowHint(_loaderText, std::move(onDone));
    else if (onDone)
        onDone();
    if (second)
        second();
}

void LoaderOverlay::OnDisable()
{
    // Also reached when OnPartDone deactivates the object after an opening; the state is None by
    // then, so a report from a part would be ignored.
    for (LoaderOverlayAnimatorController* part : _animatorControllers)
        part->Dispose();
}

// The delayed steps capture this, so none may outlive the curtain.
void LoaderOverlay::OnDestroy() { KillDelays(); }

} // namespace Norvellan::Game
