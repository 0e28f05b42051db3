/*
 * Builds the chronicle's list side and its panel of categories in one row. Both have fixed widths,
 * so the panel is shown or cut off purely by how wide the view is. The height is flexible, and the
 * list takes the spare part of it. Widgets are only created and named here; no signal is
 * connected.
 */
#include "game/world/view/event_log_view.h"

#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

// The rules set the narrow width to 412 and the wide one to 617: the list side fills the first, the
// panel of categories the difference.
constexpr int kMargin = 8;
// 412 - 16 gives 396. With the left margin and the spacing after it, the panel starts at 8 + 396 +
// 8 = 412, just past the narrow view.
constexpr int kListSide = 412 - 2 * kMargin;
// 617 - 412 - 8 gives 197, so the panel ends at 412 + 197 = 609 and the right margin fills up to
// 617.
constexpr int kCategorySide = 617 - 412 - kMargin;

QListWidget* entryList() {
    auto* list = named(new QListWidget, QStringLiteral("lista"));
    list->setAccessibleName(QStringLiteral("Registro"));
    list->setMinimumHeight(220);
    // The element's border pieces are its frame.
    list->setFrameShape(QFrame::NoFrame);
    // The pop-up menu is made of the list's own actions, in the order they are added below.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto addAction = [list](const char* name) {
        auto* action = named(new QAction(list), QString::fromLatin1(name));
        // Del deletes an entry only while the list has the focus, never the text being typed.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        list->addAction(action);
    };
    addAction("LerItem");
    auto* separator = new QAction(list);
    separator->setSeparator(true);
    list->addAction(separator);
    addAction("ApagarItem");
    addAction("Limpar");
    return list;
}

QWidget* listSide() {
    auto* side = new QWidget;
    side->setFixedWidth(kListSide);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(framed(entryList()), 1);

    auto* entry = new QHBoxLayout;
    auto* item = named(new QLineEdit, QStringLiteral("Edit1"));
    item->setAccessibleName(QStringLiteral("Novo item"));
    entry->addWidget(item, 1);
    entry->addWidget(named(new QPushButton, QStringLiteral("Button1")));
    layout->addLayout(entry);

    auto* options = new QHBoxLayout;
    options->addWidget(named(new QCheckBox, QStringLiteral("datar")));
    options->addStretch();
    options->addWidget(named(new QPushButton, QStringLiteral("Button2")));
    layout->addLayout(options);
    return side;
}

QWidget* categoryPanel() {
    auto* panel = named(new QFrame, QStringLiteral("Panel1"));
    panel->setFixedWidth(kCategorySide);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    auto* title = new QLabel(QStringLiteral("Fatos a seres registrados:"));
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    // The names run from i1 to i10, so the numbering starts at 1, not 0.
    for (int i = 1; i <= 10; ++i) layout->addWidget(named(new QCheckBox, QStringLiteral("i%1").arg(i)));
    layout->addStretch();
    return panel;
}

}  // namespace

std::unique_ptr<QWidget> makeEventLogView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(view.get());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(listSide());
    layout->addWidget(categoryPanel());
    // By default the layout would force its minimum width, 617, on the view; lifting that lets it
    // shrink to 412 and hide the panel.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    view->resize(412, 340);
    return view;
}

}  // namespace mrv::ui
