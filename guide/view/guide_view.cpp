/*
 * Builds the guide's widgets in plain Qt: a search row on top, and under it the contents list and
 * the text in a splitter. No signal is connected here; the widget names match those of GuidePage's
 * controls. Parts are made without a parent and pass to the view when its layout takes them, so
 * the returned widget owns them.
 */
#include "guide/view/guide_view.h"

#include "ui/view_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

constexpr int kMargin = 8;
constexpr int kContentsWidth = 240;
constexpr int kTextWidth = 640;

QLayout* searchRow() {
    auto* row = new QHBoxLayout;
    auto* field = named(new QLineEdit, QStringLiteral("procura"));
    auto* caption = new QLabel(QStringLiteral("&Procurar:"));
    // The buddy makes the & in the caption work: Alt+P moves the focus to the field.
    caption->setBuddy(field);
    row->addWidget(caption);
    row->addWidget(field, 1);
    row->addWidget(named(new QPushButton, QStringLiteral("Localizar")));
    auto* found = named(new QLabel, QStringLiteral("achado"));
    found->setMinimumWidth(kContentsWidth);
    row->addWidget(found, 1);
    return row;
}

QSplitter* contentsAndText() {
    auto* contents = named(new QListWidget, QStringLiteral("sumario"));
    contents->setAccessibleName(QStringLiteral("Partes do guia"));
    auto* text = named(new QTextBrowser, QStringLiteral("texto"));
    text->setAccessibleName(QStringLiteral("Guia do Jogador"));
    auto* sides = new QSplitter(Qt::Horizontal);
    sides->addWidget(contents);
    sides->addWidget(text);
    sides->setStretchFactor(1, 1);
    sides->setSizes({kContentsWidth, kTextWidth});
    sides->setChildrenCollapsible(false);
    return sides;
}

}  // namespace

std::unique_ptr<QWidget> makeGuideView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addLayout(searchRow());
    layout->addWidget(contentsAndText(), 1);
    // 240 + 640 + 3 * 8 = 904 wide: both sides and a margin at the left, the right and between
    // them.
    view->resize(kContentsWidth + kTextWidth + 3 * kMargin, 640);
    return view;
}

}  // namespace mrv::ui
