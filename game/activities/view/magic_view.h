#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The magic window: a notebook of two pages. "Magia" chooses a spell and its target beside the circle
// where the cast spell shows, with counter-magic beneath; "Criar" sets a new spell's common fields beside
// the page of its class, and keeps the book's own pages.
std::unique_ptr<QWidget> makeMagicView();

}  // namespace mrv::ui
