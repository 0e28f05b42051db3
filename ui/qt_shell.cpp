/*
 * Hands an address to the desktop's default program and throws a Failure when Qt reports none
 * opened.
 */
#include "ui/qt_shell.h"

#include "records/failure.h"

#include <QDesktopServices>
#include <QUrl>

namespace mrv::ui {

void QtShell::open(const std::string& address) {
    if (!QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address))))
        throw Failure(noProgramToOpen(address));
}

}  // namespace mrv::ui
