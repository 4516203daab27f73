#include "Audio/AudioSystem.h"

#include "Audio/IAudioBackend.h"
#include "Audio/MixerAudioBackend.h"
#include "Audio/SilentAudioBackend.h"
#include "Core/Log.h"

#include <atomic>

namespace Engine {

namespace {
struct State {
    std::unique_ptr<IAudioBackend> backend;
    bool muted = false;
};

// Never freed: clips released at exit still find a backend.
State& S()
{
    static State* state = new State();
    return *state;
}
} // namespace

IAudioBackend& AudioSystem::Backend()
{
    State& s = S();
    if (!s.backend) {
        s.backend = std::make_unique<SilentAudioBackend>();
        s.backend->SetMuted(s.muted);
    }
    return *s.backend;
}

IAudioBackend& AudioSystem::Open(EAudioBackend preferred)
{
    if (preferred == EAudioBackend::Mixer) {
        // There is one device: an open mixer lets go of it before the next
        // opens it, or its close takes the device from under the new one.
        Use(nullptr);
        auto mixer = std::make_unique<MixerAudioBackend>();
        if (mixer->Open()) {
            Use(std::move(mixer));
            return Backend();
        }
        Log::Warning("No audio device (" + mixer->LastError() + "); playing silently");
    }
    Use(std::make_unique<SilentAudioBackend>());
    return Backend();
}

void AudioSystem::Use(std::unique_ptr<IAudioBackend> backend)
{
    State& s = S();
    std::unique_ptr<IAudioBackend> old = std::move(s.backend);
    s.backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    s.backend->SetMuted(s.muted);
    old.reset();
}

void AudioSystem::Close() { Use(nullptr); }

void AudioSystem::SetMuted(bool muted)
{
    S().muted = muted;
    Backend().SetMuted(muted);
}

bool AudioSystem::IsMuted()
{
    return S().muted;
}

std::uint64_t AudioSystem::NewVoiceId()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void AudioSystem::ReleaseClip(const AudioClip& clip)
{
    State& s = S();
    if (s.backend)
        s.backend->ReleaseClip(clip);
}

} // namespace Engine
