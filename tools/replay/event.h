#pragma once

#include <ostream>
#include <string>

namespace replay {

// Something that the game sent to the outside.
struct Event {
    enum class Kind { Sound, Music, Link, Vibrate, Share, Quit };

    Kind kind;
    std::string name;  // the asset's file name, the link, or the path of the shared picture
    std::string text;  // of a share
    float volume = 0;
    bool loops = false;
    double time = 0;  // on the harness's clock
};

inline const char* nameOf(Event::Kind kind) {
    constexpr const char* kNames[] = {"sound", "music", "link", "vibrate", "share", "quit"};
    return kNames[static_cast<int>(kind)];
}

inline std::ostream& operator<<(std::ostream& out, const Event& event) {
    return out << nameOf(event.kind) << ' ' << event.name << " at " << event.time;
}

}  // namespace replay
