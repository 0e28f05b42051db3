#pragma once

#include "kit/controls.h"
#include "kit/scheduler.h"
#include "kit/window.h"
#include "records/line_record.h"

#include <array>
#include <functional>
#include <string>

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

    DomainEditorWindow(Ports ports, Scheduler& scheduler, std::string programFolder, Pick pick);

    void FormCreate();
    // The editor is the whole program: closing it, by "Sair" or by the title bar, ends the program.
    void FormClose();
    // Runs when the window has closed and the program should end.
    Handler onProgramEnd;

    void Novo1Click();
    void Abrir1Click();
    void Salvar1Click();
    void SalvarComo1Click();
    void Sair1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void PandaClick();
    void Timer1Timer();

    const std::string& currentFileName() const { return fileName; }

    Memo dommemo{"dommemo"};
    Edit nome{"nome"};
    Edit forc{"forc"};
    Edit int_{"int"};
    Edit pod{"pod"};
    Edit numer{"numer"};
    ListControl tipo{"tipo"};
    Edit dif{"dif"};
    Edit desc{"desc"};
    Edit fig{"fig"};
    Button Button1{"Button1", "Definir"};
    Button Button2{"Button2", "Procurar"};
    Button Button3{"Button3", "Adicionar"};
    Button Button4{"Button4", "Procurar"};
    Button Button5{"Button5", "Atualizar Informações Básicas"};
    PictureBox Panda{"Panda"};
    Label aju{"aju"};
    std::array<Label, 10> labels{Label("Label1"), Label("Label2"), Label("Label3"), Label("Label4"),
                                 Label("Label5"), Label("Label6"), Label("Label7"), Label("Label8"),
                                 Label("Label9"), Label("Label10")};
    std::array<PictureBox, 5> decorations{PictureBox("deco1"), PictureBox("deco2"), PictureBox("deco3"),
                                          PictureBox("deco4"), PictureBox("deco5")};
    MenuItem Novo1{"Novo1", "&Novo"};
    MenuItem Abrir1{"Abrir1", "&Abrir..."};
    MenuItem Salvar1{"Salvar1", "&Salvar"};
    MenuItem SalvarComo1{"SalvarComo1", "Salvar &Como..."};
    MenuItem Sair1{"Sair1", "Sai&r"};
    Timer Timer1;

  private:
    LineRecord document() const;
    void showStep(const LineRecord& record, int step);
    void explain(Label& label, const char* explanation);
    void explain(Button& button, const char* explanation);

    Ports ports;
    std::string programFolder;
    Pick pick;
    std::string fileName;
    Picture pandaN;
    Picture PandaP;
};

}  // namespace mrv
