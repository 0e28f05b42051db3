#pragma once

#include "guide/guide_window.h"
#include "kit/controls.h"
#include "kit/scheduler.h"
#include "kit/window.h"
#include "records/line_record.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace mrv {

// The domain editor's window. The text is the document: the fields are a working area that only
// "Definir", "Adicionar" and "Atualizar Informações Básicas" copy into it, and only "Abrir..." and
// "Procurar" copy out of it. A guide beside the fields explains whatever the player points at.
class DomainEditorWindow : public Window {
  public:
    // Gives a whole number from 0 to count - 1, each equally likely.
    using Pick = std::function<int(int count)>;

    static constexpr const char* kGuideNormalPicture = "img2\\edguia1.bmp";
    static constexpr const char* kGuideOtherPicture = "img2\\edguia2.bmp";
    static constexpr Millis kGuideRestMs = 3000;
    static constexpr Millis kGuideBlinkMs = 300;
    static const std::array<const char*, 5> kGuideTips;
    static constexpr const char* kDiscardQuestion = "Descartar as alterações não salvas do domínio?";
    static constexpr const char* kGuideSection = "Editor de Domínios";

    DomainEditorWindow(Ports ports, Scheduler& scheduler, std::string programFolder, Pick pick);

    void FormCreate();
    // The editor is the whole program: closing it, by "Sair" or by the title bar, ends the program. Closing,
    // "Novo" and "Abrir..." ask first when the text has changes not saved, and stop if the player says no.
    void FormClose();
    // Runs when the window has closed and the program should end.
    Handler onProgramEnd;

    void Novo1Click();
    void Abrir1Click();
    void Salvar1Click();
    void SalvarComo1Click();
    void Sair1Click();
    void Conteudo1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void PandaClick();
    void Timer1Timer();

    const std::string& currentFileName() const { return fileName; }

    Memo dommemo{*this, "dommemo"};
    Edit nome{*this, "nome"};
    Edit forc{*this, "forc"};
    Edit int_{*this, "int"};
    Edit pod{*this, "pod"};
    Edit numer{*this, "numer"};
    ListControl tipo{*this, "tipo"};
    Edit dif{*this, "dif"};
    Edit desc{*this, "desc"};
    Edit fig{*this, "fig"};
    Button Button1{*this, "Button1", "Definir"};
    Button Button2{*this, "Button2", "Procurar"};
    Button Button3{*this, "Button3", "Adicionar"};
    Button Button4{*this, "Button4", "Procurar"};
    Button Button5{*this, "Button5", "Atualizar Informações Básicas"};
    PictureBox Panda{*this, "Panda"};
    Label aju{*this, "aju"};
    std::array<Label, 10> labels{Label(*this, "Label1"), Label(*this, "Label2"), Label(*this, "Label3"),
                                 Label(*this, "Label4"), Label(*this, "Label5"), Label(*this, "Label6"),
                                 Label(*this, "Label7"), Label(*this, "Label8"), Label(*this, "Label9"),
                                 Label(*this, "Label10")};
    std::array<PictureBox, 5> decorations{PictureBox(*this, "deco1"), PictureBox(*this, "deco2"),
                                          PictureBox(*this, "deco3"), PictureBox(*this, "deco4"),
                                          PictureBox(*this, "deco5")};
    MenuItem Novo1{*this, "Novo1", "&Novo"};
    MenuItem Abrir1{*this, "Abrir1", "&Abrir..."};
    MenuItem Salvar1{*this, "Salvar1", "&Salvar"};
    MenuItem SalvarComo1{*this, "SalvarComo1", "Salvar &Como..."};
    MenuItem Sair1{*this, "Sair1", "Sai&r"};
    MenuItem Conteudo1{*this, "Conteudo1", "&Conteúdo", "F1"};
    Timer Timer1;
    // The player's guide, opened at the editor's section.
    GuideWindow guide;

  private:
    LineRecord document() const;
    void saveTo(const std::string& path);
    // True when nothing unsaved would be lost, or when the player agrees to lose it.
    bool mayDiscardChanges();
    void showStep(const LineRecord& record, int step);
    void explain(Label& label, const char* explanation);
    void explain(Button& button, const char* explanation);

    Ports ports;
    std::string programFolder;
    Pick pick;
    std::string fileName;
    // The text as it was last started, opened or saved.
    std::vector<std::string> savedText;
    Picture pandaN;
    Picture PandaP;
};

}  // namespace mrv
