/*
 * Tests two helpers for scene objects: building a path of names from the root, and playing sounds
 * through an audio source. Each test starts with a reset scene and a silent audio backend, whose
 * count of playing sounds stands in for listening.
 */
#include "Helpers/GameObjectExtensions.h"
#include "Helpers/NVExtensionAudio.h"

#include "App/App.h"
#include "Audio/AudioSource.h"
#include "Audio/AudioSystem.h"
#include "Audio/SilentAudioBackend.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace SceneObjectHelpersTests {

namespace {

using namespace Engine;
using Norvellan::Helpers::GameObjectExtensions;
using Norvellan::Helpers::NVExtensionAudio;

class SceneObjectHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        AudioSystem::Use(std::make_unique<SilentAudioBackend>());
    }
    void TearDown() override
    {
        // Objects go before the audio system is closed, so an audio source is not left behind
        // without a backend.
        SceneManager::Reset();
        AudioSystem::Close();
    }
    // The cast is valid only because SetUp installed this very backend type.
    SilentAudioBackend& Silent() { return static_cast<SilentAudioBackend&>(AudioSystem::Backend()); }

    App app;
};

TEST_F(SceneObjectHelpersTest, GetPathJoinsTheNamesFromTheRoot)
{
    GameObject* a = GameObject::Create("Canvas");
    GameObject* b = GameObject::Create("Window", &a->GetTransform());
    EXPECT_EQ(GameObjectExtensions::GetPath(GameObject::Create("Close", &b->GetTransform())), "Canvas/Window/Close");
}

TEST_F(SceneObjectHelpersTest, AudioSourceHelpers)
{
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    auto music = AudioClip::CreateTone("music", 220.0f, 1.0f, 8000);
    auto click = AudioClip::CreateTone("click", 880.0f, 0.25f, 8000);

    NVExtensionAudio::PlaySFX(source); // no clip of its own: nothing
    NVExtensionAudio::PlaySFX(source, nullptr);
    EXPECT_EQ(Silent().PlayingCount(), 0u);

    NVExtensionAudio::PlayMusic(source, music);
    EXPECT_EQ(source->Clip(), music);
    EXPECT_TRUE(source->IsPlaying());
    NVExtensionAudio::PlaySFX(source, click, 0.5f); // over the music
    NVExtensionAudio::PlaySFX(source, click);
    // With no clip given, the source's own is used, which PlayMusic set above.
    NVExtensionAudio::PlaySFX(source);
    // The music, the click twice and the source's own clip once make 4: effects overlap and do not
    // stop the music.
    EXPECT_EQ(Silent().PlayingCount(), 4u);
    // A null source must be accepted quietly.
    NVExtensionAudio::PlaySFX(nullptr, click);
}

} // namespace

} // namespace SceneObjectHelpersTests
