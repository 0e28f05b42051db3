/*
 * Adds two things to the desktop's style and leaves the rest to QProxyStyle. Tool buttons with the
 * keyboard's focus get a rounded outline over their normal drawing. The menu bar's extension arrow
 * comes as an icon whose engine starts with nothing but file names, which standardIcon finds in
 * Qt's resources, and decodes them when a picture or a size is first asked for. Where none of the
 * files exists, the base style supplies the arrow.
 */
#include "ui/focus_style.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStyleOptionComplex>

#include <array>
#include <optional>

namespace mrv::ui {

void VisibleFocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ToolButton || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so the path is moved in by 1 to keep the stroke
    // inside the button: on a button from 0 to 24 it runs from 1 to 23 and paints from 0 to 24.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
    painter->restore();
}

namespace {

// Qt's own pictures of the arrow, decoded the first time it is drawn: most menu bars never show it.
class ExtensionArrow : public QIconEngine {
  public:
    explicit ExtensionArrow(QStringList files) : files(std::move(files)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return decoded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return decoded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return decoded().availableSizes(mode, state);
    }
    // The copy takes the names, not the decoded pictures, and decodes for itself when first used.
    QIconEngine* clone() const override { return new ExtensionArrow(files); }
    bool isNull() override { return false; }

  private:
    // Named, the format needs no image plugin to guess it.
    const QIcon& decoded() {
        // The icon is set before the files are read, so one that fails to decode is left out and
        // not tried again at the next call.
        if (!icon) {
            icon.emplace();
            for (const QString& file : files) {
                QImageReader reader(file, "png");
                reader.setAutoDetectImageFormat(false);
                const QImage image = reader.read();
                if (!image.isNull()) icon->addPixmap(QPixmap::fromImage(image));
            }
        }
        return *icon;
    }

    QStringList files;
    std::optional<QIcon> icon;
};

QStringList extensionArrowFiles(bool horizontal) {
    // The first arg fills %1 and the second %2: a horizontal arrow in a left-to-right layout gives
    // toolbar-ext-h-8.png, then 16 and 32; a vertical one gives toolbar-ext-v-5.png, then 10 and
    // 20.
    const QString base = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png");
    const QString direction = !horizontal                     ? QStringLiteral("v")
                              : QApplication::isRightToLeft() ? QStringLiteral("h-rtl")
                                                              : QStringLiteral("h");
    static constexpr std::array<int, 3> kWide = {8, 16, 32};
    static constexpr std::array<int, 3> kTall = {5, 10, 20};
    QStringList files;
    for (const int size : horizontal ? kWide : kTall) {
        const QString file = base.arg(direction).arg(size);
        if (QFile::exists(file)) files.push_back(file);
    }
    return files;
}

}  // namespace

// Every menu bar asks for this arrow as it is made. Qt's style decodes its pictures then, guessing their
// format, which loads every image plugin on the system the first time.
QIcon VisibleFocusStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
        QStringList files = extensionArrowFiles(which == SP_ToolBarHorizontalExtensionButton);
        if (!files.isEmpty()) return QIcon(new ExtensionArrow(std::move(files)));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace mrv::ui
