// DejaVu Sans (regular and bold) from the system package, with its licence.
#include <filesystem>

#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

bool CopyFonts(const Output& out) {
    bool ok = true;
    for (const auto& font : out.fonts) {
        const fs::path target = Prepare(out.assets / "fonts" / font.filename());
        std::error_code ec;
        fs::copy_file(font, target, fs::copy_options::overwrite_existing, ec);
        ok &= Report(target, !ec);
    }
    // The package's licence travels with the fonts.
    const fs::path licence = "/usr/share/doc/fonts-dejavu-core/copyright";
    if (fs::exists(licence)) {
        std::error_code ec;
        fs::copy_file(licence, Prepare(out.assets / "fonts" / "LICENSE-DejaVu.txt"),
                      fs::copy_options::overwrite_existing, ec);
        ok &= Report(out.assets / "fonts" / "LICENSE-DejaVu.txt", !ec);
    }
    return ok;
}

const Registrar kFonts("fonts", CopyFonts);

}  // namespace
}  // namespace assetgen
