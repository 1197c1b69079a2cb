// Writes every asset the game ships into the packaged asset folder and the built-in resource
// folder. Same generator, same bytes: nothing here reads the clock or an unseeded random source.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Generators.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    assetgen::Output out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--assets") {
            out.assets = argv[i + 1];
        } else if (flag == "--resources") {
            out.resources = argv[i + 1];
        } else if (flag == "--font") {
            out.fonts.emplace_back(argv[i + 1]);
        } else {
            std::fprintf(stderr, "assetgen: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (out.assets.empty() || out.resources.empty()) {
        std::fprintf(stderr, "usage: assetgen --assets DIR --resources DIR [--font FILE]...\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(out.assets, ec);
    fs::create_directories(out.resources, ec);

    bool ok = true;
    for (const auto& [name, step] : assetgen::Steps()) {
        if (!step(out)) {
            std::fprintf(stderr, "assetgen: step '%s' failed\n", name.c_str());
            ok = false;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "assetgen: some assets could not be written (see above)\n");
        return 1;
    }
    return 0;
}
