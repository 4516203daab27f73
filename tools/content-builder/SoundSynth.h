#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <vector>

namespace Norvellan::Tools {

// The clips the game plays are drawn at build time from sound recipes
// (content/audio/SOUND.md): sound effects (voices mixed) and music loops
// (tracks of notes played on instruments, the tail wrapped to the start).
inline constexpr int SOUND_SAMPLE_RATE = 22050;

// The recipe drawn into mono samples at SOUND_SAMPLE_RATE, scaled so that the
// largest is its peak; the same recipe always draws the same samples. A bad
// recipe throws std::runtime_error naming the field ("voices[1].pitch: ...").
std::vector<float> RenderSound(const nlohmann::json& recipe);

// The samples (-1..1, clamped) as a 16-bit PCM mono WAV file; throws when it cannot be written.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate = SOUND_SAMPLE_RATE);

} // namespace Norvellan::Tools
