#pragma once

#include "kit/controls.h"
#include "kit/window.h"

#include <string>

namespace mrv {

// The one window of the batch-file builder: a text of batch lines that move an add-on's files into
// the game's folders, print messages and finally delete the batch file itself.
class BatBuilderWindow : public Window {
  public:
    static constexpr const char* kNewFileName = "erro.bat";
    static constexpr const char* kNewFileStatus = "Arquivo novo";

    // `homePage` is the address "Morvelo III OnLine" opens.
    BatBuilderWindow(Ports ports, std::string homePage);

    void FormCreate();

    void Novo1Click();
    void Abrir1Click();
    void Salvar1Click();
    void SalvarComo1Click();
    void Sair1Click();
    void Button2Click();
    void b1Click();
    void b2Click();
    void Button3Click();
    void Button1Click();
    void fileeditChange();
    void mensagemChange();

    const std::string& currentFileName() const { return fileName; }

    Memo& batmemo = adopt(memo);
    Label& status = adopt(statusLabel);
    Edit& fileedit = adopt(fileEdit);
    Edit& mensagem = adopt(messageEdit);
    RadioGroup& group = adopt(targetGroup);
    Button& b1 = adopt(addFileButton);
    Button& b2 = adopt(addMessageButton);
    Button& Button1 = adopt(homePageButton);
    Button& Button2 = adopt(browseButton);
    Button& Button3 = adopt(deleteSelfButton);
    MenuItem& Novo1 = adopt(newItem);
    MenuItem& Abrir1 = adopt(openItem);
    MenuItem& Salvar1 = adopt(saveItem);
    MenuItem& SalvarComo1 = adopt(saveAsItem);
    MenuItem& Sair1 = adopt(quitItem);

  private:
    void addLine(const std::string& line);
    void saveTo(const std::string& path);

    Ports ports;
    std::string homePage;
    std::string fileName;

    Memo memo{"batmemo"};
    Label statusLabel{"status"};
    Edit fileEdit{"fileedit"};
    Edit messageEdit{"mensagem"};
    RadioGroup targetGroup;
    Button addFileButton{"b1", "Adicionar arquivo"};
    Button addMessageButton{"b2", "Adicionar mensagem"};
    Button homePageButton{"Button1", "Morvelo III OnLine"};
    Button browseButton{"Button2", "Procurar..."};
    Button deleteSelfButton{"Button3", "Apagar arquivo *.bat ao final"};
    MenuItem newItem{"Novo1", "&Novo"};
    MenuItem openItem{"Abrir1", "&Abrir..."};
    MenuItem saveItem{"Salvar1", "&Salvar"};
    MenuItem saveAsItem{"SalvarComo1", "Salvar &como..."};
    MenuItem quitItem{"Sair1", "Sai&r"};
};

}  // namespace mrv
