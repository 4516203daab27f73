/*
 * Covers the board with one mask sprite for each present cell that the caller does not want left
 * visible. Show clears the previous set and then hangs the new pieces under a single root object,
 * so Hide has just that root to destroy. The root reference is the only state kept between calls.
 */
#include "Game/Tutorial/TutorialBoardHider.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

TutorialBoardHider::~TutorialBoardHider() = default;

void TutorialBoardHider::Show(const std::unordered_set<Match3Core::GridCell>& unhiddenPoses)
{
    // Clearing comes before the checks, so a call that finds no scene, round view, art or layer
    // still takes the last step's pieces away.
    Hide();
    Match3Scene* scene = Match3Scene::Instance();
    LevelRoundView* roundView = LevelRoundView::Instance();
    M3Gfx* gfx = M3Gfx::Instance();
    if (!scene || !roundView || !gfx || !gfx->mechs().tutorial)
        return;
    const Match3SceneReferences& references = scene->References();
    // The front layer is preferred; without one the pieces hang on the board's own transform.
    Engine::Transform* layer = references.boardLayers.front
                                   ? references.boardLayers.front
                                   : (references.board ? &references.board->GetTransform() : nullptr);
    if (!layer)
        return;
    std::shared_ptr<const Engine::Sprite> piece = gfx->mechs().tutorial->Sprite(TutorialMechGfx::Cell);
    Engine::GameObject* root = Engine::GameObject::Create(ROOT_NAME, layer);
    _root = root;
    for (const Match3Core::GridCell pos : roundView->Board().BoardArea().Cells()) {
        // Positions in the area that have no board cell get no piece.
        if (unhiddenPoses.contains(pos) || !roundView->GetBoardCell(pos))
            continue;
        auto* object
            = Engine::GameObject::Create(TutorialMechGfx::TEXTURE_NAMES[TutorialMechGfx::Cell], &root->GetTransform());
        object->GetTransform().SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f));
        object->GetTransform().SetLocalScale({BoardView::CELL_SIZE, BoardView::CELL_SIZE, 1.0f});
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(piece);
        renderer->SetSortingOrder(SORTING_ORDER);
    }
}

void TutorialBoardHider::Hide()
{
    Engine::Object::Destroy(_root.Get());
    _root = {};
}

} // namespace Norvellan::Game
