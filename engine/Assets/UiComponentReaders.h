#pragma once

namespace Engine {

class Assets;

// How prefabs spell the UI components; a node with "rect" gets a
// RectTransform (see Assets). Fields are optional:
//   graphics: "color" [r, g, b, a], "raycastTarget"
//   Canvas: "overrideSorting", "sortingLayer", "order"
//   CanvasScaler: "referenceResolution" [w, h], "match"
//   CanvasGroup: "alpha", "interactable", "blocksRaycasts"
//   Image: "sprite" (name), "sliced", "envelope" (a simple one cut to its rectangle's shape)
//   Text: "text", "fontSize", "alignment" ("upperLeft" ... "lowerRight"), "wrap", "richText"
//   Button, Toggle ("isOn"), InputField ("characterLimit"): "interactable"; the graphic on the
//     same object is the target graphic (an input field's text and placeholder are set in code)
//   ScrollRect: "content" (child path), "horizontal", "vertical", "inertia", "elasticity", "decelerationRate"
class UiComponentReaders {
public:
    static void RegisterAll(Assets& assets);
};

} // namespace Engine
