#pragma once

#include <array>

#include "common/language.h"

// What the game says about itself: its name, its pages, and what it is made with.
namespace plovik::about {

inline constexpr LocalText kTitle{"Plovik", "Plovik", "普羅維克", "普罗维克"};
inline constexpr const char* kTitleReading = "プロビク";

// The three pages are chosen when the game is configured.
extern const char* const kAndroidStorePage;
extern const char* const kIosStorePage;
extern const char* const kMakerPage;

struct Product {
    const char* name;
    const char* icon;
    const char* homePage;
};

// The free projects that the game is built on.
inline constexpr std::array<Product, 14> kProducts{{
    {"SDL", "PROMO_ICON_00.png", "https://www.libsdl.org/"},
    {"Mesa", "PROMO_ICON_01.png", "https://www.mesa3d.org/"},
    {"Cairo", "PROMO_ICON_02.png", "https://www.cairographics.org/"},
    {"Pango", "PROMO_ICON_03.png", "https://www.gtk.org/docs/architecture/pango"},
    {"librsvg", "PROMO_ICON_04.png", "https://gitlab.gnome.org/GNOME/librsvg"},
    {"Box2D", "PROMO_ICON_05.png", "https://box2d.org/"},
    {"SQLite", "PROMO_ICON_06.png", "https://www.sqlite.org/"},
    {"RapidJSON", "PROMO_ICON_07.png", "https://rapidjson.org/"},
    {"pugixml", "PROMO_ICON_08.png", "https://pugixml.org/"},
    {"OpenJDK", "PROMO_ICON_09.png", "https://openjdk.org/"},
    {"FluidSynth", "PROMO_ICON_10.png", "https://www.fluidsynth.org/"},
    {"SoX", "PROMO_ICON_11.png", "https://sourceforge.net/projects/sox/"},
    {"CMake", "PROMO_ICON_12.png", "https://cmake.org/"},
    {"Debian", "PROMO_ICON_13.png", "https://www.debian.org/"},
}};

// The one that the help's last page recommends.
inline constexpr const Product& kFeaturedProduct = kProducts[11];

// A row of the credits. Every language but Japanese shows the English one.
struct Credit {
    const char* role;
    const char* name;
    const char* japaneseRole;
    const char* japaneseName;
    const char* link;  // null for the game's own work, which leads to the maker's page
};

inline constexpr std::array<Credit, 7> kCredits{{
    {"Charactor:", "Plovik's own drawings", "Charactor:", "Plovik 描き下ろし", nullptr},
    {"Charactor:", "Noto Color Emoji", "Charactor:", "Noto Color Emoji", "https://github.com/googlefonts/noto-emoji"},
    {"Charactor:", "RocknRoll, Noto, Kouzan fonts", "Charactor:", "RocknRoll・Noto・衡山毛筆",
     "https://fonts.google.com/specimen/RocknRoll+One"},
    {"Music:", "Plovik's own scores", "Music:", "Plovik 書き下ろし", nullptr},
    {"Sound:", "Fluid R3 sound font", "Music: ", "Fluid R3 サウンドフォント",
     "https://github.com/FluidSynth/fluidsynth/wiki/SoundFont"},
    {"Sound:", "FluidSynth and SoX", "Sound:", "FluidSynth・SoX", "https://www.fluidsynth.org/"},
    {"Advice:", "the GCC compiler's warnings", "Advice:", "GCC コンパイラの警告", "https://gcc.gnu.org/"},
}};

}  // namespace plovik::about
