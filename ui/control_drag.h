#pragma once

#include "kit/controls.h"

#include <QMimeData>

namespace mrv::ui {

// What a picture carries while the player drags it: the control it was picked up from. Only a drag this
// program started carries one, so nothing dropped from another program reaches the rules.
class ControlDrag : public QMimeData {
  public:
    explicit ControlDrag(const Control& source);

    const Control& source() const { return *from; }
    // The type under which the desktop sees the control's name.
    static const QString kType;

  private:
    const Control* from;
};

}  // namespace mrv::ui
