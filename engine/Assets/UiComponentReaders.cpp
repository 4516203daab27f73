/*
 * Translates the JSON fields of prefab nodes into UI components. RegisterAll hands Assets one
 * callback per type name; a callback adds its component to the object it is given and, where the
 * type has fields, passes them to the component's setters. Graphics and selectables share the two
 * helpers that read their common fields. The callbacks capture nothing, so what they work on comes
 * in as arguments.
 */
#include "Assets/UiComponentReaders.h"

#include "Assets/Assets.h"
#include "Assets/EngineComponentReaders.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/CanvasScaler.h"
#include "Ui/Image.h"
#include "Ui/InputField.h"
#include "Ui/RectMask2D.h"
#include "Ui/ScrollRect.h"
#include "Ui/Text.h"
#include "Ui/Toggle.h"
#include "Json/CheckedValue.h"
#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace Engine {

namespace {
using json = nlohmann::json;

// Image and Text share this. Neither key is required: without "color" the setter isn't called, and
// without "raycastTarget" the graphic's present value is written back, so the component's own
// defaults stand.
void ReadGraphic(Graphic& graphic, const json& j)
{
    if (const auto c = j.find("color"); c != j.end())
        graphic.SetColor(EngineComponentReaders::ReadColor(*c));
    graphic.SetRaycastTarget(j.value("raycastTarget", graphic.RaycastTarget()));
}

// The target graphic is looked up at the moment the callback runs, so an Image or Text meant as
// the target has to be on the object before the Button, Toggle or InputField is read.
void ReadSelectable(Selectable& selectable, GameObject& object, const json& j)
{
    selectable.SetInteractable(j.value("interactable", true));
    selectable.SetTargetGraphic(object.GetComponent<Graphic>());
}

// The position in NAMES is cast straight to ETextAnchor, so both must keep the same order, row by
// row from the top: "middleCenter" is found at index 4 and becomes value 4. The comparison is
// exact, and an unknown name throws instead of falling back to a default.
ETextAnchor ReadAnchor(const std::string& name)
{
    static constexpr std::array<std::string_view, 9> NAMES = {"upperLeft", "upperCenter", "upperRight",
        "middleLeft", "middleCenter", "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name)
            return static_cast<ETextAnchor>(i);
    throw Json::JsonException("unknown alignment \"" + name + "\"");
}

} // namespace

void UiComponentReaders::RegisterAll(Assets& assets)
{
    assets.RegisterComponent("Canvas", [](GameObject& object, const json& j, Assets&) {
        auto* canvas = object.AddComponent<Canvas>();
        canvas->SetOverrideSorting(j.value("overrideSorting", false));
        canvas->SetSortingLayerName(j.value("sortingLayer", std::string("Default")));
        canvas->SetSortingOrder(Json::WholeNumberOr(j, "order", 0));
    });
    assets.RegisterComponent("CanvasScaler", [](GameObject& object, const json& j, Assets&) {
        auto* scaler = object.AddComponent<CanvasScaler>();
        // at() throws when the index is past the end, so a one-element array is an error and not a
        // resolution with a missing height.
        if (const auto r = j.find("referenceResolution"); r != j.end())
            scaler->SetReferenceResolution({r->at(0).get<float>(), r->at(1).get<float>()});
        scaler->SetMatchWidthOrHeight(j.value("match", 0.0f));
    });
    assets.RegisterComponent("CanvasGroup", [](GameObject& object, const json& j, Assets&) {
        auto* group = object.AddComponent<CanvasGroup>();
        group->SetAlpha(j.value("alpha", 1.0f));
        group->SetInteractable(j.value("interactable", true));
        group->SetBlocksRaycasts(j.value("blocksRaycasts", true));
    });
    assets.RegisterComponent("Image", [](GameObject& object, const json& j, Assets& a) {
        auto* image = object.AddComponent<Image>();
        ReadGraphic(*image, j);
        image->SetSprite(EngineComponentReaders::ReadSprite(j, a, object));
        image->SetType(j.value("sliced", false) ? Image::EType::Sliced : Image::EType::Simple);
        image->SetEnvelope(j.value("envelope", false));
    });
    assets.RegisterComponent("Text", [](GameObject& object, const json& j, Assets&) {
        auto* text = object.AddComponent<Text>();
        ReadGraphic(*text, j);
        text->SetText(j.value("text", ""));
        // The fallback is the size the new component already has, so the default font size is kept
        // in Text alone.
        text->SetFontSize(Json::WholeNumberOr(j, "fontSize", text->FontSize()));
        if (const auto a = j.find("alignment"); a != j.end())
            text->SetAlignment(ReadAnchor(a->get<std::string>()));
        text->SetWrap(j.value("wrap", true));
        text->SetRichText(j.value("richText", true));
        text->SetMinFontSize(Json::WholeNumberOr(j, "minFontSize", 0));
    });
    assets.RegisterComponent("Button", [](GameObject& object, const json& j, Assets&) {
        ReadSelectable(*object.AddComponent<Button>(), object, j);
    });
    assets.RegisterComponent("Toggle", [](GameObject& object, const json& j, Assets&) {
        auto* toggle = object.AddComponent<Toggle>();
        ReadSelectable(*toggle, object, j);
        toggle->SetIsOnWithoutNotify(j.value("isOn", false));
    });
    assets.RegisterComponent("InputField", [](GameObject& object, const json& j, Assets&) {
        auto* field = object.AddComponent<InputField>();
        ReadSelectable(*field, object, j);
        field->SetCharacterLimit(Json::WholeNumberOr(j, "characterLimit", 0));
    });
    assets.RegisterComponent("RectMask2D",
                             [](GameObject& object, const json&, Assets&) { object.AddComponent<RectMask2D>(); });
    assets.RegisterComponent("ScrollRect", [](GameObject& object, const json& j, Assets&) {
        auto* scroll = object.AddComponent<ScrollRect>();
        scroll->SetContentPath(j.value("content", ""));
        scroll->SetHorizontal(j.value("horizontal", true));
        scroll->SetVertical(j.value("vertical", true));
        scroll->SetInertia(j.value("inertia", true));
        // These two fall back on the component's own values, while the switches above have their
        // defaults written here.
        scroll->SetElasticity(j.value("elasticity", scroll->Elasticity()));
        scroll->SetDecelerationRate(j.value("decelerationRate", scroll->DecelerationRate()));
    });
}

} // namespace Engine
