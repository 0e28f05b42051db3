#include "ui/qt_shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace mrv::ui {

void QtShell::open(const std::string& address) {
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}

}  // namespace mrv::ui
