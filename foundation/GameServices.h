#pragma once

#include <functional>

#include "platform/Files.h"

namespace platform {
class PreferenceStore;
class Reachability;
}  // namespace platform
namespace engine {
class AudioSystem;
}

// A calendar day in UTC.
struct UtcDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// The platform services the game's managers use, set once by the app (and by tests with fakes).
// Kept behind these small interfaces so the foundation never reaches the OS directly.
struct GameServices {
    platform::PreferenceStore* prefs = nullptr;
    platform::Reachability* reachability = nullptr;
    engine::AudioSystem* audio = nullptr;
    platform::FileLocations files;
    std::function<UtcDate()> today;  // the current UTC date; the system clock when unset

    UtcDate Today() const;
};

GameServices& Services();
