/*
 * Builds the two halves of a binding test: a window of controls whose handlers count events, and a
 * Qt view with widgets to show them. The halves share nothing but names, since each widget's
 * object name equals its control's name, which is what bindByName looks up.
 */
#include "sample_window.h"

#include "records/failure.h"

#include <QMenuBar>

SampleWindow::SampleWindow(mrv::WindowHost& host) : Window("Amostra", "Amostra", host) {
    // The starting state is set before the handlers below are attached, so it adds nothing to the
    // counters.
    aviso.setCaption("Olá");
    racas.setItems({"Dragão", "Fada", "Gnomo"});
    nomes.setItems({"Ana", "Bia", "Caio"});
    dia.check();

    falar.onClick = [this] {
        ++falas;
        aviso.setCaption("Falando");
        // Thrown after the count and the caption have changed, so both stay changed when the click
        // fails.
        if (falarFails) throw mrv::Failure(mrv::failure_text::cannotOpenFile("fala.wav"));
    };
    falar.onMouseDown = [this] { ++falarPresses; };
    nome.text().setOnChange([this] { ++nomeChanges; });
    diario.onChange = [this] { ++diarioChanges; };
    diario.onDoubleClick = [this] { ++diarioDoubleClicks; };
    foto.onClick = [this] { ++fotoClicks; };
    som.onClick = [this] { ++somClicks; };
    racas.onSelect = [this] { ++racaSelections; };
    nomes.onSelect = [this] { ++nomeSelections; };
    semana.onChange = [this] { ++semanaChanges; };
    sair.onClick = [this] { ++sairClicks; };
    paginas.onChange = [this] { ++paginaChanges; };
}

namespace {

template <typename W>
W* place(QWidget* parent, const char* name, QRect geometry) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

SampleForm::SampleForm() : view(std::make_unique<QMainWindow>()) {
    view->resize(420, 300);
    auto* central = new QWidget(view.get());
    view->setCentralWidget(central);
    // Placed first, so it lies beneath the siblings it covers; Qt stacks later children on top.
    fundo = place<QLabel>(central, "fundo", {0, 0, 420, 280});
    aviso = place<QLabel>(central, "aviso", {10, 10, 150, 20});
    nome = place<QLineEdit>(central, "nome", {10, 35, 150, 24});
    diario = place<QPlainTextEdit>(central, "diario", {10, 65, 150, 60});
    falar = place<QPushButton>(central, "falar", {10, 130, 80, 28});
    foto = place<QLabel>(central, "foto", {180, 10, 64, 64});
    som = place<QCheckBox>(central, "som", {180, 80, 80, 20});
    dia = place<QRadioButton>(central, "dia", {180, 100, 80, 20});
    noite = place<QRadioButton>(central, "noite", {180, 120, 80, 20});
    // Has the same parent as dia and noite, so Qt would by default make all three exclusive; bind
    // turns that off for a control that is not grouped.
    sozinho = place<QRadioButton>(central, "sozinho", {180, 140, 80, 20});
    racas = place<QComboBox>(central, "racas", {270, 10, 120, 24});
    nomes = place<QListWidget>(central, "nomes", {270, 40, 120, 70});
    semana = place<QScrollBar>(central, "semana", {10, 165, 380, 16});
    elemento = place<mrv::ui::ShapeWidget>(central, "elemento", {300, 120, 40, 40});
    paginas = place<QTabBar>(central, "paginas", {10, 190, 200, 28});
    // The action starts without text and gets its caption from the bound MenuItem.
    sair = view->menuBar()->addMenu(QStringLiteral("&Jogo"))->addAction(QString());
    sair->setObjectName(QStringLiteral("sair"));
}
