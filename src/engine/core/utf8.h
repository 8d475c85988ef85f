#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The length of the well-formed UTF-8 sequence that `text` begins with; 0 if its first byte begins none, which is so
// for a stray continuation byte, an overlong form, a surrogate, a code point past U+10FFFF or a cut-off sequence.
std::size_t utf8SequenceLength(std::string_view text);

}  // namespace engine
