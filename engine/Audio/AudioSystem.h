#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;
class IAudioBackend;

enum class EAudioBackend { Silent, Mixer };

// The backend that audio sources play through. Silent until Open picks one.
class AudioSystem {
public:
    AudioSystem() = delete;

    // Opens the preferred backend; a device that can't be opened falls back
    // to the silent backend with a warning. Answers the backend in use.
    static IAudioBackend& Open(EAudioBackend preferred);
    // Installs a backend directly (tests, tools).
    static void Use(std::unique_ptr<IAudioBackend> backend);
    // Back to the silent backend.
    static void Close();
    static IAudioBackend& Backend();
    // Quiets the backend in use and every one installed after it, until
    // unmuted (while the window is out of sight).
    static void SetMuted(bool muted);
    static bool IsMuted();

    static void ReleaseClip(const AudioClip& clip);
    // A voice id no backend has handed out in this run.
    static std::uint64_t NewVoiceId();
};

} // namespace Engine
