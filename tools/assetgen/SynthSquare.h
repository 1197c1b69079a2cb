#pragma once

#include "SynthSaw.h"

namespace assetgen {

// A band-limited square (two sawtooths half a cycle apart), -1..1.
class Square {
  public:
    float Next(double hz);

  private:
    Saw a_{0.0};
    Saw b_{0.5};
};

}  // namespace assetgen
