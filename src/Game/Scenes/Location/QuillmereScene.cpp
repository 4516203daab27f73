/*
 * Answers with whatever main-location scene the scene controller holds, keeping no pointer here.
 */
#include "Game/Scenes/Location/QuillmereScene.h"

#include "Game/Scenes/SceneController.h"

namespace Norvellan::Game {

QuillmereScene* QuillmereScene::Instance() { return SceneController::QuillmereScene(); }

} // namespace Norvellan::Game
