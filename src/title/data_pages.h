#pragma once

#include <span>
#include <string>

#include "common/window_frame.h"

// What the two kinds of page of the data window share.
namespace plovik::data_pages {

inline constexpr int kResultsPage = 0;
inline constexpr int kPageNumberTag = 300;
inline constexpr int kPageCount = 6;

inline constexpr float kTextSize = 0.045f * kPanelSize.height;
inline constexpr const char* kCaptionFont = "HiraKaku-W3";

// Adds a label to the panel, still empty and transparent.
Label& addText(Node& panel, int tag, Vec2 at, Vec2 anchor, Font font);
// Sets the text of a label and uncovers it. One that is missing is logged, and gives null.
Label* showText(Node& panel, int tag, std::string text);
// Skips a label that is missing.
void hideText(Node& panel, int tag);
// Whether the panel has all these labels. The first that is missing is logged for the caller.
bool hasLabels(Node& panel, std::span<const int> tags, const char* caller);

void addHeading(Node& panel, int tag, float size);
// In the colour of the play mode.
void showHeading(Node& panel, int tag, std::string text, int mode);

void addPageNumber(Node& panel);
void showPageNumber(Node& panel, int page);

// An amount in the language's currency: "-4000円", "-$37", "-252元".
std::string moneyText(long long amount, int language);

}  // namespace plovik::data_pages
