/*
 * Defines the page addresses that the build configuration supplies and opens two of the game's
 * links in the launcher.
 */
#include "common/about.h"

#include "app/services/net_launcher.h"
#include "common/game_scene.h"

namespace plovik {

namespace about {

constexpr std::size_t kLinkBufferSize = 256;
// sizeof counts the closing null of the literal, so an address may have up to 255 characters. A
// longer one stops the build here.
static_assert(sizeof PLOVIK_ANDROID_STORE_PAGE <= kLinkBufferSize, "PLOVIK_ANDROID_STORE_PAGE is too long");
static_assert(sizeof PLOVIK_IOS_STORE_PAGE <= kLinkBufferSize, "PLOVIK_IOS_STORE_PAGE is too long");
static_assert(sizeof PLOVIK_MAKER_PAGE <= kLinkBufferSize, "PLOVIK_MAKER_PAGE is too long");

const char* const kAndroidStorePage = PLOVIK_ANDROID_STORE_PAGE;
const char* const kIosStorePage = PLOVIK_IOS_STORE_PAGE;
const char* const kMakerPage = PLOVIK_MAKER_PAGE;

}  // namespace about

void GameScene::GO_APP_URL_JUMP() { NetLauncher::launchUrl(about::kAndroidStorePage); }

void GameScene::GO_APP_URL_JUMP_SHINSAKU() { NetLauncher::launchUrl(about::kFeaturedProduct.homePage); }

}  // namespace plovik
