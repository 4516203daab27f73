/*
 * Guards audio-source calls against a missing source; the shorter PlaySFX forms end in the one
 * that takes a volume, which also checks the clip.
 */
#include "Helpers/NVExtensionAudio.h"

#include "Audio/AudioSource.h"

namespace Norvellan::Helpers {

void NVExtensionAudio::PlaySFX(Engine::AudioSource* source, const Engine::AudioClipPtr& clip)
{
    PlaySFX(source, clip, 1.0f);
}

void NVExtensionAudio::PlaySFX(Engine::AudioSource* source, const Engine::AudioClipPtr& clip, float volume)
{
    if (source && clip)
        source->PlayOneShot(clip, volume);
}

void NVExtensionAudio::PlaySFX(Engine::AudioSource* source)
{
    if (source)
        PlaySFX(source, source->Clip(), 1.0f);
}

void NVExtensionAudio::PlayMusic(Engine::AudioSource* source, const Engine::AudioClipPtr& clip)
{
    if (!source)
        return;
    // The clip is set before Play so that Play starts this one. Unlike in PlaySFX, a null clip is
    // passed on.
    source->SetClip(clip);
    source->Play();
}

} // namespace Norvellan::Helpers
