/*
 * Fills a picture name's pattern, which must hold exactly one integer placeholder.
 */
#include "common/language.h"

#include "engine/core/format.h"

namespace plovik {

std::string localPicture(const char* pattern, int language) {
    return engine::format(pattern, pictureLanguage(language));
}

}  // namespace plovik
