#pragma once

#include "Game/UI/Transitions/OverlayTransition.h"

namespace Norvellan::Game {

// The reward overlays' transitions: nothing of their own to animate, so
// their show and hide complete within the call. The location reward ones
// also lower the location's curtain, which a reward shown at start-up
// would otherwise sit under.

// Shows and hides at once; the location's ones lower its curtain first.
class ImmediateRewardTransition : public OverlayTransition {
public:
    void Show() override;
    void Hide() override;
    void RegisterListeners() override {}
    void RemoveListeners() override {}

protected:
    explicit ImmediateRewardTransition(bool hidesCurtain) : _hidesCurtain(hidesCurtain) {}

private:
    bool _hidesCurtain;
};

class DecorRewardTransition final : public ImmediateRewardTransition {
public:
    DecorRewardTransition() : ImmediateRewardTransition(true) {}
};

class DropOverlayCompleteTransition final : public ImmediateRewardTransition {
public:
    DropOverlayCompleteTransition() : ImmediateRewardTransition(true) {}
};

class ReturnRewardTransition final : public ImmediateRewardTransition {
public:
    ReturnRewardTransition() : ImmediateRewardTransition(true) {}
};

// The showroom has no location curtain.
class ShowroomRewardTransition final : public ImmediateRewardTransition {
public:
    ShowroomRewardTransition() : ImmediateRewardTransition(false) {}
};

// Its show reports nothing: the boxes overlay ends its show itself.
class ThreePreciousBoxesTransition final : public OverlayTransition {
public:
    void Hide() override;
};

// The stained-glass complete overlay reports both completions itself, when
// its border frame has shown and hidden.
class StainedGlassCompleteTransition final : public OverlayTransition {
public:
    void RegisterListeners() override {}
    void RemoveListeners() override {}
};

} // namespace Norvellan::Game
