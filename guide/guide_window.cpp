/*
 * Binds one guide page to a tool's window, so that opening shows this window.
 */
#include "guide/guide_window.h"

namespace mrv {

GuideWindow::GuideWindow(WindowHost& host, std::string programFolder)
    : Window(kForm, kCaption, host), page(*this, std::move(programFolder)) {}

bool GuideWindow::open(std::string_view section) {
    return page.openIn(*this, section);
}

}  // namespace mrv
