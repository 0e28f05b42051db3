/*
 * Runs Qt's file dialogs for opening, saving, pictures and folders, and gives the chosen path or
 * nothing. Each method sets the dialog's mode, applies the request to it and ends in the same
 * blocking call. Filters arrive as one string of descriptions and patterns split by bars, and are
 * rewritten in Qt's form on the way.
 */
#include "ui/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

namespace mrv::ui {
namespace {

constexpr int kPreviewSide = 160;

// Empty fields of the request leave Qt's defaults in place.
void setUp(QFileDialog& dialog, const FileDialogRequest& request) {
    if (!request.title.empty()) dialog.setWindowTitle(QString::fromStdString(request.title));
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from one: with two filters, 2 selects filters[1], while 0 or 3 selects
        // nothing and leaves the dialog's own choice.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
            dialog.selectNameFilter(filters[request.filterIndex - 1]);
        }
    }
    if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
    // The name offered is a name in the folder, never a path: a creature called "a/b" would otherwise
    // be offered a folder that is not there.
    if (!request.fileName.empty())
        dialog.selectFile(
            QString::fromStdString(request.fileName).replace(QLatin1Char('/'), QLatin1Char('_')));
}

// Cancelling and accepting with no file both give nothing; otherwise the first selected path is
// returned.
std::optional<std::string> chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

// The desktop's own dialog has no room for a preview, so the picture dialog is always Qt's.
void addPreview(QFileDialog& dialog) {
    // Must come before layout() is asked for, since a native dialog has no Qt widgets to add to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // Without a grid layout the dialog still works, only with no preview.
    if (!grid) return;
    auto* preview = new QLabel(&dialog);
    preview->setFixedSize(kPreviewSide, kPreviewSide);
    preview->setAlignment(Qt::AlignCenter);
    // One column past the last, spanning all the rows, so the preview stands to the right of the
    // existing widgets.
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        const QPixmap picture(path);
        // A path that does not load as a picture, such as a folder, clears the preview instead of
        // leaving the last one.
        preview->setPixmap(picture.isNull() ? QPixmap()
                                            : picture.scaled(preview->size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
    });
}

}  // namespace

// Pairs each description with the patterns after it. "Pictures (*.bmp)|*.bmp;*.png" splits in two,
// loses the bracketed end of its description and becomes "Pictures (*.bmp *.png)".
QStringList nameFilters(std::string_view filter) {
    const QStringList parts =
        QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
    // Matches only the last bracketed group, so brackets earlier in a description are kept.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filters;
    // A last part without a partner is ignored, so an empty filter, which splits into one empty
    // part, gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.simplified());
    }
    return filters;
}

std::optional<std::string> QtFileDialogs::openFile(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    setUp(dialog, request);
    return chosen(dialog);
}

std::optional<std::string> QtFileDialogs::saveFile(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    setUp(dialog, request);
    return chosen(dialog);
}

std::optional<std::string> QtFileDialogs::openPicture(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    addPreview(dialog);
    setUp(dialog, request);
    return chosen(dialog);
}

// Takes only the title and the starting folder from the request; its filter and file name are not
// used for folders.
std::optional<std::string> QtFileDialogs::openFolder(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.title.empty()) dialog.setWindowTitle(QString::fromStdString(request.title));
    if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
    return chosen(dialog);
}

}  // namespace mrv::ui
