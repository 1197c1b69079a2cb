// Contact sheets for looking at the art: written only when VELMORA_CONTACT_SHEETS names a folder,
// never into the packaged assets. Runs after every other step (its name sorts last) and reads back
// what they wrote.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArtCore.h"
#include "ArtScenes.h"
#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

using namespace art;

// Collects pictures into labelled grids and writes each grid as one PNG. WriteContactSheets drives
// it all: the background sheet is drawn live from the scene functions, while the others are filled
// by Load, which reads PNG files back from the output folders, and laid out by WriteSheet. An
// Entry owns its decoded picture, so a whole sheet's images are in memory together. A failed sheet
// makes the final result false but doesn't stop the later ones.
struct Entry {
    std::string label;
    Picture picture;
};

// A folder that doesn't exist gives an empty list, not an error. The extension test is
// case-sensitive, so ".PNG" is passed over.
std::vector<fs::path> PngsUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return files;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".png")
            files.push_back(e.path());
    // Directory iteration has no specified order; sorting keeps each picture in a stable place
    // from one run to the next.
    std::sort(files.begin(), files.end());
    return files;
}

// Appends to entries, so several folders can share a sheet in the order they are loaded. Files
// that don't decode to a valid picture are left out without failing. The label is the path below
// root without its extension: root/Icons/a.png becomes "Icons/a".
void Load(std::vector<Entry>& entries, const fs::path& root, const fs::path& dir) {
    for (const fs::path& f : PngsUnder(root / dir)) {
        Picture p = LoadPng(f);
        if (p.Valid())
            entries.push_back({fs::relative(f, root).replace_extension().string(), std::move(p)});
    }
}

// Tiles the pictures in a grid, each fitted into its cell over a light checker so transparency shows;
// with `small` it also shows each picture at half size on a pink button, the size icons are seen at.
bool WriteSheet(const fs::path& file, const std::vector<Entry>& entries, int cell, int columns, bool small) {
    // No entries counts as success, and no file is written.
    if (entries.empty())
        return true;
    const int labelH = 28, pad = 12;
    // With cell 128 and small set, a cell is 128 + 64 + 12 + 24 = 228 wide and 128 + 28 + 24 = 180
    // high.
    const int cw = cell + (small ? cell / 2 + pad : 0) + 2 * pad, ch = cell + labelH + 2 * pad;
    // Rounds up so that a part-filled last row gets its space: 17 entries in 8 columns give 24 / 8
    // = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    Picture sheet = Render(cw * columns, ch * rows, true, [&](cairo_t* cr) {
        SetColor(cr, {0.93, 0.90, 0.93});
        cairo_paint(cr);
        for (size_t i = 0; i < entries.size(); ++i) {
            const double x = static_cast<double>(i % columns) * cw + pad;
            const double y = static_cast<double>(i / columns) * ch + pad;
            // Squares are 16 wide, so cell should be a multiple of 16; otherwise the checker runs
            // past the cell's edge. The callers use 128 and 256.
            for (int cy = 0; cy < cell; cy += 16)
                for (int cx = 0; cx < cell; cx += 16) {
                    cairo_rectangle(cr, x + cx, y + cy, 16, 16);
                    SetColor(cr, ((cx + cy) / 16) % 2 ? Rgb{1, 1, 1} : Rgb{0.88, 0.86, 0.9});
                    cairo_fill(cr);
                }
            const Picture& p = entries[i].picture;
            // Shrinks to fit but doesn't enlarge: in a cell of 128, a 512x256 picture gets 0.25
            // and a 64x64 one stays at 1.
            const double s = std::min(
                1.0, std::min(static_cast<double>(cell) / p.Width(), static_cast<double>(cell) / p.Height()));
            auto place = [&](double ox, double oy, double scale) {
                cairo_save(cr);
                cairo_translate(cr, ox, oy);
                cairo_scale(cr, scale, scale);
                cairo_set_source_surface(cr, p.Surface(), 0, 0);
                // The filter belongs to the source pattern, which the line before replaces, so it
                // has to be set after that call and before painting.
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint(cr);
                cairo_restore(cr);
            };
            // Centres the scaled picture: 512x256 at 0.25 is 128x64, which leaves 32 above and
            // below in a cell of 128.
            place(x + (cell - p.Width() * s) / 2, y + (cell - p.Height() * s) / 2, s);
            if (small) {
                const double bx = x + cell + pad, half = cell / 2.0;
                RoundedRectPath(cr, bx, y, half, half, half * 0.3);
                FillVertical(cr, Lighter(palette::kPink, 0.3), palette::kPink);
                place(bx + (half - p.Width() * s / 2) / 2, y + (half - p.Height() * s / 2) / 2, s / 2);
            }
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 14);
            SetColor(cr, palette::kPlum);
            cairo_move_to(cr, x, y + cell + 18);
            // Gives the picture's real pixel size, not the size it is shown at.
            const std::string label =
                entries[i].label + " " + std::to_string(p.Width()) + "x" + std::to_string(p.Height());
            cairo_show_text(cr, label.c_str());
        }
    });
    return Report(file, WritePng(Prepare(file), sheet));
}

bool WriteBackgroundSheet(const fs::path& file) {
    // Scenes drawn straight at quarter size, with the doll's outline where the home screen puts it,
    // to check that the middle stays clear.
    const std::vector<SceneId> scenes = AllScenes();
    const int w = 270, h = 480, pad = 10, columns = 6;
    const int rows = (static_cast<int>(scenes.size()) + columns - 1) / columns;
    // Each scene gets 22 extra below it for the name, and pad also runs along the outer edges: six
    // columns make 6 * 280 + 10 = 1690 wide.
    Picture sheet = Render(columns * (w + pad) + pad, rows * (h + pad + 22) + pad, true, [&](cairo_t* cr) {
        SetColor(cr, {0.2, 0.16, 0.22});
        cairo_paint(cr);
        for (size_t i = 0; i < scenes.size(); ++i) {
            const double x = pad + static_cast<double>(i % columns) * (w + pad);
            const double y = pad + static_cast<double>(i / columns) * (h + pad + 22);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // The clip is set before scaling, in sheet pixels. Scenes paint beyond their own
            // bounds and would otherwise spill over their neighbours. At 0.25, 270x480 shows
            // 1080x1920 scene units.
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
            cairo_scale(cr, 0.25, 0.25);
            DrawScene(cr, scenes[i]);
            // Home placement: feet at y 1505, head near 570, about 420 wide.
            if (i % 2 == 0) {
                // Only even indices get the outline. As the column count is even too, it falls in
                // the same columns of every row, next to scenes left unmarked.
                RoundedRectPath(cr, 330, 560, 420, 950, 180);
                // Dashes are measured in scene units, so at quarter scale they come out as 6 on
                // and 4.5 off.
                const double dash[] = {24, 18};
                cairo_set_dash(cr, dash, 2, 0);
                Stroke(cr, 6, {1, 1, 1}, 0.8);
                cairo_set_dash(cr, nullptr, 0, 0);
            }
            // Also lifts the clip, without which the name below the scene would not show.
            cairo_restore(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 14);
            SetColor(cr, {1, 1, 1});
            cairo_move_to(cr, x, y + h + 16);
            cairo_show_text(cr, SceneName(scenes[i]).c_str());
        }
    });
    return Report(file, WritePng(Prepare(file), sheet));
}

bool WriteContactSheets(const Output& out) {
    const char* dir = std::getenv("VELMORA_CONTACT_SHEETS");
    // An unset or empty variable means the sheets aren't wanted, which is reported as success.
    if (!dir || !*dir)
        return true;
    const fs::path sheets = dir;
    bool ok = WriteBackgroundSheet(sheets / "backgrounds.png");

    std::vector<Entry> icons;
    Load(icons, out.resources, "Icons");
    Load(icons, out.assets, "TabIcons");
    // The &= on a bool still evaluates its right side when ok is already false, so this sheet is
    // attempted even after a failure.
    ok &= WriteSheet(sheets / "icons.png", icons, 128, 8, true);

    std::vector<Entry> kit;
    Load(kit, out.resources, "UI");
    ok &= WriteSheet(sheets / "uikit.png", kit, 256, 8, false);

    std::vector<Entry> small;
    // Entries are sorted within each folder only; the order of these Load calls decides the order
    // of the groups on the sheet.
    Load(small, out.resources, "Avatars");
    Load(small, out.resources, "Flags");
    Load(small, out.resources, "Reactions");
    Load(small, out.resources, "Particles");
    ok &= WriteSheet(sheets / "avatars-flags-particles.png", small, 128, 10, false);

    std::vector<Entry> tiles;
    Load(tiles, out.resources, "RandomScreen");
    Load(tiles, out.resources, "HintBG");
    Load(tiles, out.resources, "BgThumbnail");
    Load(tiles, out.resources, "ReplaceBg");
    Load(tiles, out.resources, "Archive");
    ok &= WriteSheet(sheets / "tiles.png", tiles, 256, 10, false);
    return ok;
}

const Registrar kContactSheets("zz-contact-sheets", WriteContactSheets);

}  // namespace
}  // namespace assetgen
