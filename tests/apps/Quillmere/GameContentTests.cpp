#include "AppHost.h"
#include "GameContent.h"

#include "Audio/AudioSource.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Audio/AudioController.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <string>

namespace GameContentTests {

using Norvellan::Core::AudioController;
using Norvellan::Quillmere::AppHost;
using Norvellan::Quillmere::GameContent;

class GameContentTest : public ::testing::Test {
protected:
    void SetUp() override { AudioController::ResetForTests(); }
    void TearDown() override
    {
        Engine::SceneManager::Reset();
        Norvellan::Core::AssetsHelper::ResetForTests();
        AudioController::ResetForTests();
    }
};

// A level played on its own sounds as the game does after its start-up: the
// content it is made with has the audio controller follow its settings (on
// for a new player), and lets them go with it, so the next level's content
// is followed in their place.
TEST_F(GameContentTest, ItsLevelSoundsPlayAndItsSettingsGoWithIt)
{
    AppHost host(true, 64, 64, 1.0f / 60.0f);
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        {
            GameContent content;
            content.Load();
            auto* source = Engine::GameObject::Create("levelSound")->AddComponent<Engine::AudioSource>();
            AudioController::PlayClip(source, "swap", 0.8f, false, AudioController::EType::Sound);
            EXPECT_TRUE(source->IsPlaying());
        }
        EXPECT_FALSE(AudioController::IsInitialized()) << "the controller still follows the settings gone";
        Engine::SceneManager::Reset();
        Norvellan::Core::AssetsHelper::ResetForTests();
    }
}

} // namespace GameContentTests
