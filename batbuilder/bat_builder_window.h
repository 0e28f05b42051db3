#pragma once

#include "guide/guide_window.h"
#include "kit/controls.h"
#include "kit/window.h"

#include <string>
#include <vector>

namespace mrv {

// The one window of the batch-file builder: a text of batch lines that move an add-on's files into
// the game's folders, print messages and finally delete the batch file itself.
class BatBuilderWindow : public Window {
  public:
    static constexpr const char* kNewFileName = "erro.bat";
    static constexpr const char* kNewFileStatus = "Arquivo novo";
    static constexpr const char* kDiscardQuestion = "Descartar as alterações não salvas?";
    static constexpr const char* kGuideSection = "Criador de arquivos *.bat";

    // `homePage` is the address "Morvelo III OnLine" opens; `gameFolder` the folder "Instalar no jogo..."
    // offers first.
    BatBuilderWindow(Ports ports, std::string homePage, std::string gameFolder = "");

    void FormCreate();
    // The builder is the whole program: closing it, by "Sair" or by the title bar, ends the program. Closing,
    // "Novo" and "Abrir..." ask first when the text has changes not saved, and stop if the player says no.
    void FormClose();
    // Runs when the window has closed and the program should end.
    Handler onProgramEnd;

    void Novo1Click();
    void Abrir1Click();
    void Salvar1Click();
    void SalvarComo1Click();
    // Installs an add-on from its batch file on a desktop that cannot run one: nothing in it is run.
    void Instalar1Click();
    void Sair1Click();
    void Conteudo1Click();
    void Button2Click();
    void b1Click();
    void b2Click();
    void Button3Click();
    void Button1Click();
    void fileeditChange();
    void mensagemChange();

    const std::string& currentFileName() const { return fileName; }

    Memo batmemo{*this, "batmemo"};
    Label status{*this, "status"};
    Edit fileedit{*this, "fileedit"};
    Edit mensagem{*this, "mensagem"};
    RadioGroup group;
    Button b1{*this, "b1", "Adicionar arquivo"};
    Button b2{*this, "b2", "Adicionar mensagem"};
    Button Button1{*this, "Button1", "Morvelo III OnLine"};
    Button Button2{*this, "Button2", "Procurar..."};
    Button Button3{*this, "Button3", "Apagar arquivo *.bat ao final"};
    MenuItem Novo1{*this, "Novo1", "&Novo"};
    MenuItem Abrir1{*this, "Abrir1", "&Abrir..."};
    MenuItem Salvar1{*this, "Salvar1", "&Salvar"};
    MenuItem SalvarComo1{*this, "SalvarComo1", "Salvar &como..."};
    MenuItem Instalar1{*this, "Instalar1", "&Instalar no jogo..."};
    MenuItem Sair1{*this, "Sair1", "Sai&r"};
    MenuItem Conteudo1{*this, "Conteudo1", "&Conteúdo", "F1"};
    // The player's guide, read from the game folder and opened at the builder's section.
    GuideWindow guide;

  private:
    void addLine(const std::string& line);
    void saveTo(const std::string& path);
    // True when nothing unsaved would be lost, or when the player agrees to lose it.
    bool mayDiscardChanges();

    Ports ports;
    std::string homePage;
    std::string gameFolder;
    std::string fileName;
    // False while the file name is still the one a new text starts with, which the player never chose.
    bool fileChosen = false;
    // The text as it was last started, opened or saved.
    std::vector<std::string> savedText;
};

}  // namespace mrv
