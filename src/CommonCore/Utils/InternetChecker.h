#pragma once

namespace Norvellan::Core {

// Whether the network is reachable, for the features that go quiet offline
// (requests, events, offers, adverts, content downloads), with a debug switch
// that simulates being offline.
class InternetChecker {
public:
    InternetChecker() = delete;

    // True only when the online-check service exists, reports the internet as
    // available, and the debug switch is on. Read afresh on every call.
    static bool IsConnectionAvailable();

    static bool DebugInternetIsOn();
    static void SetDebugInternetIsOn(bool debugInternetIsOn);
    static void ToggleDebugInternetConnection();
};

} // namespace Norvellan::Core
