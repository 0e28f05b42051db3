/*
 * Pairs a control's name, as bytes, with a borrowed pointer to it, which must not outlive the
 * control.
 */
#include "ui/control_drag.h"

namespace mrv::ui {

const QString ControlDrag::kType = QStringLiteral("application/x-morvelo-control");

ControlDrag::ControlDrag(const Control& source) : from(&source) {
    setData(kType, QByteArray::fromStdString(source.name()));
}

}  // namespace mrv::ui
