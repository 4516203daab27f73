/*
 * Fills a fixed set of sources at construction and then only chooses among them, so a request
 * either gets one of these sources or is dropped.
 */
#include "Game/Scenes/Match3/LevelSoundPool.h"

namespace Norvellan::Game {

LevelSoundPool::LevelSoundPool(const SourceFactory& createSource)
{
    _audioSources.reserve(AUDIO_SOURCES_COUNT);
    for (int i = 0; i < AUDIO_SOURCES_COUNT; ++i)
        _audioSources.push_back(createSource());
}

ILevelSoundSource* LevelSoundPool::PlayLevelClip(const std::string& clipName, float volume, bool loop,
                                                 Core::AudioController::EType type)
{
    ILevelSoundSource* idle = nullptr;
    int playingThisClip = 0;
    // The scan goes on after an idle source is found, since the count of this clip needs every
    // source.
    for (const auto& source : _audioSources) {
        if (!source->IsPlaying()) {
            if (!idle)
                idle = source.get();
        } else if (source->ClipName() == clipName) {
            ++playingThisClip;
        }
    }
    // Checked before a source is used, so a fifth request for a clip already on four sources is
    // dropped even when others are idle.
    if (playingThisClip >= MAX_SOURCES_BY_OBJECT)
        return nullptr;
    ILevelSoundSource* target = idle;
    if (!target) {
        // Ties go to the later source.
        for (const auto& source : _audioSources)
            if (!target || source->PlaybackTime() >= target->PlaybackTime())
                target = source.get();
    }
    target->Play(clipName, volume, loop, type, 1.0f);
    return target;
}

} // namespace Norvellan::Game
