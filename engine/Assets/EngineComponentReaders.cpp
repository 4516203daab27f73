/*
 * Turns component JSON into live engine components. RegisterAll and RegisterInput hand Assets one
 * callback per component name; a callback adds its component to the object it is given, then sets
 * it up from the JSON. Fields left out fall back to a default written here or to what the fresh
 * component already holds, while a field of the wrong JSON type makes nlohmann throw. Sprites,
 * controllers and timelines are looked up by name in Assets; when a lookup yields null, the name
 * is logged and reading goes on.
 */
#include "Assets/EngineComponentReaders.h"

#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "Animation/PlayableDirector.h"
#include "Animation/TimelinePlayer.h"
#include "Assets/Assets.h"
#include "Core/Log.h"
#include "Input/GestureInput.h"
#include "Physics/BoxCollider2D.h"
#include "Render/LineRenderer.h"
#include "Render/SortingGroup.h"
#include "Render/SpriteRenderer.h"
#include "Render/TextRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/NavMeshAgent.h"
#include "Scene/SceneCamera.h"
#include "Ui/PhysicsRaycaster2D.h"
#include "Json/CheckedValue.h"
#include "Json/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {

using nlohmann::json;

namespace {

// Accepts either [min, max] or one number. A pair fills the bounds in the order written, a lone
// number sets both: [1, 3] gives 1 to 3, and 2 gives a fixed 2 to 2. Without the key, min and max
// keep what the caller had in them. An array of fewer than two elements throws from at().
void ReadRange(const json& j, const char* key, float& min, float& max)
{
    if (const auto it = j.find(key); it != j.end()) {
        if (it->is_array()) {
            min = it->at(0).get<float>();
            max = it->at(1).get<float>();
        } else {
            min = max = it->get<float>();
        }
    }
}

// Shared by the sprite, text, line and particle readers. Colour and rendering layer are touched
// only when the JSON names them, whereas sorting layer and order are always set, to the default
// layer and 0 when left out.
void ReadRenderer(Renderer& renderer, const json& j)
{
    if (const auto c = j.find("color"); c != j.end())
        renderer.SetColor(EngineComponentReaders::ReadColor(*c));
    renderer.SetSortingLayerName(j.value("sortingLayer", std::string(Renderer::DEFAULT_SORTING_LAYER)));
    renderer.SetSortingOrder(Json::WholeNumberOr(j, "order", 0));
    // A renderer's layer is its object's: only one it names replaces the node's own.
    if (j.contains("renderingLayer"))
        renderer.SetRenderingLayer(Json::WholeNumber<int>(j.at("renderingLayer"), "renderingLayer"));
}

} // namespace

Color EngineComponentReaders::ReadColor(const json& value)
{
    // Only the alpha may be left out, and it then becomes 1: [1, 0, 0] is opaque red. Other shapes
    // throw, so callers with an optional colour look for the key before calling.
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        throw Json::JsonException("a colour is [r, g, b] or [r, g, b, a]");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
        value.size() == 4 ? value[3].get<float>() : 1.0f};
}

std::shared_ptr<const Sprite> EngineComponentReaders::ReadSprite(const json& j, Assets& assets, GameObject& object)
{
    const std::string name = j.value("sprite", "");
    // Naming no sprite is allowed and stays silent; only a name that finds nothing is logged.
    if (name.empty())
        return nullptr;
    auto sprite = assets.GetSprite(name, true);
    // The exception is built just for its message and is not thrown, so the object still loads,
    // with a null sprite.
    if (!sprite)
        Log::Error("'" + object.Name() + "': " + AssetNotFoundException(name).what());
    return sprite;
}

void EngineComponentReaders::RegisterInput(Assets& assets, Input& input)
{
    // The callback holds on to input by reference. RegisterAll has no Input to give, which is why
    // this component is registered apart from the others.
    assets.RegisterComponent("GestureInput", [&input](GameObject& object, const json& j, Assets&) {
        object.AddComponent<GestureInput>(input)->SetEnabled(j.value("enabled", true));
    });
}

// The strings given to RegisterComponent are the component names the JSON has to use, and they can
// differ from the class: "Camera" adds a SceneCamera. The callbacks capture nothing from this
// call; they work with the Assets passed to them when they run.
void EngineComponentReaders::RegisterAll(Assets& assets)
{
    assets.RegisterComponent("SpriteRenderer", [](GameObject& object, const json& j, Assets& a) {
        auto* renderer = object.AddComponent<SpriteRenderer>();
        ReadRenderer(*renderer, j);
        renderer->SetSprite(ReadSprite(j, a, object));
        renderer->SetFlipX(j.value("flipX", false));
        renderer->SetFlipY(j.value("flipY", false));
    });
    assets.RegisterComponent("SortingGroup", [](GameObject& object, const json& j, Assets&) {
        auto* group = object.AddComponent<SortingGroup>();
        // Same fields and defaults as in ReadRenderer, read here separately because that helper
        // takes a Renderer.
        group->SetSortingLayerName(j.value("sortingLayer", std::string(Renderer::DEFAULT_SORTING_LAYER)));
        group->SetSortingOrder(Json::WholeNumberOr(j, "order", 0));
    });
    assets.RegisterComponent("TextRenderer", [](GameObject& object, const json& j, Assets&) {
        auto* text = object.AddComponent<TextRenderer>();
        ReadRenderer(*text, j);
        text->SetText(j.value("text", ""));
        // The fallback is the component's own current value, so the default size is kept in
        // TextRenderer and not repeated here.
        text->SetCharacterSize(j.value("characterSize", text->CharacterSize()));
        const std::string align = j.value("alignment", "center");
        // Anything but "left" or "right" ends up centred, a misspelt value included, without a log
        // entry.
        text->SetAlignment(align == "left" ? ETextAlignment::Left
                                           : (align == "right" ? ETextAlignment::Right : ETextAlignment::Center));
    });
    assets.RegisterComponent("LineRenderer", [](GameObject& object, const json& j, Assets&) {
        auto* line = object.AddComponent<LineRenderer>();
        ReadRenderer(*line, j);
        std::vector<Vector3> positions;
        // A point may leave out z: [1, 2] becomes (1, 2, 0). Fewer than two numbers throws.
        for (const json& p : j.value("positions", json::array()))
            positions.push_back({p.at(0).get<float>(), p.at(1).get<float>(), p.size() > 2 ? p.at(2).get<float>() : 0.0f});
        line->SetPositions(std::move(positions));
        line->SetWidth(j.value("width", line->Width()));
        // Positions count as local to the object unless the JSON asks for world space.
        line->SetUseWorldSpace(j.value("worldSpace", false));
        line->SetLoop(j.value("loop", false));
    });
    assets.RegisterComponent("Camera", [](GameObject& object, const json& j, Assets&) {
        auto* camera = object.AddComponent<SceneCamera>();
        camera->SetOrthographicSize(j.value("size", camera->OrthographicSize()));
        if (const auto c = j.find("background"); c != j.end())
            camera->SetBackgroundColor(ReadColor(*c));
        // The viewport is all or nothing: with the key present, four numbers are needed or at()
        // throws.
        if (const auto v = j.find("viewport"); v != j.end())
            camera->SetViewportRect({v->at(0).get<float>(), v->at(1).get<float>(), v->at(2).get<float>(),
                v->at(3).get<float>()});
        camera->SetDepth(j.value("depth", 0.0f));
        camera->SetTargetTexture(j.value("target", ""));
        // All 32 bits set, so a camera that names no mask leaves no layer out.
        camera->SetCullingMask(j.value("cullingMask", 0xFFFFFFFFu));
        // Only the exact word "nothing" turns clearing off; other words mean a solid colour.
        camera->SetClearFlags(j.value("clear", "color") == "nothing" ? SceneCamera::EClearFlags::Nothing
                                                                      : SceneCamera::EClearFlags::SolidColor);
    });
    assets.RegisterComponent("Animator", [](GameObject& object, const json& j, Assets& a) {
        auto* animator = object.AddComponent<Animator>();
        // The resolver keeps a reference to the Assets and looks sprites up when it is called,
        // possibly long after this reader has returned, so the Assets must outlive the animator.
        animator->SetSpriteResolver([&a](const std::string& name) { return a.GetSprite(name, true); });
        const std::string controller = j.value("controller", "");
        if (!controller.empty()) {
            auto found = a.GetAnimatorController(controller, true);
            if (!found)
                Log::Error("'" + object.Name() + "': " + AssetNotFoundException(controller).what());
            // After a failed lookup this passes null on, while an empty name skips the call
            // altogether.
            animator->SetController(std::move(found));
        }
        animator->SetSpeed(j.value("speed", 1.0f));
        animator->SetEnabled(j.value("enabled", true));
    });
    assets.RegisterComponent("TimelinePlayer", [](GameObject& object, const json& j, Assets& a) {
        auto* player = object.AddComponent<TimelinePlayer>();
        const std::string timeline = j.value("timeline", "");
        // With no timeline named there is nothing to play, so "playOnAwake" is not even read.
        if (timeline.empty())
            return;
        auto found = a.GetTimeline(timeline, true);
        if (!found)
            Log::Error("'" + object.Name() + "': " + AssetNotFoundException(timeline).what());
        player->SetTimeline(std::move(found));
        // Playback is started here by the reader itself, after SetTimeline, so that Play has its
        // timeline. The default is false, unlike PlayableDirector's true.
        if (j.value("playOnAwake", false))
            player->Play();
    });
    assets.RegisterComponent("PlayableDirector", [](GameObject& object, const json& j, Assets& a) {
        auto* director = object.AddComponent<PlayableDirector>();
        // Play on awake and the wrap mode are set before the early return below, so they hold for
        // a director that names no timeline too.
        director->SetPlayOnAwake(j.value("playOnAwake", true));
        const std::string wrap = j.value("wrap", "hold");
        director->SetExtrapolationMode(wrap == "loop" ? EDirectorWrapMode::Loop
                : wrap == "none"                      ? EDirectorWrapMode::None
                                                      : EDirectorWrapMode::Hold);
        // The choice above has already fallen back to Hold; this only reports it. "bounce", for
        // instance, is logged and holds.
        if (wrap != "loop" && wrap != "none" && wrap != "hold")
            Log::Error("'" + object.Name() + "': unknown wrap mode '" + wrap + "'; holding");
        const std::string timeline = j.value("timeline", "");
        if (timeline.empty())
            return;
        auto found = a.GetTimelineAsset(timeline, true);
        if (!found)
            Log::Error("'" + object.Name() + "': " + AssetNotFoundException(timeline).what());
        director->SetPlayableAsset(std::move(found));
    });
    assets.RegisterComponent("BoxCollider2D", [](GameObject& object, const json& j, Assets&) {
        auto* collider = object.AddComponent<BoxCollider2D>();
        // Size and offset are separate options: a missing one leaves the collider's own value, a
        // present one needs two numbers.
        if (const auto size = j.find("size"); size != j.end())
            collider->SetSize({size->at(0).get<float>(), size->at(1).get<float>()});
        if (const auto offset = j.find("offset"); offset != j.end())
            collider->SetOffset({offset->at(0).get<float>(), offset->at(1).get<float>()});
        collider->SetIsTrigger(j.value("isTrigger", false));
        collider->SetEnabled(j.value("enabled", true));
    });
    assets.RegisterComponent("PhysicsRaycaster2D", [](GameObject& object, const json& j, Assets&) {
        auto* raycaster = object.AddComponent<PhysicsRaycaster2D>();
        // -1 has all bits set, so the default mask shuts out no layer.
        raycaster->SetEventMask(j.value("eventMask", -1));
        raycaster->SetEnabled(j.value("enabled", true));
    });
    assets.RegisterComponent("NavMeshAgent", [](GameObject& object, const json& j, Assets&) {
        object.AddComponent<NavMeshAgent>()->SetEnabled(j.value("enabled", true));
    });
    assets.RegisterComponent("ParticleSystem", [](GameObject& object, const json& j, Assets& a) {
        auto* ps = object.AddComponent<ParticleSystem>();
        ReadRenderer(*ps, j);
        ps->SetSprite(ReadSprite(j, a, object));
        // A reference into the component, so the assignments below change its settings in place.
        // Passing the present value as the fallback keeps ParticleSettings the one home of the
        // defaults.
        ParticleSettings& s = ps->Settings();
        s.duration = j.value("duration", s.duration);
        s.loop = j.value("loop", s.loop);
        s.playOnAwake = j.value("playOnAwake", s.playOnAwake);
        s.rateOverTime = j.value("rate", s.rateOverTime);
        // Bursts are added to those already in the settings. Both fields are required in an entry;
        // at() throws when one is missing.
        for (const json& b : j.value("bursts", json::array()))
            s.bursts.push_back({b.at("time").get<float>(), Json::WholeNumber<int>(b.at("count"), "count")});
        // These three take a range or a single number; "lifetime": 2 gives each particle the same
        // bounds, 2 to 2.
        ReadRange(j, "lifetime", s.lifetimeMin, s.lifetimeMax);
        ReadRange(j, "speed", s.speedMin, s.speedMax);
        ReadRange(j, "size", s.sizeMin, s.sizeMax);
        // The two colours are independent: naming just one leaves the other at its default.
        if (const auto c = j.find("colorMin"); c != j.end())
            s.colorMin = ReadColor(*c);
        if (const auto c = j.find("colorMax"); c != j.end())
            s.colorMax = ReadColor(*c);
        // "colorOverLifetime": {"colorKeys": [[r, g, b, time], ...], "alphaKeys": [[alpha, time], ...]}.
        if (const auto g = j.find("colorOverLifetime"); g != j.end()) {
            // The presence of the key switches the gradient on, even if both key lists turn out
            // empty.
            s.colorOverLifetimeEnabled = true;
            // The fourth number is the time, not an alpha: [1, 0, 0, 0.5] is red at 0.5. Alpha is
            // fixed at 1 here because it has its own keys, with their own times.
            for (const json& key : g->value("colorKeys", json::array()))
                s.colorOverLifetime.colorKeys.push_back(
                    {Color{key.at(0).get<float>(), key.at(1).get<float>(), key.at(2).get<float>(), 1.0f},
                     key.at(3).get<float>()});
            for (const json& key : g->value("alphaKeys", json::array()))
                s.colorOverLifetime.alphaKeys.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
        }
        s.gravity = j.value("gravity", s.gravity);
        // The default passed in is the current setting, so leaving out the seed or the particle
        // limit changes nothing.
        s.seed = Json::WholeNumberOr(j, "seed", s.seed);
        s.maxParticles = Json::WholeNumberOr(j, "maxParticles", s.maxParticles);
        // "textureSheet": the sprite names of its frames, in order.
        for (const json& frame : j.value("textureSheet", json::array()))
            ps->TextureSheetAnimation().AddSprite(ReadSprite({{"sprite", frame}}, a, object));
        // Its Awake ran before the settings were read.
        if (s.playOnAwake && object.ActiveInHierarchy())
            ps->Play(false);
    });
}

} // namespace Engine
