#include "guide/guide_window.h"

namespace mrv {

GuideWindow::GuideWindow(WindowHost& host, std::string programFolder)
    : Window(kForm, kCaption, host), page(*this, std::move(programFolder)) {}

bool GuideWindow::open(std::string_view section) {
    if (!page.load()) return false;
    show();
    bringToFront();
    page.showSection(section);
    return true;
}

}  // namespace mrv
