#pragma once

#include "play/plovik_play.h"

// The steps that the play scene's pop-up windows share. They share their nodes' tags too, so one is open at a time.
namespace plovik::pop_up {

using Step = void (PlovikPlay::*)();

// Slides an empty panel in, to `sound`. Null while another pop-up is open or a share is under way.
Node* open(PlovikPlay& play, const char* method, Step sound = &PlovikPlay::PlayBTNPushSound);
// The two steps follow when the dim layer has faded and when the panel has left.
void close(PlovikPlay& play, Step dimFaded, Step panelGone);
void removeDim(PlovikPlay& play, const char* method);
void removePanel(PlovikPlay& play, const char* method);

// A button's feedback, with a line in the log.
void press(Button& sender, const char* handler);
void release(Button& sender, const char* handler);

}  // namespace plovik::pop_up
