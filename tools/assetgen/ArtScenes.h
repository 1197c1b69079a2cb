#pragma once
// The full-screen scenes behind the doll, each drawn into the 1080 x 1920 reference space.
// The doll stands in the middle (about x 300..780, feet between y 1350 and 1620), so every scene
// keeps that column calm and puts its props at the sides and the top.
#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen::art {

inline constexpr int kSceneW = 1080;
inline constexpr int kSceneH = 1920;
inline constexpr int kThemeCount = 10;

struct SceneId {
    enum Kind { kTheme, kHome, kResult, kLoading };
    Kind kind = kTheme;
    int theme = 0;           // 1..10 for kTheme
    bool alternate = false;  // the replacement picture of a theme
};

void DrawScene(cairo_t* cr, SceneId id);
std::string SceneName(SceneId id);
// Themes 1..10, each followed by its replacement, then home, result and loading.
std::vector<SceneId> AllScenes();

// One drawing per theme; `alt` draws its replacement.
void DrawPartyTheme(cairo_t* cr, bool alt);
void DrawBeachTheme(cairo_t* cr, bool alt);
void DrawSpringTheme(cairo_t* cr, bool alt);
void DrawDanceTheme(cairo_t* cr, bool alt);
void DrawStageTheme(cairo_t* cr, bool alt);
void DrawEveningTheme(cairo_t* cr, bool alt);
void DrawRomanticTheme(cairo_t* cr, bool alt);
void DrawSportTheme(cairo_t* cr, bool alt);
void DrawFantasyTheme(cairo_t* cr, bool alt);
void DrawHomeTheme(cairo_t* cr, bool alt);
void DrawBoutique(cairo_t* cr);
void DrawResultStage(cairo_t* cr);
void DrawLoadingScene(cairo_t* cr);

}  // namespace assetgen::art
