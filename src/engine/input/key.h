#pragma once

namespace engine {

enum class Key { Back = 6 };

}  // namespace engine
