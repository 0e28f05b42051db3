#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The music window: the framed themes of the game's places with the soundtrack's switch, the themes
// kept for races and domains, and the player with its buttons, kind of music and recent files (whose
// list has the pop-up menu that opens and saves it). Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeMusicView();

}  // namespace mrv::ui
