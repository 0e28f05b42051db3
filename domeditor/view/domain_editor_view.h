#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The domain editor's window: the editing fields and the guide on the left, the domain's text on the
// right. Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeDomainEditorView();

}  // namespace mrv::ui
