/*
 * Builds the widget tree of the builder's window: the menu first, then the left column, the text
 * and the status label. Buttons and menu actions are made without captions; their object names
 * equal those of the controls in BatBuilderWindow, which hold the captions, so a name has to
 * change in both places.
 */
#include "batbuilder/view/bat_builder_view.h"

#include "ui/view_parts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

void addMenu(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Arquivo"));
    for (const char* name : {"Novo1", "Abrir1", "Salvar1", "SalvarComo1"})
        named(file->addAction(QString()), name);
    file->addSeparator();
    named(file->addAction(QString()), "Instalar1");
    file->addSeparator();
    named(file->addAction(QString()), "Sair1");
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("A&juda"));
    named(help->addAction(QString()), "Conteudo1");
}

// The widgets start without a parent and get one through the layouts, so `column` ends up owning
// them and the caller has to place only the column.
QWidget* fileColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);

    auto* fileGroup = new QGroupBox(QStringLiteral("Arquivos do pacote"));
    auto* fileLayout = new QVBoxLayout(fileGroup);
    fileLayout->addWidget(new QLabel(QStringLiteral("Nome do arquivo")));
    auto* nameRow = new QHBoxLayout;
    auto* fileEdit = named(new QLineEdit, "fileedit");
    nameRow->addWidget(fileEdit);
    nameRow->addWidget(named(new QPushButton, "Button2"));
    // The row's two widgets pass to `fileGroup` here, when their layout joins its layout.
    fileLayout->addLayout(nameRow);
    fileLayout->addWidget(named(new QGroupBox, "group"));
    fileLayout->addWidget(named(new QPushButton, "b1"));
    layout->addWidget(fileGroup);

    auto* messageGroup = new QGroupBox(QStringLiteral("Mensagens"));
    auto* messageLayout = new QVBoxLayout(messageGroup);
    messageLayout->addWidget(named(new QLineEdit, "mensagem"));
    messageLayout->addWidget(named(new QPushButton, "b2"));
    layout->addWidget(messageGroup);

    layout->addWidget(named(new QPushButton, "Button3"));
    // The stretch takes the spare height, which keeps Button1 at the bottom.
    layout->addStretch();
    layout->addWidget(named(new QPushButton, "Button1"));
    return column;
}

}  // namespace

std::unique_ptr<QWidget> makeBatBuilderView() {
    auto window = std::make_unique<QMainWindow>();
    addMenu(*window);
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(fileColumn());
    auto* text = named(new QPlainTextEdit, "batmemo");
    text->setAccessibleName(QStringLiteral("Arquivo de lote"));
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFont(QStringLiteral("Monospace")));
    text->setMinimumWidth(360);
    // The factor 1 gives spare width to the text, as the column has factor 0.
    layout->addWidget(text, 1);
    window->setCentralWidget(central);
    window->statusBar()->addWidget(named(new QLabel, "status"));
    window->resize(760, 480);
    return window;
}

}  // namespace mrv::ui
