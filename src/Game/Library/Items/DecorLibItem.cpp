/*
 * Resolves a decor's location, picks its phrases by type and loads the pictures of its skins. For
 * a picture, the decor id and skin state select a content package, the package gives an asset
 * factory, and the factory is asked for the name PreviewSpriteName() builds. Failures before that
 * request reach onDone at once with null; later results arrive through the factory's callback.
 */
#include "Game/Library/Items/DecorLibItem.h"

#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Game/Library/Catalogues/RoomLibrary.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DecorLibItem::DecorPhrase, npc, type, before)
QM_JSON_RECORD_FIELDS(DecorLibItem::SetupHideableBox, hideableBoxPath, isVisible)
QM_JSON_RECORD_FIELDS(DecorLibItem, id, title, scenePath, texts, size, scale, posY, setupHideableBoxes, roomId, zoom)

LocationLibItem* DecorLibItem::Location() const
{
    // An empty optional means not looked up yet, while a stored null means looked up and not
    // found, so a failed lookup is not repeated either.
    if (!_location) {
        RoomLibrary* rooms = RoomLibrary::Instance();
        const RoomLibItem* room = rooms ? rooms->GetItem(roomId) : nullptr;
        if (!room) {
            _location = nullptr;
        } else {
            // A room without a location is logged, yet the lookup below still runs with id 0.
            if (room->location == 0)
                Core::Debug::LogErrorFormat("Not assigned location for room id = {0}", room->id);
            LocationLibrary* locations = LocationLibrary::Instance();
            _location = locations ? locations->GetItem(room->location) : nullptr;
        }
    }
    return *_location;
}

std::vector<DecorLibItem::DecorPhraseVariant> DecorLibItem::EnumerateVariantsOfType(const std::string& type) const
{
    // Flattens the matching phrases in document order: npc 4 with the texts "a" and "b" gives {4,
    // "a"} and {4, "b"}. A phrase with no texts adds nothing.
    std::vector<DecorPhraseVariant> result;
    for (const DecorPhrase& phrase : texts)
        if (phrase.type == type)
            for (const std::string& before : phrase.before)
                result.push_back({phrase.npc, before});
    return result;
}

std::string DecorLibItem::PreviewSpriteName(const std::string& decorState, DecorSpriteType type) const
{
    // With scenePath "Hall/Sofa" and state "2", a card gives "Assets/Artdes/Hall/Sofa/2_card.png".
    std::string name = AssetPath() + "/" + decorState;
    if (type == DecorSpriteType::Preview)
        name += "_preview.png";
    else if (type == DecorSpriteType::Card)
        name += "_card.png";
    return name;
}

void DecorLibItem::GetSpriteForPreview(const std::string& decorState, DecorSpriteType type,
                                       const std::function<void(Core::IAssetFactory::SpritePtr)>& onDone,
                                       bool notLoadingSpriteIsValid) const
{
    const Core::BundleLibItem* package = DecorSkinLibrary::FindBundleById(id, decorState);
    if (!package) {
        Core::Debug::LogError("No bundle found for object with systemId: " + decorState);
        // The caller still hears back, so a waiting view is not left hanging.
        onDone(nullptr);
        return;
    }
    Core::AssetsController* assets = Core::AssetsController::Instance();
    std::shared_ptr<Core::IAssetFactory> factory = assets ? assets->GetAssetFactory(package, false) : nullptr;
    if (!factory) {
        onDone(nullptr);
        return;
    }
    // The id is copied to a local so that the callback captures no pointer to this item and can
    // run after the call has returned.
    const std::int32_t decorId = id;
    factory->GetSpriteAsync(
        PreviewSpriteName(decorState, type),
        [decorId, decorState, onDone, notLoadingSpriteIsValid](Core::IAssetFactory::SpritePtr sprite) {
            // The flag changes only the log level; a null sprite is passed on to onDone in both
            // cases.
            if (!sprite) {
                if (notLoadingSpriteIsValid)
                    Core::Debug::LogWarningFormat(
                        "Sprite for decor with decorLibItemId {0} and systemId {1} -  is loading", decorId, decorState);
                else
                    Core::Debug::LogErrorFormat("No sprite for decor with decorLibItemId {0} and systemId {1}", decorId,
                                                decorState);
            }
            onDone(sprite);
        },
        true);
}

} // namespace Norvellan::Game
