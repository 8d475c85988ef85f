/*
 * Shares a picture of the screen with a text in the player's language, after deleting the previous
 * picture.
 */
#include "common/sharing.h"

#include <filesystem>

#include "collection/pachi_zukan.h"
#include "engine/platform/files.h"

namespace plovik {

void PachiZukan::Push_TWITTER_PACHI() { Push_TWITTER_PACHI_CHIEN(); }

void PachiZukan::Push_TWITTER_PACHI_CHIEN() {
    std::error_code error;
    // With an error code passed in, a failed removal does not throw, and a file that is absent
    // just gives false.
    const bool removed = std::filesystem::remove(files().writablePath(kScreenshotFile), error);
    trace("PachiZukan::Push_TWITTER_PACHI_CHIEN() removed the last picture [%d]", removed);
    shareScreen([text = GetTwitterTxt()] { return text; });
}

std::string PachiZukan::GetTwitterTxt() const { return shareText(setting_lang_type, "#slot #fish"); }

}  // namespace plovik
