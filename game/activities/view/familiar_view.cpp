#include "game/activities/view/familiar_view.h"

#include "ui/view_parts.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace mrv::ui {
namespace {

constexpr int kPictureSide = 105;
constexpr int kClientHeight = 203;

}  // namespace

std::unique_ptr<QWidget> makeFamiliarView() {
    auto view = std::make_unique<QWidget>();
    auto* outer = new QVBoxLayout(view.get());
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = widgetFor<QFrame>("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setToolTip(QStringLiteral("Clique para prender ou soltar a janela"));
    outer->addWidget(panel);

    auto* row = new QHBoxLayout(panel);
    auto* picture = widgetFor<QLabel>("fampic");
    picture->setFixedSize(kPictureSide, kPictureSide);
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    auto* name = widgetFor<QLabel>("Nome");
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    column->addWidget(name);
    auto* facts = new QFormLayout;
    facts->addRow(QStringLiteral("Força:"), widgetFor<QLabel>("forca"));
    facts->addRow(QStringLiteral("Inteligência:"), widgetFor<QLabel>("inteli"));
    facts->addRow(QStringLiteral("Poder:"), widgetFor<QLabel>("poder"));
    facts->addRow(QStringLiteral("Elemento:"), widgetFor<QLabel>("elem"));
    column->addLayout(facts);
    column->addStretch();
    column->addWidget(widgetFor<QPushButton>("Button1"));
    row->addLayout(column, 1);
    view->resize(300, kClientHeight);
    return view;
}

}  // namespace mrv::ui
