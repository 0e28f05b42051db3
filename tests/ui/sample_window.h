#pragma once

#include "kit/window.h"
#include "ui/shape_widget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>

#include <memory>
#include <vector>

// A window with one control of each kind, whose handlers count what the player did.
class SampleWindow : public mrv::Window {
  public:
    explicit SampleWindow(mrv::WindowHost& host);

    mrv::Label aviso{*this, "aviso"};
    mrv::Edit nome{*this, "nome", "Ana"};
    mrv::Memo diario{*this, "diario"};
    mrv::Button falar{*this, "falar", "&Falar"};
    mrv::PictureBox foto{*this, "foto"};
    mrv::CheckBox som{*this, "som", "Som"};
    std::vector<mrv::RadioButton*> turno;
    mrv::RadioButton dia{*this, "dia", "Dia", &turno};
    mrv::RadioButton noite{*this, "noite", "Noite", &turno};
    // Beside the others in the view, but in no group of the rules.
    mrv::RadioButton sozinho{*this, "sozinho", "Sozinho"};
    mrv::ListControl racas{*this, "racas"};
    mrv::ListControl nomes{*this, "nomes"};
    mrv::ScrollBar semana{*this, "semana", 1, 52, 1};
    mrv::Panel fundo{*this, "fundo"};
    mrv::Shape elemento{*this, "elemento", mrv::Shape::Kind::Circle};
    mrv::MenuItem sair{*this, "sair", "Sai&r", "Esc"};
    mrv::PageControl paginas{*this, "paginas", {"Vida", "Mundo"}};

    // FalarClick fails after changing the notice when this is set.
    bool falarFails = false;
    int falas = 0;
    int falarPresses = 0;
    int nomeChanges = 0;
    int diarioChanges = 0;
    int diarioDoubleClicks = 0;
    int fotoClicks = 0;
    int somClicks = 0;
    int racaSelections = 0;
    int nomeSelections = 0;
    int semanaChanges = 0;
    int sairClicks = 0;
    int paginaChanges = 0;
};

// The view of SampleWindow: a widget of the same name for each control, built in code.
struct SampleForm {
    SampleForm();

    std::unique_ptr<QMainWindow> view;
    QLabel* aviso;
    QLineEdit* nome;
    QPlainTextEdit* diario;
    QPushButton* falar;
    QLabel* foto;
    QCheckBox* som;
    QRadioButton* dia;
    QRadioButton* noite;
    QRadioButton* sozinho;
    QComboBox* racas;
    QListWidget* nomes;
    QScrollBar* semana;
    QLabel* fundo;
    mrv::ui::ShapeWidget* elemento;
    QAction* sair;
    QTabBar* paginas;
};
