#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/utf8.h"

namespace replay {

// Writes one JSON text on one line.
class Json {
public:
    // The writer escapes control characters. A byte that is not UTF-8, as a path may hold, is written as U+FFFD, since
    // JSON is Unicode text.
    void value(std::string_view text) {
        const std::string unicode = withReplacements(text);
        writer_.String(unicode.data(), unicode.size());
    }
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool truth) { writer_.Bool(truth); }
    void value(int number) { writer_.Int(number); }
    // A whole number is written without a fraction, and what is not a number as null.
    void value(double number) {
        if (!std::isfinite(number)) {
            writer_.Null();
        } else if (number == std::trunc(number) && std::abs(number) < kLargestExactWhole) {
            writer_.Int64(static_cast<int64_t>(number));
        } else {
            writer_.Double(number);
        }
    }

    void field(const char* key, const auto& content) {
        writer_.Key(key);
        value(content);
    }
    void object(const auto& writeFields) {
        writer_.StartObject();
        writeFields();
        writer_.EndObject();
    }
    void list(const char* key, const auto& items, const auto& writeItem) {
        writer_.Key(key);
        writer_.StartArray();
        for (const auto& item : items) writeItem(item);
        writer_.EndArray();
    }

    const char* text() const { return buffer_.GetString(); }

private:
    static constexpr double kLargestExactWhole = 0x1p53;

    static std::string withReplacements(std::string_view text) {
        std::string unicode;
        engine::forEachUtf8Piece(
            text, [&](std::string_view piece, bool isCharacter) { unicode += isCharacter ? piece : "\uFFFD"; });
        return unicode;
    }

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

}  // namespace replay
