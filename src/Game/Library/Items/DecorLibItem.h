#pragma once

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class LocationLibItem;

enum class DecorSize { Small = 0, Big = 1 };

// Which picture of a decor skin a preview asks for.
enum class DecorSpriteType { Preview = 0, Card = 1 };

// One furnishable object of a room, named by its path in the location scene.
class DecorLibItem : public Core::BaseLibItem {
public:
    struct DecorPhrase {
        std::int32_t npc = 0;
        std::string type; // "stage" or "var"
        std::vector<std::string> before;
    };
    struct SetupHideableBox {
        std::int32_t hideableBoxPath = 0; // a "hideBoxPath" item
        bool isVisible = false;
    };
    // One phrase text with its speaker.
    struct DecorPhraseVariant {
        std::int32_t npc = 0;
        std::string before;
    };

    std::string scenePath;
    std::vector<DecorPhrase> texts;
    DecorSize size = DecorSize::Small;
    std::int32_t scale = 0;
    std::int32_t posY = 0;
    std::vector<SetupHideableBox> setupHideableBoxes;
    std::int32_t roomId = 0;
    float zoom = 0.0f;

    std::string AssetPath() const { return "Assets/Artdes/" + scenePath; }
    // The location of the decor's room, looked up once; none when the room or
    // its location is unknown.
    LocationLibItem* Location() const;

    std::vector<DecorPhraseVariant> EnumerateVariantsOfType(const std::string& type) const;
    std::vector<DecorPhraseVariant> EnumerateStageVariants() const { return EnumerateVariantsOfType("stage"); }
    std::vector<DecorPhraseVariant> EnumerateVarVariants() const { return EnumerateVariantsOfType("var"); }

    // Loads the picture of one skin of this decor; onDone receives none when
    // the skin, its package or the picture is missing.
    void GetSpriteForPreview(const std::string& decorState, DecorSpriteType type,
                             const std::function<void(Core::IAssetFactory::SpritePtr)>& onDone,
                             bool notLoadingSpriteIsValid) const;
    // The picture name of a skin state inside the decor's package.
    std::string PreviewSpriteName(const std::string& decorState, DecorSpriteType type) const;

private:
    mutable std::optional<LocationLibItem*> _location;
};
QM_JSON_RECORD(DecorLibItem::DecorPhrase)
QM_JSON_RECORD(DecorLibItem::SetupHideableBox)
QM_JSON_RECORD(DecorLibItem)

} // namespace Norvellan::Game
