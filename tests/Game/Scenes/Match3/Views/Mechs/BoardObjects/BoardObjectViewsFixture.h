#pragma once

#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/BoardFeatureViewsFixture.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"

#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

// A board-object level at rest with the app's clock; hits are the debug
// tools' strong hits, taken by the engine on its next step.
class BoardObjectViewsFixture : public AppFramesOf<BoardFeatureViewsFixture> {
protected:
    void HitAt(int row, int col)
    {
        Hit({{row, col}});
        Frames(0.01f, 0.01f);
    }
    const Norvellan::Match3::BoardCell& Cell(int row, int col) { return *Board().GetCell({row, col}); }
    // The state the animation plays, or fades into while it cross-fades.
    static std::string Playing(const Norvellan::Game::M3GfxAnimation* anim)
    {
        const auto* typed = dynamic_cast<const Norvellan::Game::ByAnimatorM3GfxAnimation*>(anim);
        const Engine::Animator* animator = typed ? typed->Animator() : nullptr;
        if (!animator)
            return "";
        return animator->IsInTransition() ? animator->GetNextAnimatorStateInfo().name
                                          : animator->GetCurrentAnimatorStateInfo().name;
    }
    // The active objects under the layer whose name holds the text.
    static int ActiveNamed(const Engine::Transform* layer, const std::string& name)
    {
        int count = 0;
        for (int i = 0; i < layer->ChildCount(); ++i) {
            const Engine::GameObject& object = layer->GetChild(i)->GetGameObject();
            count += object.ActiveSelf() && object.Name().find(name) != std::string::npos;
        }
        return count;
    }
    // The active object put under the layer last; none when there is none.
    static Engine::Transform* LastActive(const Engine::Transform* layer)
    {
        for (int i = layer->ChildCount() - 1; i >= 0; --i)
            if (layer->GetChild(i)->GetGameObject().ActiveSelf())
                return layer->GetChild(i);
        return nullptr;
    }
};

} // namespace TestSupport
