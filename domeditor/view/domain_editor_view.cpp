/*
 * Lays out the domain editor's window as plain Qt widgets and returns it without showing it or
 * connecting a signal. makeDomainEditorView() fills the menu bar, then stacks the parts that the
 * helpers build beside the text box. Controls are reached afterwards by the names given here, so
 * those strings must match what the users of the view look for.
 */
#include "domeditor/view/domain_editor_view.h"

#include "ui/view_parts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

// Labels are made without text and told apart by number alone: label(3) is named "Label3".
QLabel* label(int number) {
    return named(new QLabel, QStringLiteral("Label%1").arg(number));
}

// The actions start without text and carry only a name. The menu bar owns the menus and the menus
// own their actions, so nothing here needs deleting.
void addMenu(QMainWindow& window) {
    QMenu* domain = window.menuBar()->addMenu(QStringLiteral("&Domínio"));
    for (const char* name : {"Novo1", "Abrir1", "Salvar1", "SalvarComo1"}) {
        named(domain->addAction(QString()), QString::fromLatin1(name));
    }
    domain->addSeparator();
    named(domain->addAction(QString()), QStringLiteral("Sair1"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("A&juda"));
    named(help->addAction(QString()), QStringLiteral("Conteudo1"));
}

// The grid has three columns, and `row` moves on only at the last widget of each row. Labels 3 to
// 5 share row 3 because only label 5 carries the ++, and their fields then share row 4. A widget
// added after the ++ would land one row lower.
QGroupBox* editingGroup() {
    auto* group = new QGroupBox(QStringLiteral("Edição"));
    auto* grid = new QGridLayout(group);
    int row = 0;
    grid->addWidget(label(1), row++, 0, 1, 3);
    grid->addWidget(named(new QLineEdit, "nome"), row++, 0, 1, 3);
    grid->addWidget(label(2), row++, 0, 1, 3);
    // Shown as strength, intelligence, power, whatever order the file keeps them in.
    grid->addWidget(label(3), row, 0);
    grid->addWidget(label(4), row, 1);
    grid->addWidget(label(5), row++, 2);
    grid->addWidget(named(new QLineEdit, "forc"), row, 0);
    grid->addWidget(named(new QLineEdit, "int"), row, 1);
    grid->addWidget(named(new QLineEdit, "pod"), row++, 2);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, row++, 0, 1, 3);

    grid->addWidget(label(10), row++, 0, 1, 3);
    // The field spans columns 0 and 1 and leaves column 2 of the same row to its button.
    grid->addWidget(named(new QLineEdit, "numer"), row, 0, 1, 2);
    grid->addWidget(named(new QPushButton, "Button2"), row++, 2);
    grid->addWidget(label(6), row++, 0, 1, 3);
    grid->addWidget(named(new QComboBox, "tipo"), row++, 0, 1, 3);
    grid->addWidget(label(7), row++, 0, 1, 3);
    grid->addWidget(named(new QLineEdit, "dif"), row++, 0, 1, 3);
    grid->addWidget(label(8), row++, 0, 1, 3);
    grid->addWidget(named(new QLineEdit, "desc"), row++, 0, 1, 3);
    grid->addWidget(label(9), row++, 0, 1, 3);
    grid->addWidget(named(new QLineEdit, "fig"), row, 0, 1, 2);
    grid->addWidget(named(new QPushButton, "Button4"), row++, 2);
    grid->addWidget(named(new QPushButton, "Button1"), row, 0, 1, 1);
    grid->addWidget(named(new QPushButton, "Button3"), row++, 1, 1, 2);
    return group;
}

QWidget* guide() {
    auto* panel = named(new QFrame, "Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    auto* face = named(new QLabel, "Panda");
    face->setFixedSize(96, 96);
    layout->addWidget(face, 0, Qt::AlignTop);
    auto* speech = named(new QLabel, "aju");
    speech->setWordWrap(true);
    speech->setMinimumHeight(96);
    speech->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With stretch 1 against the picture's 0, the text takes all the width the fixed 96-pixel
    // picture leaves.
    layout->addWidget(speech, 1);
    return panel;
}

QWidget* decorations() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 5; ++i) {
        auto* picture = named(new QLabel, QStringLiteral("deco%1").arg(i));
        picture->setFixedSize(48, 48);
        layout->addWidget(picture);
    }
    // The stretch takes the spare width, so the five pictures stay together at the left edge.
    layout->addStretch();
    return row;
}

}  // namespace

// The caller owns the window, and the window owns everything in it through Qt's parent links.
// Widgets made without a parent get one when their layout is installed on `central` or when
// setCentralWidget() takes `central` itself.
std::unique_ptr<QWidget> makeDomainEditorView() {
    auto window = std::make_unique<QMainWindow>();
    addMenu(*window);
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);

    auto* left = new QVBoxLayout;
    left->addWidget(decorations());
    left->addWidget(editingGroup());
    left->addWidget(named(new QPushButton, "Button5"));
    left->addWidget(guide());
    left->addStretch();
    layout->addLayout(left);

    auto* text = named(new QPlainTextEdit, "dommemo");
    text->setAccessibleName(QStringLiteral("Arquivo do domínio"));
    // Without wrapping, each line of the text stays one line on screen, and long ones scroll
    // sideways.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setMinimumWidth(380);
    layout->addWidget(text, 1);

    window->setCentralWidget(central);
    window->resize(820, 640);
    return window;
}

}  // namespace mrv::ui
