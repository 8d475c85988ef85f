#pragma once

#include <string>
#include <string_view>

// The measures of the whole game. Each prints its rows of the table.
namespace plovik::bench {

// Frames, area, draw calls and steps, in every scene and presentation.
void measureScenes();
// How much faster than the clock an unattended game runs without drawing.
void measureIdlePlay();
// Textures and the whole process after an hour's play and all 500 cards. Wants a process of its own.
void measureMemory();

void printRow(std::string_view measure, const std::string& figure, std::string_view target);

}  // namespace plovik::bench
