/*
 * Builds a TrueType font in memory as a string of bytes. tablesOf makes the tables, and
 * trueTypeFile sets a directory with their places and checksums before them. Glyph numbers are not
 * stored in the Typeface: they follow from the order of face.glyphs, so the outlines, offsets,
 * metrics and character map must all go through it in the same order, counting from 1.
 */
#include "program/truetype.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace art {
namespace {

constexpr int kUnitsPerEm = 1000;
constexpr std::int64_t kVersionOne = 0x10000;
constexpr int kWindowsPlatform = 3;

// Big-endian fields of `width` bytes each.
std::string fields(int width, std::initializer_list<std::int64_t> values) {
    std::string bytes;
    for (std::int64_t value : values) {
        // The highest byte goes first and bits above the width are dropped, so a negative number
        // comes out in two's complement: -140 in two bytes is ff 74.
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::string shorts(std::initializer_list<std::int64_t> values) { return fields(2, values); }
std::string longs(std::initializer_list<std::int64_t> values) { return fields(4, values); }
std::string zeros(std::size_t bytes) { return std::string(bytes, '\0'); }

// Adds up big-endian 32-bit words, wrapping on overflow. Missing bytes of the last word count as
// 0, which agrees with the padding in trueTypeFile.
std::uint32_t checksum(const std::string& bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        sum += std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (24 - i % 4 * 8);
    return sum;
}

// Every glyph claims the whole cell as its bounds, and so a side bearing of 0.
std::string bounds(const Typeface& face, int width) { return shorts({0, -face.descent, width, face.ascent}); }

std::string outline(const Typeface& face, const Glyph& glyph) {
    constexpr char kOnCurve = 1;
    // A glyph without contours takes no bytes, so its two offsets are equal.
    if (glyph.contours.empty()) return {};
    std::string ends, flags, xs, ys;
    Point pen;
    for (const auto& contour : glyph.contours) {
        for (Point point : contour) {
            flags += kOnCurve;
            // Points are stored as steps from the one before, across contours too. Rounding the
            // positions and not the step keeps errors from adding up: 0, 0.4, 0.8 gives steps of 0
            // and 1, which end at 1 as they should.
            xs += shorts({std::lround(point.x) - std::lround(pen.x)});
            ys += shorts({std::lround(point.y) - std::lround(pen.y)});
            pen = point;
        }
        // The index of the contour's last point; `flags` has one byte per point, so two
        // six-cornered bars end at 5 and 11.
        ends += shorts({std::ssize(flags) - 1});
    }
    const std::string noHinting = shorts({0});
    return shorts({std::ssize(glyph.contours)}) + bounds(face, glyph.advance) + ends + noHinting + flags + xs + ys;
}

std::string characterMap(const Typeface& face) {
    constexpr int kFullUnicode = 10, kGroupedFormat = 12, kHeaderSize = 12, kSubtableHeaderSize = 16;
    std::string groups;
    int index = 0;
    // One group per character, with the same first and last code.
    for (const auto& [character, glyph] : face.glyphs) groups += longs({character, character, ++index});
    return shorts({0, 1, kWindowsPlatform, kFullUnicode}) + longs({kHeaderSize}) + shorts({kGroupedFormat, 0}) +
           longs({kSubtableHeaderSize + std::ssize(groups), 0, index}) + groups;
}

std::string names(const Typeface& face) {
    constexpr int kUtf16 = 1, kEnglish = 0x409, kHeaderSize = 6;
    // The map keeps the records in ascending order of id, as the format requires.
    const std::map<int, std::string> byId{{1, face.family}, {2, "Regular"}, {4, face.family}};
    std::string records, texts;
    for (const auto& [id, text] : byId) {
        // Length and offset are in bytes, two per character, and the offset is taken before the
        // text is added: after a family name of 14 letters, "Regular" starts at 28.
        records += shorts({kWindowsPlatform, kUtf16, kEnglish, id, 2 * std::ssize(text), std::ssize(texts)});
        for (char character : text) texts += shorts({character});
    }
    return shorts({0, std::ssize(byId), kHeaderSize + std::ssize(records)}) + records + texts;
}

std::map<std::string, std::string> tablesOf(const Typeface& face) {
    constexpr std::int64_t kMagic = 0x5f0f3cf5, kSmallestSize = 8, kLeftToRight = 2, kLongOffsets = 1;
    constexpr std::int64_t kMostPoints = 128, kMostContours = 16, kNoGlyphNames = 0x30000;
    // Glyph 0, which stands for missing characters, is empty.
    std::string outlines, offsets = longs({0, 0}), metrics = shorts({0, 0});
    int widest = 0;
    for (const auto& [character, glyph] : face.glyphs) {
        outlines += outline(face, glyph);
        outlines += zeros(outlines.size() % 2);
        // Each entry ends one glyph and starts the next, so there is one more than there are
        // glyphs. Outlines of 40 and 60 bytes give 0, 0, 40, 100.
        offsets += longs({std::ssize(outlines)});
        metrics += shorts({glyph.advance, 0});
        widest = std::max(widest, glyph.advance);
    }
    const std::int64_t count = std::ssize(face.glyphs) + 1;
    // Being a map, this also sorts the tables by tag, the order that the directory needs.
    return {
        {"cmap", characterMap(face)},
        {"glyf", outlines},
        {"head", longs({kVersionOne, kVersionOne, 0, kMagic}) + shorts({0, kUnitsPerEm}) + zeros(16) +
                     bounds(face, widest) + shorts({0, kSmallestSize, kLeftToRight, kLongOffsets, 0})},
        {"hhea", longs({kVersionOne}) + shorts({face.ascent, -face.descent, 0, widest, 0, 0, widest, 1}) + zeros(14) +
                     shorts({count})},
        {"hmtx", metrics},
        {"loca", offsets},
        {"maxp", longs({kVersionOne}) + shorts({count, kMostPoints, kMostContours, 0, 0, 1}) + zeros(16)},
        {"name", names(face)},
        {"post", longs({kNoGlyphNames}) + zeros(28)},
    };
}

}  // namespace

std::string trueTypeFile(const Typeface& face) {
    constexpr int kEntrySize = 16;
    const auto tables = tablesOf(face);
    const std::int64_t count = std::ssize(tables), searchLevels = std::bit_width(tables.size()) - 1;
    // The largest power of two within the table count, in bytes of directory: 9 tables give 3
    // levels, a range of 128 and a remainder of 16.
    const std::int64_t searchRange = kEntrySize << searchLevels;
    std::string directory =
        longs({kVersionOne}) + shorts({count, searchRange, searchLevels, count * kEntrySize - searchRange});
    // Offsets count from the start of the file: 12 bytes of header and 9 entries of 16 put the
    // first table at 156.
    const std::int64_t start = std::ssize(directory) + count * kEntrySize;
    std::string body;
    for (const auto& [tag, bytes] : tables) {
        // Records the length without padding, and must run before `body` grows, as its size is
        // this table's offset.
        directory += tag + longs({checksum(bytes), start + std::ssize(body), std::ssize(bytes)});
        // The unsigned negation gives the bytes missing to a multiple of 4: 2 for a size of 10,
        // none for 8.
        body += bytes + zeros(-bytes.size() % 4);
    }
    return directory + body;
}

}  // namespace art
