#pragma once

class QWidget;

namespace mrv::ui {

// Gives each field of a view that has no name of its own the caption laid out just before it (the label
// of its form row, the cell to its left, the widget before it in a row) as its buddy, which is what a
// screen reader then names the field by, and what the caption's shortcut letter moves the keyboard to.
void nameFieldsByTheirLabels(QWidget* root);

}  // namespace mrv::ui
