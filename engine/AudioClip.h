#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

// A decoded sound. Its samples live in a mixer chunk when the device is open; a simulated
// clip has only its length.
class AudioClip {
  public:
    // Takes ownership of chunk (may be null).
    AudioClip(std::string name, double lengthSeconds, Mix_Chunk* chunk = nullptr);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    double Length() const { return length_; }  // seconds
    Mix_Chunk* Chunk() const { return chunk_; }

  private:
    std::string name_;
    double length_;
    Mix_Chunk* chunk_;
};

}  // namespace engine
