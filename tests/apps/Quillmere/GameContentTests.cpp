#include "AppHost.h"
#include "GameContent.h"

#include "Audio/AudioSource.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Audio/AudioController.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Storage/DataPaths.h"
#include "Support/DataFolder.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace GameContentTests {

using Norvellan::Core::AudioController;
using Norvellan::Quillmere::AppHost;
using Norvellan::Quillmere::GameContent;

class GameContentTest : public ::testing::Test {
protected:
    const TestSupport::DataFolder data;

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

// A damaged install: one shipped package's manifest is garbage. Its load
// fails while the other packages are still making their assets; the content
// ends with the error, not with a dispose those packages refuse from its
// destructor, which ended the program.
TEST_F(GameContentTest, AShippedPackageThatDoesNotLoadEndsTheLoadWithItsError)
{
    const std::filesystem::path previousContent = Engine::DataPaths::ContentPath();
    const TestSupport::TempDir dir;
    const std::filesystem::path content = dir.Path() / "content";
    std::filesystem::create_directories(content / "bundles_audio_shared");
    for (const auto& entry : std::filesystem::directory_iterator(previousContent))
        if (entry.path().filename() != "bundles_audio_shared")
            std::filesystem::create_directory_symlink(std::filesystem::canonical(entry.path()),
                                                      content / entry.path().filename());
    std::ofstream(content / "bundles_audio_shared" / "manifest.json") << "\x9f\x02garbage";
    Engine::DataPaths::SetContentPath(content);
    const struct ContentReset {
        std::filesystem::path previous;
        ~ContentReset() { Engine::DataPaths::SetContentPath(previous); }
    } reset{previousContent};

    AppHost host(true, 64, 64, 1.0f / 60.0f);
    std::string error;
    {
        GameContent damaged;
        try {
            damaged.Load();
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
    }
    EXPECT_TRUE(error.starts_with("the content package \"audio/shared-")) << error;
    EXPECT_TRUE(error.ends_with("\" shipped with the game does not load")) << error;
}

} // namespace GameContentTests
