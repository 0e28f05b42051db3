#pragma once

#include "game/window_registry.h"

#include <memory>

class QWidget;

namespace mrv::ui {

using ViewMaker = std::unique_ptr<QWidget> (*)();

// The view of a registered window; nullptr for a window whose view is still to be built, which the
// host then refuses to show with a message to the player.
ViewMaker viewMaker(WindowId id);

}  // namespace mrv::ui
