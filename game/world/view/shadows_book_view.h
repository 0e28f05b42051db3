#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The book of shadows: the framed rich-text editor with its pop-up menu, and the panel of buttons for
// the font, the old text and the alignment below it.
std::unique_ptr<QWidget> makeShadowsBookView();

}  // namespace mrv::ui
