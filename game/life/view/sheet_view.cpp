/*
 * Builds the character sheet as three raised panels stacked without gaps: identity, bars and
 * familiar. The identity and familiar panels use layouts, but the bars panel places its children
 * by coordinates, and its twelve bands start with no size. Those coordinates have to agree with
 * the band constants of SheetWindow, which shares the widgets by name.
 */
#include "game/life/view/sheet_view.h"

#include "game/main/main_window.h"
#include "ui/border_frame.h"
#include "ui/shape_widget.h"
#include "ui/view_parts.h"

#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

// The bars' panel has no layout: the rules give the bands their left edge and widths.
constexpr int kBarsWidth = 256;
// The lowest bar starts at 41 and is 14 high, so it ends at 55, inside both the legends (8 + 48 =
// 56) and the panel.
constexpr int kBarsHeight = 64;
constexpr int kLegendTop = 8;
constexpr int kLegendWidth = 16;
constexpr int kLegendHeight = 48;
// This legend covers 6 to 22, clear of the bands' left edge at 28.
constexpr int kUpperLegendLeft = 6;
// A full band ends at 28 + 200 = 228, so the legend starts beyond it and ends at 250 of the 256
// pixels.
constexpr int kLowerLegendLeft = 234;

QFrame* panel(const char* name) {
    auto* frame = named(new QFrame, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QWidget* identityPanel() {
    auto* frame = panel("p1");
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(14);
    auto* picture = named(new QLabel, "pic");
    picture->setFixedSize(MainWindow::kPictureSize, MainWindow::kPictureSize);
    picture->setScaledContents(true);
    auto* portrait = new QVBoxLayout;
    portrait->addWidget(framed(picture));
    portrait->addWidget(named(new QPushButton, "historia"));
    portrait->addStretch();
    layout->addLayout(portrait);

    auto* fields = new QFormLayout;
    // Captions and object names differ in places: "Criador:" shows "Dono" and "Estação:" shows
    // "Sazon".
    const std::pair<const char*, const char*> rows[] = {
        {"Nome:", "Nome"},   {"ID:", "ID"},         {"Raça:", "Raca"},
        {"Idade:", "Idade"}, {"Criador:", "Dono"},  {"Elemento:", "Elemento"},
        {"Lua:", "Lua"},     {"Estação:", "Sazon"},
    };
    for (const auto& [caption, name] : rows) {
        fields->addRow(heading(QString::fromUtf8(caption)), elided(named(new QLabel, name)));
    }
    layout->addLayout(fields, 1);
    return frame;
}

QWidget* barsPanel() {
    auto* frame = panel("p2");
    // Without a layout the frame's size hint ignores its children, so the minimum size is what
    // gives the panel its room.
    frame->setMinimumSize(kBarsWidth, kBarsHeight);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    named(new QLabel(frame), "fip1")->setGeometry(kUpperLegendLeft, kLegendTop, kLegendWidth, kLegendHeight);
    for (const char* prefix : {"f", "i", "p"}) {
        for (const char* band : {"branco", "cinza1", "cinza2", "preto"}) {
            // The frame is passed as parent because no layout will adopt the shape. Later siblings
            // are stacked above earlier ones, so within a bar "branco" lies lowest and "preto" on
            // top.
            auto* shape = new ShapeWidget(frame);
            // Prefix and band join into names such as "fcinza1", which must match those of the
            // bars in SheetWindow.
            shape->setObjectName(QString::fromLatin1(prefix) + QString::fromLatin1(band));
            shape->setGeometry(0, 0, 0, 0);
        }
    }
    named(new QLabel(frame), "fip2")->setGeometry(kLowerLegendLeft, kLegendTop, kLegendWidth, kLegendHeight);
    return frame;
}

QWidget* familiarPanel() {
    auto* frame = panel("p3");
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(heading(QStringLiteral("Familiar")));
    layout->addWidget(named(new QLabel, "fam"), 1);
    layout->addWidget(named(new QPushButton, "abrir"));
    return frame;
}

}  // namespace

std::unique_ptr<QWidget> makeSheetView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(identityPanel());
    layout->addWidget(barsPanel());
    layout->addWidget(familiarPanel());
    view->setFixedWidth(520);
    return view;
}

}  // namespace mrv::ui
