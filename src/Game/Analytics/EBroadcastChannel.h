#pragma once

#include <array>
#include <cstdint>

namespace Norvellan::Game {

// The analytics channels. The first four are single bits; the others are
// sets of bits and reach the services of each bit.
enum class EBroadcastChannel : std::int32_t {
    Default = 1,
    Facebook = 2,
    AppsFlyer = 4,
    Vantry = 8,
    Norvellan = 22,
    Amplitude = 50,
    Yandex = 100,
    Firebase = 296,
};

inline constexpr std::array<EBroadcastChannel, 8> ALL_BROADCAST_CHANNELS{
    EBroadcastChannel::Default,   EBroadcastChannel::Facebook, EBroadcastChannel::AppsFlyer,
    EBroadcastChannel::Vantry,    EBroadcastChannel::Norvellan, EBroadcastChannel::Amplitude,
    EBroadcastChannel::Yandex,    EBroadcastChannel::Firebase,
};

constexpr std::int32_t ToInt(EBroadcastChannel channel) { return static_cast<std::int32_t>(channel); }

} // namespace Norvellan::Game
