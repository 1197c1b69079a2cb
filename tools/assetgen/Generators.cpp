/*
 * Holds the list of generator steps and the file helpers the steps share. Registrar objects add to
 * the list during static initialisation, and Steps returns it sorted by name. WriteText uses
 * Prepare to make the folder and Report to log a failure.
 */
#include "Generators.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace fs = std::filesystem;

namespace assetgen {

namespace {
std::vector<std::pair<std::string, Step>>& Registry() {
    // Being local to the function, the list is built on first use, so registrars in other source
    // files can run in any order.
    static std::vector<std::pair<std::string, Step>> steps;
    return steps;
}
}  // namespace

Registrar::Registrar(std::string name, Step step) {
    auto& steps = Registry();
    steps.emplace_back(std::move(name), std::move(step));
    std::sort(steps.begin(), steps.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

const std::vector<std::pair<std::string, Step>>& Steps() {
    return Registry();
}

fs::path Prepare(const fs::path& file) {
    std::error_code ec;
    // The error is dropped here because the write that follows fails and is reported.
    fs::create_directories(file.parent_path(), ec);
    return file;
}

bool Report(const fs::path& file, bool written) {
    if (!written)
        std::fprintf(stderr, "assetgen: could not write %s\n", file.c_str());
    return written;
}

bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(Prepare(file), std::ios::binary | std::ios::trunc);
    out << text;
    return Report(file, static_cast<bool>(out));
}

}  // namespace assetgen
