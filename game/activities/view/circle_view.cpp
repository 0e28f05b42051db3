#include "game/activities/view/circle_view.h"

#include "ui/view_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <numbers>

namespace mrv::ui {
namespace {

// The pictures of the wheel and of the circle, and where the circle's picture draws its places (a
// pentagram's points from the top, clockwise) and its candle holders (the four diagonals).
constexpr int kPictureSide = 300;
constexpr double kPlaceRadius = 104;
constexpr double kHolderRadius = 138;
constexpr int kToolSide = 40;
constexpr int kCandleWidth = 20;
constexpr int kCandleHeight = 36;
// How far above a holder's middle a candle's top stands, so that its foot rests in the holder.
constexpr int kCandleFootAbove = 33;

QPoint onCircle(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double middle = kPictureSide / 2.0;
    return QPoint(static_cast<int>(std::lround(middle + radius * std::cos(radians))),
                  static_cast<int>(std::lround(middle + radius * std::sin(radians))));
}

QLabel* pictureOn(QWidget* parent, const char* name, QRect bounds) {
    auto* picture = widgetFor<QLabel>(name);
    picture->setParent(parent);
    picture->setGeometry(bounds);
    return picture;
}

QWidget* wheelPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* wheel = widgetFor<QLabel>("rodapic");
    wheel->setFixedSize(kPictureSide, kPictureSide);
    layout->addWidget(wheel, 0, Qt::AlignCenter);
    return page;
}

// The places and candles lie on the circle's picture, where it draws them.
QLabel* ritualCircle() {
    auto* circle = widgetFor<QLabel>("circulopic");
    circle->setFixedSize(kPictureSide, kPictureSide);
    const char* const places[] = {"apic", "bpic", "cpic", "dpic", "epic"};
    for (int i = 0; i < 5; ++i) {
        const QPoint middle = onCircle(kPlaceRadius, -90 + i * 72);
        pictureOn(circle, places[i],
                  QRect(middle.x() - kToolSide / 2, middle.y() - kToolSide / 2, kToolSide, kToolSide));
    }
    const char* const candles[] = {"bolinha1", "bolinha2", "bolinha3", "bolinha4"};
    for (int i = 0; i < 4; ++i) {
        const QPoint holder = onCircle(kHolderRadius, -45 + i * 90);
        pictureOn(
            circle, candles[i],
            QRect(holder.x() - kCandleWidth / 2, holder.y() - kCandleFootAbove, kCandleWidth, kCandleHeight));
    }
    return circle;
}

// Each tool beside its name, the way the player reads down the column.
QWidget* tools() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(heading(QStringLiteral("Ferramentas")));
    const std::pair<const char*, const char*> tools[] = {{"tochapic", "Tocha"},
                                                         {"sementpic", "Sementes"},
                                                         {"cajadopic", "Cajado"},
                                                         {"calicepic", "Cálice"},
                                                         {"frutopic", "Frutos"}};
    for (const auto& [name, caption] : tools) {
        auto* row = new QHBoxLayout;
        auto* tool = widgetFor<QLabel>(name);
        tool->setFixedSize(kToolSide, kToolSide);
        tool->setCursor(Qt::OpenHandCursor);
        row->addWidget(tool);
        row->addWidget(new QLabel(QString::fromUtf8(caption)), 1);
        layout->addLayout(row);
    }
    layout->addStretch();
    layout->addWidget(widgetFor<QPushButton>("Button1"));
    return column;
}

QWidget* circlePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(ritualCircle(), 0, Qt::AlignTop);
    row->addWidget(tools());
    layout->addLayout(row);
    auto* advice = new QLabel(QString::fromUtf8(
        "Passe o mouse sobre as velas para acendê-las e arraste as ferramentas até os lugares do círculo; "
        "um clique acende a tocha ou esvazia o lugar."));
    advice->setWordWrap(true);
    layout->addWidget(advice);
    return page;
}

}  // namespace

std::unique_ptr<QWidget> makeCircleView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    auto* tabs = widgetFor<QTabWidget>("TabSet1");
    tabs->addTab(wheelPage(), QString());
    tabs->addTab(circlePage(), QString());
    layout->addWidget(tabs);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return view;
}

}  // namespace mrv::ui
