/*
 * Builds the opening window in a single function: the framed picture on the left, and on the right
 * a form of facts above two buttons. The widgets carry names and start without contents.
 */
#include "game/life/view/opening_view.h"

#include "game/main/main_window.h"
#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace mrv::ui {

std::unique_ptr<QWidget> makeOpeningView() {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(window.get());

    auto* picture = named(new QLabel, "pic");
    picture->setFixedSize(MainWindow::kPictureSize, MainWindow::kPictureSize);
    // Aligned to the top, the frame keeps its size when the window grows taller.
    layout->addWidget(framed(picture), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    auto* facts = new QFormLayout;
    // Rows added with a string get a label whose buddy is the field. The name, race and creator go
    // through elided, as their length is not known beforehand.
    facts->addRow(QStringLiteral("Nome:"), elided(named(new QLabel, "nome")));
    facts->addRow(QStringLiteral("Raça:"), elided(named(new QLabel, "raca")));
    facts->addRow(QStringLiteral("Idade:"), named(new QLabel, "idade"));
    facts->addRow(QStringLiteral("Criador:"), elided(named(new QLabel, "dono")));
    facts->addRow(QStringLiteral("Senha:"), named(new QLineEdit, "senha"));
    column->addLayout(facts);
    // Pushes the buttons to the foot of the column.
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named(new QPushButton, "Button1"));
    buttons->addWidget(named(new QPushButton, "Button2"));
    column->addLayout(buttons);
    layout->addLayout(column, 1);

    window->resize(460, 250);
    return window;
}

}  // namespace mrv::ui
