#pragma once

namespace engine {

// Neither a frame interval nor a delay is exact as a float; a time counts as reached this much early.
inline constexpr double kTimeSlack = 1e-5;

}  // namespace engine
