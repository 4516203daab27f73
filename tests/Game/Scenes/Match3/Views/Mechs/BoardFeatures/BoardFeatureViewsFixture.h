/*
 * Gives board-feature tests a way to hit cells and to read what the views drew. Hit goes through
 * the round's input actions, while the static helpers turn animations and transforms into plain
 * values: a state name, a sprite, whole degrees or a position.
 */
#pragma once

#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

namespace TestSupport {

// A board-feature level loaded at rest, with helpers to read what its
// views drew.
class BoardFeatureViewsFixture : public RoundViewsFixture {
protected:
    // The engine's hit on each cell, as the debug tools give it.
    void Hit(std::initializer_list<Norvellan::Match3Core::GridCell> cells)
    {
        // Must be on before the debug hits are tried.
        scene->LevelRound().debugActionsAllowed = true;
        // A refused hit is a fatal failure, which in gtest leaves this helper but not the test
        // that called it.
        for (const auto& cell : cells)
            ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(
                std::make_shared<Norvellan::Match3::DbgHitAction>(cell)));
    }
    static std::string StateOf(const Norvellan::Game::M3GfxAnimation* anim)
    {
        // An animation of another kind, a null one or one without an animator gives an empty name.
        const auto* typed = dynamic_cast<const Norvellan::Game::ByAnimatorM3GfxAnimation*>(anim);
        return typed && typed->Animator() ? typed->Animator()->GetCurrentAnimatorStateInfo().name : "";
    }
    static bool IsActive(const Norvellan::Game::M3GfxObject* object)
    {
        return object->Display()->GetGameObject().ActiveSelf();
    }
    static std::shared_ptr<const Engine::Sprite> SpriteOf(const Engine::Transform& display)
    {
        const auto* renderer = display.GetGameObject().GetComponent<Engine::SpriteRenderer>();
        return renderer ? renderer->GetSprite() : nullptr;
    }
    // The turn about z in whole degrees, 0 up to 360.
    static float Degrees(const Engine::Transform& display)
    {
        // Rounding hides float noise: -90 becomes 270, and 359.7 rounds to 360 and is returned as
        // 0.
        float z = std::round(std::fmod(display.LocalEulerAngles().z, 360.0f));
        if (z < 0.0f)
            z += 360.0f;
        return z == 360.0f ? 0.0f : z;
    }
    static void ExpectAt(const Engine::Vector3& actual, const Engine::Vector3& expected)
    {
        // Depth is left out; z is not compared.
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }
    static Engine::Vector3 Centre(Norvellan::Match3Core::GridCell pos)
    {
        return Norvellan::Game::BoardView::GetLocalPosition(pos, 0.5f, 0.5f);
    }
};

} // namespace TestSupport
