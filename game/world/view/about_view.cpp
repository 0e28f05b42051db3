/*
 * Builds the widgets of the about box and names those that stand for a control; no signal is
 * connected here. The framed picture and the credits column stand side by side over a row with the
 * button and two dots. The pupils, the credits and the dots are plain children outside any layout,
 * so that they can be placed by pixel, while layouts arrange the rest.
 */
#include "game/world/view/about_view.h"

#include "game/world/about_window.h"
#include "ui/border_frame.h"
#include "ui/shape_widget.h"
#include "ui/view_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

constexpr int kMargin = 8;
constexpr int kPictureWidth = 280;
constexpr int kPictureHeight = 200;
constexpr int kBand = 16;
// The credits roll in from under the column's bottom edge, where the rules start them.
constexpr int kColumnHeight = AboutWindow::kCreditsStart - 2;
// The dots span x 8 to 16, so 24 leaves 8 pixels free on either side.
constexpr int kDotsWidth = 24;

QWidget* gods() {
    auto* picture = widgetFor<QLabel>("Image1");
    picture->setFixedSize(kPictureWidth, kPictureHeight);
    // The pupils sit on the picture, placed by the rules in its pixels.
    for (const char* name : {"Shape1", "Shape2", "Shape3", "Shape4"}) named(new ShapeWidget(picture), name);
    auto* frame = framed(picture);
    // The band is added on both sides: 280 + 2 * 16 gives 312 wide and 200 + 2 * 16 gives 232
    // high.
    frame->setFixedSize(kPictureWidth + 2 * kBand, kPictureHeight + 2 * kBand);
    return frame;
}

QWidget* creditsColumn() {
    auto* column = new QWidget;
    column->setFixedSize(AboutWindow::kCreditsWidth, kColumnHeight);
    // With no layout in the column the text can be moved freely, and whatever passes the column's
    // edges is clipped.
    auto* credits = named(new QPlainTextEdit(column), QStringLiteral("Memo1"));
    credits->setAccessibleName(QStringLiteral("Créditos"));
    credits->setFrameShape(QFrame::NoFrame);
    credits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    credits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    credits->setFocusPolicy(Qt::NoFocus);
    credits->setTextInteractionFlags(Qt::NoTextInteraction);
    // The mouse passes through the text to the column, which tells the rules it moved over it.
    credits->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    credits->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    return column;
}

QWidget* bottomRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* ok = widgetFor<QPushButton>("Button1");
    ok->setMinimumWidth(90);
    layout->addWidget(ok);
    layout->addStretch();
    auto* dots = new QWidget;
    // The button has no final size yet, so its size hint gives the height. The dots end 18 pixels
    // down and need at least that much.
    dots->setFixedSize(kDotsWidth, ok->sizeHint().height());
    named(new ShapeWidget(dots), "Shape5")->setGeometry(8, 16, 2, 2);
    named(new ShapeWidget(dots), "Shape6")->setGeometry(14, 16, 2, 2);
    layout->addWidget(dots, 0, Qt::AlignBottom);
    return row;
}

}  // namespace

std::unique_ptr<QWidget> makeAboutView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    auto* top = new QHBoxLayout;
    top->setSpacing(kMargin);
    top->addWidget(gods());
    top->addWidget(creditsColumn(), 0, Qt::AlignTop);
    layout->addLayout(top);
    layout->addWidget(bottomRow());
    // Holds the view at the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return view;
}

}  // namespace mrv::ui
