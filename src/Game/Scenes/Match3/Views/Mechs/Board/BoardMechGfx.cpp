/*
 * Builds the pools the board's pieces come from and dresses new clones with sprites of the skin
 * chosen at init. PerformInit has to run first: it loads the sprite sets, fixes the skin index and
 * creates the pools that Populate and the getters dereference. The init actions look the skin
 * index up when they run, not when they are made.
 */
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"

#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {
const ControlLibraryClient& Control()
{
    // Static because the function returns a reference, which has to stay valid after the call when
    // there is no scene.
    static const ControlLibraryClient defaults;
    const Match3Scene* scene = Match3Scene::Instance();
    return scene ? scene->Control() : defaults;
}
} // namespace

M3GfxCloneInitAction BoardMechGfx::ApplySkin(int skinMapIndex) const
{
    return [this, skinMapIndex](Engine::GameObject& clone) {
        // For border code 5 the entry is {true, 5}: the straight edge sprite goes on the clone's
        // first child, not on the clone itself.
        const SkinMapEntry& entry = OBJ_SKIN_MAP[static_cast<std::size_t>(skinMapIndex)];
        if (entry.useFirstChild && clone.ChildCount() == 0)
            throw std::logic_error("'" + clone.Name() + "' has no child for its sprite");
        Engine::GameObject* target = entry.useFirstChild ? clone.GetChildAt(0) : &clone;
        auto* renderer = target->GetComponent<Engine::SpriteRenderer>();
        if (!renderer)
            throw std::logic_error("'" + target->Name() + "' has no sprite renderer");
        renderer->SetSprite(SkinSprites(_currentSkinIndex).at(static_cast<std::size_t>(entry.spriteIndex)));
    };
}

void BoardMechGfx::PerformInit()
{
    // The sprite names count skins from 1 and the sets from 0, so "board-skin1-" ends up in set 0.
    for (int skin = 1; skin <= SKIN_COUNT; ++skin)
        _skinSpriteSets.push_back(
            GetSprites("board-skin" + std::to_string(skin) + "-", 0, SKIN_SPRITE_COUNT - 1, false));
    // A variation of 1 gives index 0, and 7 gives 2, so the index always fits the loaded sets.
    _currentSkinIndex = std::clamp(Control().m3BoardVariation - 1, 0, SKIN_COUNT - 1);
    _evenBoardPartsPool
        = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Board_BgTileEven"), ApplySkin(EVEN_CELL_SKIN_MAP_INDEX));
    _oddBoardPartsPool
        = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Board_BgTileOdd"), ApplySkin(ODD_CELL_SKIN_MAP_INDEX));
    // A node code is also its own index into OBJ_SKIN_MAP, while its pool sits one place lower.
    for (int code = 1; code <= BORDER_CODE_COUNT; ++code)
        _boardCornerPartsPools.push_back(std::make_unique<M3GfxImagePool>(
            GetPrefabTemplate("Board_BgBorderElem" + std::to_string(code)), ApplySkin(code)));
    _whiteCellFramePool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Board_WhiteCellFrame"),
                                                                         ApplySkin(WHITE_CELL_FRAME_SKIN_MAP_INDEX));
}

void BoardMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::BoardMech* board = levelRound.View().Board();
    // No board counts as no cells. The halves below drop the remainder: 81 cells ask for 40 pieces
    // of each kind.
    const int cells = board ? static_cast<int>(board->enabledCells.size()) : 0;
    _evenBoardPartsPool->Populate(cells / 2);
    _oddBoardPartsPool->Populate(cells / 2);
    _whiteCellFramePool->Populate(WHITE_CELL_FRAME_POOL_SIZE);
}

M3GfxImage* BoardMechGfx::GetCellElement(bool isEven, Engine::Transform* parentTransform)
{
    return (isEven ? _evenBoardPartsPool : _oddBoardPartsPool)->GetInstance(parentTransform);
}

const M3GfxImagePool& BoardMechGfx::BorderPool(int nodeCode) const
{
    if (nodeCode < 1 || nodeCode > BORDER_CODE_COUNT)
        throw std::out_of_range("no border piece for node code " + std::to_string(nodeCode));
    return *_boardCornerPartsPools[static_cast<std::size_t>(nodeCode - 1)];
}

M3GfxImage* BoardMechGfx::GetBorderElement(int nodeCode, Engine::Transform* parentTransform)
{
    // BorderPool checks the code and returns a const reference. The pool behind it was created
    // non-const, which is what permits the cast.
    return const_cast<M3GfxImagePool&>(BorderPool(nodeCode)).GetInstance(parentTransform);
}

M3GfxAnimation* BoardMechGfx::GetWhiteCellFrame(Engine::Transform* parentTransform)
{
    return _whiteCellFramePool->GetInstance(parentTransform);
}

void BoardMechGfx::ShowCellHighlightFx(const Match3::BoardCell& cell, float delay, float speedCoef)
{
    const Match3Scene* scene = Match3Scene::Instance();
    M3GfxAnimation* frame = GetWhiteCellFrame(scene ? scene->References().boardLayers.back : nullptr);
    frame->Display()->SetLocalPosition(BoardView::GetLocalPosition(cell, 0.5f, 0.5f));
    // Mind the order: here the speed comes before the delay, the reverse of this method's own
    // parameters.
    frame->PlayOnceAndRelease("emergence", speedCoef, 0.0f, delay);
}

} // namespace Norvellan::Game
