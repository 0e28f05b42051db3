#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace mrv::ui {

void QtDialogs::information(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), title, QString::fromStdString(text));
}

void QtDialogs::warning(const std::string& text) {
    QMessageBox::warning(QApplication::activeWindow(), title, QString::fromStdString(text));
}

void QtDialogs::error(const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), title, QString::fromStdString(text));
}

bool QtDialogs::confirm(const std::string& text) {
    return QMessageBox::question(QApplication::activeWindow(), title, QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace mrv::ui
