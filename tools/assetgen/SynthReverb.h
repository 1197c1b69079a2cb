#pragma once

#include <cstddef>
#include <vector>

namespace assetgen {

// A small plate in the Schroeder/Moorer manner: parallel damped combs into series all-passes,
// with slightly different delay lengths on each side for width. Mono in, stereo out.
class Reverb {
  public:
    // size 0..1 sets the decay, damping 0..1 darkens the tail.
    Reverb(double size, double damping);
    // Runs a block of frames; the state carries on to the next call. Writes only the wet signal.
    void Process(const float* in, float* left, float* right, size_t frames);

  private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };
    void Run(Side& side, const float* in, float* out, size_t frames);

    float feedback_;
    float damping_;
    std::vector<float> preDelay_;
    size_t preAt_ = 0;
    std::vector<float> delayed_;
    Side left_;
    Side right_;
};

}  // namespace assetgen
