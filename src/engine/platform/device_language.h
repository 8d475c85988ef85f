#pragma once

namespace engine {

// The values appear in the log. A language that is not listed counts as English.
enum class DeviceLanguage { English = 0, Chinese = 1, Japanese = 9 };

// The player's first choice, from the environment.
DeviceLanguage deviceLanguage();

}  // namespace engine
