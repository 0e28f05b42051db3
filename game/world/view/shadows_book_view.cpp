/*
 * Builds the notebook's view: a framed editor that takes the spare height, over one row of
 * buttons. The menu entries are actions held by the editor itself, so one object serves both the
 * pop-up menu and the keyboard shortcut.
 */
#include "game/world/view/shadows_book_view.h"

#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

constexpr int kMargin = 8;

QTextEdit* editor() {
    auto* book = widgetFor<QTextEdit>("livro");
    book->setAccessibleName(QStringLiteral("Livro das Sombras"));
    // The element's border pieces are its frame.
    book->setFrameShape(QFrame::NoFrame);
    // With the bar always there the text width stays the same, so lines do not wrap anew when the
    // text outgrows the view.
    book->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    book->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The order of the names is the order of the menu; N1, whose caption is "-", falls between the
    // clipboard entries and Selecionar Tudo.
    for (const char* name : {"Recortar1", "Copiar1", "Colar1", "N1", "SelecionarTudo1"}) {
        auto* action = named(new QAction(book), QString::fromLatin1(name));
        // The shortcuts act on the book only, never on the main window's keys.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        book->addAction(action);
    }
    return book;
}

QFrame* buttonPanel() {
    auto* panel = widgetFor<QFrame>("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(widgetFor<QPushButton>("Button1"));
    row->addWidget(widgetFor<QPushButton>("Button2"));
    // The stretch keeps the first two buttons at the left and the three alignment buttons at the
    // right.
    row->addStretch();
    for (const char* name : {"Button3", "Button4", "Button5"}) row->addWidget(widgetFor<QPushButton>(name));
    return panel;
}

}  // namespace

std::unique_ptr<QWidget> makeShadowsBookView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(framed(editor()), 1);
    layout->addWidget(buttonPanel());
    view->resize(600, 460);
    return view;
}

}  // namespace mrv::ui
