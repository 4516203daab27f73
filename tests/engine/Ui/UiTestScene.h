/*
 * Gives UI tests a scene reset before and after each test, and static helpers that build objects
 * from the top down: a canvas first, then rectangles and images under a parent's transform.
 */
#pragma once

#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

namespace UiTestSupport {

using namespace Engine;

// A clean scene with helpers to build canvases and rectangles.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Reset(); }
    void TearDown() override { SceneManager::Reset(); }

    static Canvas* MakeCanvas(const char* name, Vector2 screen, Vector2 reference = {}, float match = 0.0f)
    {
        GameObject* object = GameObject::CreateWith<RectTransform>(name);
        auto* canvas = object->AddComponent<Canvas>();
        // Without a reference.x above 0 no scaler is added and match is ignored, so {0, 600}
        // counts as no reference.
        if (reference.x > 0.0f) {
            auto* scaler = object->AddComponent<CanvasScaler>();
            scaler->SetReferenceResolution(reference);
            scaler->SetMatchWidthOrHeight(match);
        }
        // Comes last, so that the scaler's settings are in place when the screen size is applied.
        canvas->ApplyLayout(screen);
        return canvas;
    }

    static RectTransform* MakeRect(const char* name, Transform& parent, Vector2 position, Vector2 size)
    {
        GameObject* object = GameObject::CreateWith<RectTransform>(name, &parent);
        auto* rect = static_cast<RectTransform*>(&object->GetTransform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    static Image* MakeImage(const char* name, Transform& parent, Vector2 position, Vector2 size,
        Color color = Color::White())
    {
        auto* image = MakeRect(name, parent, position, size)->GetGameObject().AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // The cast is unchecked: c must sit on an object created with a RectTransform, as the helpers
    // above create theirs.
    static RectTransform& RectOf(Component& c) { return static_cast<RectTransform&>(c.GetTransform()); }
};

} // namespace UiTestSupport
