/*
 * Builds the sprites, pools and trail colours of the book mechanic and hands out ready-dressed
 * instances to the views. PerformInit must run before the other methods, because Populate and the
 * getters use the pools without a null check. A getter takes an instance from its pool under the
 * caller's transform, then sets the sprite or tint for the requested colour, since an instance may
 * last have served another colour. Colours are numbered ids; bookcases are chosen by height and
 * width in cells.
 */
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Core/CompositeFormat.h"
#include "Engines/Match3/Models/Mechs/Book/BookMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Render/SortingGroup.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// A bookcase sorts as one object at the tiles' order; its inner books sort
// within it.
constexpr int BOOKCASE_SORTING_ORDER = 3;

// Passed as the init callback of the three bookcase pools, so a clone has its sorting group before
// a view uses it. The group keeps the orders that BookcaseView gives the inner books local to
// their own bookcase.
void BookcaseCloneInit(Engine::GameObject& clone)
{
    clone.AddComponent<Engine::SortingGroup>()->SetSortingOrder(BOOKCASE_SORTING_ORDER);
}

// An inner book carries its sprite on the first child of its display, unlike an element, whose
// renderer sits on the display itself. Null when there is no display, no child or no renderer.
Engine::SpriteRenderer* BookFirstChildRenderer(Engine::Transform* display)
{
    return display && display->ChildCount() > 0
               ? display->GetChild(0)->GetGameObject().GetComponent<Engine::SpriteRenderer>()
               : nullptr;
}
} // namespace

// Only builds the error; the caller throws it. BookcaseView::GridFor uses it too, so a missing
// grid and missing art report the same text.
std::invalid_argument BookMechGfx::InvalidBookcaseSize(int height, int width)
{
    return std::invalid_argument(Engine::CompositeFormat("invalid bookcase size: h={0}, w={1}", {height, width}));
}

void BookMechGfx::PerformInit()
{
    // Each pair is the lower and upper tint of a trail's particles, read by GetTrail. Ids outside
    // 1 to 6 make TrailColors throw.
    _trailColorSetsByColorId = {
        {1, {{0.98f, 0.239f, 0.133f, 1.0f}, {1.0f, 0.965f, 0.157f, 1.0f}}},
        {2, {{1.0f, 0.655f, 0.239f, 1.0f}, {1.0f, 0.965f, 0.157f, 1.0f}}},
        {3, {{1.0f, 0.953f, 0.118f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}},
        {4, {{0.122f, 0.867f, 0.055f, 1.0f}, {1.0f, 0.965f, 0.157f, 1.0f}}},
        {5, {{0.118f, 0.561f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}},
        {6, {{0.678f, 0.118f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}},
    };
    _bookSprites = GetColorSprites("book-");
    _innerBookSprites = GetColorSprites("book-inner-");
    _elementPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Book_Element"), nullptr);
    _innerBookPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Book_InnerBook"), nullptr);
    _bookcase2X2Pool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Book_Bookcase_2x2"), &BookcaseCloneInit);
    _bookcase2X3Pool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Book_Bookcase_2x3"), &BookcaseCloneInit);
    _bookcase3X2Pool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Book_Bookcase_3x2"), &BookcaseCloneInit);
    // This pool is given a fixed play time, INNER_BOOK_FX_DURATION, where the animator pools above
    // take none.
    _innerBookFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Book_InnerBookFx"),
                                                                        INNER_BOOK_FX_DURATION, nullptr);
    _trailPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Book_Trail"), nullptr);
}

// Fills the pools to the needs of the round; a level without the book mechanic leaves them as they
// are.
void BookMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::BookMech>();
    if (!mech)
        return;
    // The margin covers elements beyond the books counted now: 12 books give 12 + 5 = 17 elements.
    _elementPool->Populate(static_cast<int>(mech->Books().size()) + ELEMENT_POOL_MARGIN);
    int slots = 0;
    // Counts every slot, filled or not, since an empty one may receive a book later. Bookcases
    // with 6 and 9 slots ask for 15 inner books.
    for (const Match3::Bookcase* bookcase : mech->Bookcases())
        slots += static_cast<int>(bookcase->Slots.size());
    _innerBookPool->Populate(slots);
    _innerBookFxPool->Populate(INNER_BOOK_FX_POOL_SIZE);
    _trailPool->Populate(TRAIL_POOL_SIZE);
}

void BookMechGfx::SetElementColor(M3GfxImage& element, int colorId) const
{
    if (auto* renderer = element.Display()->GetGameObject().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(_bookSprites[colorId]);
}

M3GfxImage* BookMechGfx::GetElement(int colorId, Engine::Transform* parentTransform)
{
    // An unknown colour throws before an element leaves the pool.
    (void)_bookSprites[colorId];
    M3GfxImage* element = _elementPool->GetInstance(parentTransform);
    SetElementColor(*element, colorId);
    return element;
}

M3GfxAnimation* BookMechGfx::GetInnerBook(int colorId, Engine::Transform* parentTransform)
{
    // Looked up before the pool is touched, in the same order as in GetElement.
    const std::shared_ptr<const Engine::Sprite>& sprite = _innerBookSprites[colorId];
    M3GfxAnimation* book = _innerBookPool->GetInstance(parentTransform);
    if (Engine::SpriteRenderer* renderer = BookFirstChildRenderer(book->Display()))
        renderer->SetSprite(sprite);
    return book;
}

M3GfxAnimation* BookMechGfx::GetBookcase(int height, int width, Engine::Transform* parentTransform)
{
    // The templates are named width x height.
    if (height == 2 && width == 2)
        return _bookcase2X2Pool->GetInstance(parentTransform);
    // Height comes first in the arguments but second in the pool names: height 2 and width 3 take
    // the 3x2 art.
    if (height == 2 && width == 3)
        return _bookcase3X2Pool->GetInstance(parentTransform);
    if (height == 3 && width == 2)
        return _bookcase2X3Pool->GetInstance(parentTransform);
    throw InvalidBookcaseSize(height, width);
}

const std::pair<Engine::Color, Engine::Color>& BookMechGfx::TrailColors(int colorId) const
{
    // A plain find keeps the method const and never adds an entry for an unknown id; the returned
    // reference points into the map.
    const auto it = _trailColorSetsByColorId.find(colorId);
    if (it == _trailColorSetsByColorId.end())
        throw std::out_of_range(Engine::CompositeFormat("unknown colorId: {0}", {colorId}));
    return it->second;
}

M3GfxImage* BookMechGfx::GetTrail(int colorId, Engine::Transform* parentTransform)
{
    // Fetched first, so an unknown colour throws while the trail is still in its pool.
    const std::pair<Engine::Color, Engine::Color>& colors = TrailColors(colorId);
    M3GfxImage* trail = _trailPool->GetInstance(parentTransform);
    // No trail renderer in the engine: the trail is a world-space emitter
    // whose particles stay behind the book, tinted across the colour pair.
    if (auto* particles = trail->Display()->GetGameObject().GetComponent<Engine::ParticleSystem>()) {
        // A reused emitter may still hold particles of its previous flight, which would show up in
        // the old colours.
        particles->Clear();
        particles->Settings().colorMin = colors.first;
        particles->Settings().colorMax = colors.second;
    }
    return trail;
}

Engine::GameObject* BookMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                           Engine::Transform* parentTransform)
{
    // Tiles of other mechanics get null. For a book tile, SubId serves as the colour id.
    if (tileVariant.ParentMechId != Match3::MechId::BOOK)
        return nullptr;
    return CreateTileImage(_bookSprites[tileVariant.SubId], parentTransform);
}

} // namespace Norvellan::Game
