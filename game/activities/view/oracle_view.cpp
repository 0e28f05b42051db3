#include "game/activities/view/oracle_view.h"

#include "game/activities/oracle_window.h"
#include "ui/view_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace mrv::ui {
namespace {

using W = OracleWindow;

constexpr int kDeckWidth = (W::kCardCount - 1) * W::kCardSpacing + W::kCardWidth;
// Wide enough for the deck at rest beside the drawn card, whole, with the margin it has when dealt.
constexpr int kTableWidth = W::kDeckRest + kDeckWidth + W::kDeckDealt;
constexpr int kTableHeight = 2 * W::kDeckTop + W::kCardHeight;
// The drawn card lies in the middle of the table the resting deck leaves free.
constexpr int kDrawnCardLeft = (W::kDeckRest - W::kCardWidth) / 2;

QLabel* card(QWidget* parent, const char* name, int left, int top) {
    auto* picture = widgetFor<QLabel>(name);
    picture->setParent(parent);
    picture->setGeometry(left, top, W::kCardWidth, W::kCardHeight);
    return picture;
}

// The rules move the deck; the table only holds it, so it has no layout of its own.
QWidget* table() {
    auto* table = named(new QFrame, QStringLiteral("Panel1"));
    table->setFrameShape(QFrame::StyledPanel);
    table->setFrameShadow(QFrame::Sunken);
    table->setAutoFillBackground(true);
    table->setFixedSize(kTableWidth, kTableHeight);
    // Where the drawn card will lie, marked while the table is still bare; grey reads on every element's
    // colour.
    auto* place = new QFrame(table);
    place->setGeometry(kDrawnCardLeft, W::kDeckTop, W::kCardWidth, W::kCardHeight);
    place->setStyleSheet(
        QStringLiteral("QFrame { border: 2px dashed rgba(110, 110, 110, 190); border-radius: 10px; }"));
    card(table, "lamina", kDrawnCardLeft, W::kDeckTop);
    auto* deck = widgetFor<QWidget>("cartasbook");
    deck->setParent(table);
    for (int position = 1; position <= W::kCardCount; ++position) {
        const QByteArray name = "no" + QByteArray::number(position);
        card(deck, name.constData(), (position - 1) * W::kCardSpacing, 0)->setCursor(Qt::PointingHandCursor);
    }
    auto* cover = widgetFor<QLabel>("barrer");
    cover->setParent(deck);
    cover->setGeometry(0, 0, kDeckWidth, W::kCardHeight);
    return table;
}

}  // namespace

std::unique_ptr<QWidget> makeOracleView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    layout->setSpacing(10);
    layout->addWidget(table());
    auto* reading = widgetFor<QPlainTextEdit>("taromemo");
    reading->setAccessibleName(QStringLiteral("Leitura"));
    reading->setFixedHeight(reading->fontMetrics().lineSpacing() * 3 + 12);
    auto* deal = widgetFor<QPushButton>("Button1");
    auto* row = new QHBoxLayout;
    row->addWidget(reading, 1);
    row->addWidget(deal, 0, Qt::AlignTop);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return view;
}

}  // namespace mrv::ui
