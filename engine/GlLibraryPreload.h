#pragma once

#include <string>
#include <thread>

#include "engine/Renderer.h"

namespace engine {

// Loads the GL library and starts its display on a worker thread: Mesa's driver takes tens of
// milliseconds to link and start, which the caller can spend building its scene. Until Wait(), the
// caller makes no SDL video call (video must have started). A GL window made after Wait() finds the
// library loaded. Nothing happens for Software; a load that fails is only logged (the window's own
// load then fails and reports it).
class GlLibraryPreload {
  public:
    explicit GlLibraryPreload(RendererChoice choice);
    ~GlLibraryPreload();  // waits, then drops the preload's hold on the library
    GlLibraryPreload(const GlLibraryPreload&) = delete;
    GlLibraryPreload& operator=(const GlLibraryPreload&) = delete;
    void Wait();

  private:
    std::thread worker_;
    bool loaded_ = false;  // the worker's result, read after the join
    std::string error_;
};

}  // namespace engine
