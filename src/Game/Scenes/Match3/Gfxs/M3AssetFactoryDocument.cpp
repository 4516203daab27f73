/*
 * Turns a JSON document into the factory's colour tables by laying it over the elements' code
 * defaults. Read fills an Assets value with the defaults, then goes down the document object by
 * object, and the helpers either overwrite a target with a well-formed value or leave it
 * untouched. Below the root, a missing key is silent and a value of the wrong shape is logged with
 * its dotted path; neither stops the reading of the rest.
 */
#include "Game/Scenes/Match3/Gfxs/M3AssetFactoryDocument.h"

#include "Core/Log.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace Norvellan::Game {

namespace {

void LogBadAssetFactoryEntry(const std::string& path)
{
    Engine::Log::Error("M3AssetFactory: \"" + path + "\" is no colour [r, g, b, a]; the default stays");
}

// A field of the object, when it is a colour; else the colour stays.
void ReadAssetFactoryColor(const nlohmann::json& object, const char* field, Engine::Color& color,
                           const std::string& path)
{
    const auto found = object.find(field);
    if (found == object.end())
        return;
    const nlohmann::json& value = *found;
    // Exactly four entries are needed: [1, 0, 0], with no alpha, is logged and ignored.
    if (!value.is_array() || value.size() != 4) {
        LogBadAssetFactoryEntry(path + "." + field);
        return;
    }
    // The channels gather here first, so an entry such as [1, 0, "x", 1] leaves the colour whole
    // and not half overwritten.
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number()) {
            LogBadAssetFactoryEntry(path + "." + field);
            return;
        }
        channels[i] = value[i].get<float>();
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
}

// The object under the key, when there is one; none for another kind.
const nlohmann::json* AssetFactoryObject(const nlohmann::json& parent, const char* key, const std::string& path)
{
    // Only the root document can fail this test, as the other parents come out of this function
    // already checked. A root of another kind gives plain defaults without a log.
    if (!parent.is_object())
        return nullptr;
    const auto found = parent.find(key);
    if (found == parent.end())
        return nullptr;
    if (!found->is_object()) {
        // Here the path ends in its own dot or is empty at the root, so "lollipop." and
        // "blowEffectColors" join directly. ReadAssetFactoryColor takes its path without the dot
        // and adds one.
        Engine::Log::Error("M3AssetFactory: \"" + path + key + "\" is no object; its defaults stay");
        return nullptr;
    }
    // Points into the parent, so it holds only as long as the document does.
    return &*found;
}

// Walks the known colour names and not the document's keys, so an unknown name in the document is
// passed over without a log. The calls spell out T because it cannot be deduced from a lambda
// passed as a std::function.
template <typename T>
void ReadAssetFactoryColorSet(const nlohmann::json& parent, const char* key, M3ColorItemSet<T>& set,
                              const std::function<void(const nlohmann::json&, T&, const std::string&)>& readItem,
                              const std::string& path)
{
    const nlohmann::json* colours = AssetFactoryObject(parent, key, path);
    if (!colours)
        return;
    for (const int colorId : M3ColorItemSet<T>::COLOR_IDS) {
        const std::string name(M3ColorItemSet<T>::NameOf(colorId));
        // For "blowEffectColors" and colour 1 the item's path is "lollipop.blowEffectColors.red",
        // and a bad field is logged as that plus ".minColor".
        if (const nlohmann::json* item = AssetFactoryObject(*colours, name.c_str(), path + key + "."))
            readItem(*item, set[colorId], path + key + "." + name);
    }
}

// Serves both the per-colour set and the single non-colorized entry, which share these three
// fields.
void ReadBlowEffectColors(const nlohmann::json& item, BlowEffectColors& colors, const std::string& path)
{
    ReadAssetFactoryColor(item, "minColor", colors.minColor, path);
    ReadAssetFactoryColor(item, "maxColor", colors.maxColor, path);
    ReadAssetFactoryColor(item, "addColor", colors.addColor, path);
}

} // namespace

M3AssetFactory::Assets M3AssetFactoryDocument::Read(const nlohmann::json& document)
{
    M3AssetFactory::Assets assets;
    // The defaults must go in before any reading, since the helpers write only what they find well
    // formed.
    assets.mechs.lollipop = LollipopMechGfx::DefaultAssets();
    assets.mechs.envelope = EnvelopeMechGfx::DefaultAssets();
    if (const nlohmann::json* lollipop = AssetFactoryObject(document, "lollipop", "")) {
        LollipopMechAssets& target = assets.mechs.lollipop;
        ReadAssetFactoryColorSet<ColorizationExtraEffectColors>(
            *lollipop, "colorizationExtraEffectColors", target.colorizationExtraEffectColors,
            [](const nlohmann::json& item, ColorizationExtraEffectColors& colors, const std::string& path) {
                ReadAssetFactoryColor(item, "minColor", colors.minColor, path);
                ReadAssetFactoryColor(item, "maxColor", colors.maxColor, path);
            },
            "lollipop.");
        ReadAssetFactoryColorSet<BlowEffectColors>(*lollipop, "blowEffectColors", target.blowEffectColors,
                                                   &ReadBlowEffectColors, "lollipop.");
        if (const nlohmann::json* plain = AssetFactoryObject(*lollipop, "nonColorizedBlowEffectColors", "lollipop."))
            ReadBlowEffectColors(*plain, target.nonColorizedBlowEffectColors, "lollipop.nonColorizedBlowEffectColors");
    }
    if (const nlohmann::json* envelope = AssetFactoryObject(document, "envelope", ""))
        ReadAssetFactoryColorSet<InBoxEnvelopeTearUpFxColors>(
            *envelope, "inBoxEnvelopeTearUpFxColors", assets.mechs.envelope.inBoxEnvelopeTearUpFxColors,
            [](const nlohmann::json& item, InBoxEnvelopeTearUpFxColors& colors, const std::string& path) {
                ReadAssetFactoryColor(item, "psColor1", colors.psColor1, path);
                ReadAssetFactoryColor(item, "psColor2", colors.psColor2, path);
                ReadAssetFactoryColor(item, "glowColor", colors.glowColor, path);
            },
            "envelope.");
    return assets;
}

} // namespace Norvellan::Game
