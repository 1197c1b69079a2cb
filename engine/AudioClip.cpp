#include "engine/AudioClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, double lengthSeconds, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(lengthSeconds), chunk_(chunk) {}

AudioClip::~AudioClip() {
    // Halts any channel still playing it; safe after the mixer has closed.
    if (chunk_)
        Mix_FreeChunk(chunk_);
}

}  // namespace engine
