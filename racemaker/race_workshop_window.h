#pragma once

#include "guide/guide_window.h"
#include "kit/controls.h"
#include "kit/window.h"
#include "racemaker/race_checks.h"
#include "records/line_record.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// The race workshop: a race file laid out as fields on pages, checked line by line as the player types.
// The file's lines are the document; each field writes its own line and nothing else, so a race opened
// and saved untouched is written back byte for byte. Ages are typed in years and months and kept in the
// game's ticks; pictures are named by their file in img1 and shown as the game will show them.
class RaceWorkshopWindow : public Window {
  public:
    static constexpr const char* kForm = "oficinaform";
    static constexpr const char* kTitle = "Morvelo III - Oficina de Raças";
    static constexpr const char* kDiscardQuestion = "Descartar as alterações não salvas?";
    static constexpr const char* kRaceFolder = "racas";
    static constexpr const char* kPictureFolder = "img1\\";
    static constexpr const char* kPictureFilter = "Arquivos de bitmap (*.bmp)|*.bmp";
    // What the race dome writes of a race nobody leads yet.
    static constexpr const char* kNobody = "Ninguém";
    static constexpr const char* kNoLeaderPhrase = "Esta raça ainda espera por quem a lidere.";
    static constexpr const char* kGuideSection = "Oficina de Raças";
    enum Page { Identity, Ages, Pictures, Phrases, Values, Attacks, Leader, Trial };

    RaceWorkshopWindow(Ports ports, std::string programFolder);

    // Learns the names and codes of the races already in the game's folder, which a race must not take.
    void FormCreate();
    // The workshop is the whole program: closing it, by "Sair" or by the title bar, ends the program.
    // Closing, "Novo" and "Abrir..." ask first when the race has changes not saved.
    void FormClose();
    // Runs when the window has closed and the program should end.
    Handler onProgramEnd;

    void Novo1Click();
    void Abrir1Click();
    void Salvar1Click();
    void SalvarComo1Click();
    void Sair1Click();
    void Conteudo1Click();
    void paginasChange();
    // Shows the race as the race dome and the main window will show it.
    void experimentarClick();
    // Gives the race back to nobody, as a race that was never led.
    void limparClick();
    void imortalClick();
    // Picks the picture of race line `line` from a file dialog.
    void escolherClick(int line);
    // Shows the page of the problem chosen; a double click also puts the cursor in its field.
    void problemasSelect();
    void problemasDblClick();

    const LineRecord& race() const { return document; }
    const std::vector<workshop::Problem>& problems() const { return found; }
    const std::string& currentFileName() const { return fileName; }
    // The text a field shows of race line `line`, typed or chosen.
    Edit& field(int line) { return texts.at(line); }
    ListControl& choice(int line) { return choices.at(line); }

    MenuItem Novo1{*this, "Novo1", "&Novo"};
    MenuItem Abrir1{*this, "Abrir1", "&Abrir..."};
    MenuItem Salvar1{*this, "Salvar1", "&Salvar"};
    MenuItem SalvarComo1{*this, "SalvarComo1", "Salvar &como..."};
    MenuItem Sair1{*this, "Sair1", "Sai&r"};
    MenuItem Conteudo1{*this, "Conteudo1", "&Conteúdo", "F1"};
    // The player's guide, opened at the workshop's section.
    GuideWindow guide;
    PageControl paginas{
        *this,
        "paginas",
        {"Identidade", "Idades", "Figuras", "Frases", "Valores", "Ataques", "Líder", "Experimentar"}};

    // An age in years and months, and the ticks it is kept in.
    struct AgeFields {
        AgeFields(Window& owner, int line);
        Edit years;
        Edit months;
        Label ticks;
    };
    // Race lines 3 to 10, by line.
    std::map<int, AgeFields> ages;
    CheckBox imortal{*this, "imortal", "Imortal"};
    // The picture each picture line names, and the button that chooses it.
    std::map<int, PictureBox> previews;
    std::map<int, Button> choosers;
    Button limpar{*this, "limpar", "Limpar liderança"};

    Label resumo{*this, "resumo"};
    ListControl problemas{*this, "problemas"};
    Button experimentar{*this, "experimentar", "Experimentar"};

    // A growth stage as the creature shows it.
    struct Stage {
        Stage(Window& owner, int number);
        PictureBox picture;
        Label caption;
    };
    Memo descricao{*this, "descricao"};
    Label vida{*this, "vida"};
    std::array<Stage, 8> etapas{Stage(*this, 1), Stage(*this, 2), Stage(*this, 3), Stage(*this, 4),
                                Stage(*this, 5), Stage(*this, 6), Stage(*this, 7), Stage(*this, 8)};

  private:
    void makeFields();
    void wireHints();
    // Writes what the player typed or chose into the line, growing a short file up to it.
    void writeLine(int line, std::string_view text);
    // Writes the line and shows it in its field, for a line the workshop fills in itself.
    void putLine(int line, std::string_view text);
    void choiceSelect(int line);
    // Shows every field from the lines, as a race is started or opened.
    void showRace();
    void showChoice(int line);
    void showAge(int line);
    void showPicture(int line);
    void showCaption();
    void recheck();
    void fillTrial();
    workshop::PictureFacts probe(const std::string& name);
    std::optional<Picture> pictureNamed(const std::string& name);
    void learnOtherRaces();
    // Whether the player may write the race as it is: when it has problems, only on the player's word.
    bool mayWrite();
    void saveTo(const std::string& path);
    // True when nothing unsaved would be lost, or when the player agrees to lose it.
    bool mayDiscardChanges();
    // Makes `race` the race worked on, as the file `path` holds it (none for a new race).
    void takeRace(LineRecord race, std::string path);
    std::string raceFolder() const;
    std::string describe(const workshop::Problem& problem) const;

    Ports ports;
    std::string programFolder;
    std::string fileName;
    LineRecord document;
    // The lines as they were last started, opened or saved.
    std::vector<std::string> savedLines;
    std::vector<workshop::KnownRace> otherRaces;
    std::vector<workshop::Problem> found;
    // On while fields are filled from the lines, so that filling them writes nothing back.
    bool filling = false;
    // Fields of the lines typed as text, and of the lines chosen from a list.
    std::map<int, Edit> texts;
    std::map<int, ListControl> choices;
};

namespace workshop {

// A race of nobody yet: the ages, values and choices of a common race, the names and pictures to fill in.
LineRecord newRace();

// The lines the file of the race is written with: exactly the lines a race has, the missing ones empty.
LineRecord fileLines(const LineRecord& race);

// The ticks of an age typed as years and months, either left empty for none; a field that is no number
// is kept as typed, so that the checks name it.
std::string ageText(std::string_view years, std::string_view months);

}  // namespace workshop

}  // namespace mrv
