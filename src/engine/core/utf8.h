#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The length of the well-formed UTF-8 sequence that `text` begins with; 0 if its first byte begins none, which is so
// for a stray continuation byte, an overlong form, a surrogate, a code point past U+10FFFF or a cut-off sequence.
std::size_t utf8SequenceLength(std::string_view text);

// Calls visit(piece, isCharacter) for each piece of `text` in order: a well-formed character, or a single byte that
// begins none.
template <typename Visit>
void forEachUtf8Piece(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        const std::string_view piece = text.substr(0, length > 0 ? length : 1);
        visit(piece, length > 0);
        text.remove_prefix(piece.size());
    }
}

}  // namespace engine
