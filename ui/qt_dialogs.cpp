/*
 * Shows message boxes and a font dialog over the active window, each blocking its caller until
 * closed. The font dialog is assembled from Qt's own font chooser, a colour button and a row of
 * standard buttons, and its result is read from the first two only when the user accepts.
 */
#include "ui/qt_dialogs.h"

#include "ui/qt_rich_text.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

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
    // Only Yes counts as consent; dismissing the box gives false.
    return QMessageBox::question(QApplication::activeWindow(), title, QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<TextStyle> QtFontDialogs::chooseFont(const TextStyle& font) {
    // Qt's font dialog has no colour, which the book's font carries: it sits in a dialog of ours beside
    // a colour button.
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Fonte"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* fonts = new QFontDialog(qtFont(font, dialog.font()), &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QFontDialog is a window by default; these flags make it a plain child that the layout can
    // hold.
    fonts->setWindowFlags(Qt::Widget);
    layout->addWidget(fonts);
    // Stays as given, even empty, unless a colour is picked; black is only where the colour dialog
    // starts.
    std::optional<TextColor> color = font.color;
    auto* colorButton = new QPushButton(QStringLiteral("Cor..."), &dialog);
    // Capturing locals by reference works because clicks arrive only while exec runs below.
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor start = color ? QColor(color->red, color->green, color->blue) : QColor(Qt::black);
        const QColor chosen = QColorDialog::getColor(start, &dialog, QStringLiteral("Cor"));
        // Cancelling the colour dialog gives an invalid colour, and the earlier choice stands.
        if (!chosen.isValid()) return;
        color = TextColor{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                          static_cast<std::uint8_t>(chosen.blue())};
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The action role neither accepts nor rejects, so choosing a colour leaves the dialog open.
    buttons->addButton(colorButton, QDialogButtonBox::ActionRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The inner dialog is never accepted itself, so its current font is read, not its selected
    // one.
    return styleOf(fonts->currentFont(), color);
}

}  // namespace mrv::ui
