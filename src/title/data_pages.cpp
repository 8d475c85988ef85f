/*
 * Makes and fills the labels that the pages of the data window share. Labels are added empty and
 * transparent, and showText later finds them by tag, sets the text and uncovers them, so a page
 * can be refilled or hidden without building it again. A label must have been added before it is
 * shown.
 */
#include "title/data_pages.h"

#include <algorithm>
#include <array>

#include "common/lookup.h"
#include "rules/money.h"

namespace plovik::data_pages {
namespace {

// By play mode.
constexpr std::array<Color, 3> kHeadingColors{COL_RED, COL_BLUE, COL_YELLOW};

}  // namespace

Label& addText(Node& panel, int tag, Vec2 at, Vec2 anchor, Font font) {
    constexpr float kOversize = 2;  // shadows are given in the units of the larger text
    // The doubled font and the scale of 1 / 2 cancel out: a size of 20 is laid out at 40 and shown
    // at 20.
    font.size *= kOversize;
    return panel.add<Label>({.tag = tag, .at = at, .anchor = anchor, .scale = 1 / kOversize, .opacity = kTransparent},
                            "", std::move(font));
}

Label* showText(Node& panel, int tag, std::string text) {
    auto* label = findOrLog<Label>(panel, {tag});
    if (!label) return nullptr;
    label->setText(std::move(text));
    label->setOpacity(kOpaque);
    return label;
}

void hideText(Node& panel, int tag) {
    if (Node* label = panel.child(tag)) label->setOpacity(kTransparent);
}

bool hasLabels(Node& panel, std::span<const int> tags, const char* caller) {
    return std::ranges::all_of(tags, [&](int tag) { return findOrLog<Label>(panel, {tag}, "label", caller); });
}

void addHeading(Node& panel, int tag, float size) {
    Label& heading = addText(panel, tag, kPanelSize.at(0.5f, 0.96f), anchor::kTop, systemFont(kCaptionFont, size));
    heading.setColor(COL_CYAN);
    // Within the panel, the label's scale halves this offset to 1 and -2.
    heading.setShadow(withOpacity({128, 128, 128}, kOpaque), {2, -4}, 2);
}

void showHeading(Node& panel, int tag, std::string text, int mode) {
    // The mode indexes three colours, so it must be 0, 1 or 2.
    if (Label* heading = showText(panel, tag, std::move(text))) heading->setColor(kHeadingColors[mode]);
}

void addPageNumber(Node& panel) {
    asPageNumber(addText(panel, kPageNumberTag, {}, anchor::kCenter, systemFont(kCaptionFont, kTextSize)));
}

void showPageNumber(Node& panel, int page) { showText(panel, kPageNumberTag, pageNumberText(page, kPageCount)); }

std::string moneyText(long long amount, int language) {
    switch (currencyOf(language)) {
        case Currency::Yen: return format("%lld円", amount);
        case Currency::Dollar: return amount < 0 ? format("-$%lld", -amount) : format("$%lld", amount);
        // Leaves the switch for the return after it, which also gives the function a result on
        // every path.
        case Currency::Yuan: break;
    }
    return format("%lld元", amount);
}

}  // namespace plovik::data_pages
