#include "ui/focus_style.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStyleOptionComplex>

#include <array>

namespace mrv::ui {

void VisibleFocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ToolButton || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
    painter->restore();
}

namespace {

// Qt's own pictures of the arrow, in its resources, by their sizes.
QIcon extensionArrow(bool horizontal) {
    const QString base = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png");
    const QString direction = !horizontal                     ? QStringLiteral("v")
                              : QApplication::isRightToLeft() ? QStringLiteral("h-rtl")
                                                              : QStringLiteral("h");
    QIcon icon;
    static constexpr std::array<int, 3> kWide = {8, 16, 32};
    static constexpr std::array<int, 3> kTall = {5, 10, 20};
    for (const int size : horizontal ? kWide : kTall) {
        QImageReader reader(base.arg(direction).arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

// Every menu bar asks for this arrow as it is made. Qt's style finds its pictures by guessing their
// format, which loads every image plugin on the system the first time; named, the format needs none.
QIcon VisibleFocusStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
        const QIcon arrow = extensionArrow(which == SP_ToolBarHorizontalExtensionButton);
        if (!arrow.isNull()) return arrow;
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace mrv::ui
