#include "engine/core/utf8.h"

namespace engine {
namespace {

struct Lead {
    std::size_t length;
    // The range of the second byte; those after it are any continuation byte, 0x80 to 0xBF.
    unsigned char lowest = 0x80, highest = 0xBF;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) return {1};
    if (byte < 0xC2) return {0};
    if (byte < 0xE0) return {2};
    if (byte == 0xE0) return {3, 0xA0};        // no overlong form
    if (byte == 0xED) return {3, 0x80, 0x9F};  // no surrogate
    if (byte < 0xF0) return {3};
    if (byte == 0xF0) return {4, 0x90};
    if (byte < 0xF4) return {4};
    if (byte == 0xF4) return {4, 0x80, 0x8F};  // nothing past U+10FFFF
    return {0};
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const Lead lead = leadOf(text[0]);
    if (lead.length > text.size()) return 0;
    for (std::size_t index = 1; index < lead.length; ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte < (index == 1 ? lead.lowest : 0x80) || byte > (index == 1 ? lead.highest : 0xBF)) return 0;
    }
    return lead.length;
}

}  // namespace engine
