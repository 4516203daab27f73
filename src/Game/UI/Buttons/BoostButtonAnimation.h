#pragma once

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Scene/Transform.h"
#include "Tween/Sequence.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"

#include <array>
#include <string>

namespace Norvellan::Game {

// The show and hide of a boost button: background and icon scale to 1 (out
// back) or to 0 (in back) over 0.1 s, the count area fades over 0.02 s at
// 0.08 s, all after the button's delay. Tags: background, icon, count.
struct BoostButtonAnimation {
    Engine::Image* background = nullptr;
    Engine::Image* icon = nullptr;
    Engine::CanvasGroup* count = nullptr;

    Engine::SequencePtr Build(bool show, bool fadeCount, float delay, const std::array<std::string, 3>& tags) const;
};

inline Engine::SequencePtr BoostButtonAnimation::Build(bool show, bool fadeCount, float delay,
                                                const std::array<std::string, 3>& tags) const
{
    using Tweens = Core::DebugTweenShortcutExtensions;
    constexpr float SCALE_DURATION = 0.1f;
    constexpr float FADE_AT = 0.08f;
    constexpr float FADE_DURATION = 0.02f;
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    sequence->SetId(tags[0]);
    const float to = show ? 1.0f : 0.0f;
    for (int i = 0; i < 2; ++i) {
        Engine::Image* image = i == 0 ? background : icon;
        if (!image)
            continue;
        auto scale = Tweens::DOScaleDbg(&image->GetTransform(), tags[i], to, SCALE_DURATION);
        scale->SetEase(show ? Engine::EEase::OutBack : Engine::EEase::InBack);
        sequence->Insert(0.0f, std::move(scale));
    }
    if (fadeCount && count)
        sequence->Insert(FADE_AT, Tweens::DOFadeDbg(count, tags[2], to, FADE_DURATION));
    sequence->SetDelay(delay);
    return sequence;
}

} // namespace Norvellan::Game
