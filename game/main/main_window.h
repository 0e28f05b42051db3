#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"
#include "records/line_record.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

// The main window: the world's calendar and theme, the open creature's picture, bars and speech, the
// sixteen picture buttons that open every other window, and the menus. It owns the world record and
// the calendar's cells, and CloseCreature, the one place where the game's state reaches the disk.
class MainWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Main;

    static constexpr const char* kWelcome = "Bem vindo ao Morvelo III";
    // How much play at most a crash can cost.
    static constexpr Millis kPlaySavedEvery = 60'000;
    static constexpr int kPictureRestLeft = 33;
    static constexpr int kPictureRestTop = 83;
    static constexpr int kPictureSize = 200;
    static constexpr int kBarBaseline = 282;
    // The upper legend of the bars ends here: a bar stops short of it.
    static constexpr int kBarCeiling = 108;
    static constexpr int kBarWidth = 10;
    static constexpr std::array<int, 3> kBarLefts = {250, 264, 278};

    explicit MainWindow(Game& game);

    void FormCreate() override;
    // Closing the main window ends the program, after saving everything.
    void FormClose();
    // Runs when the main window has closed and the program should end.
    Handler onProgramEnd;

    // Operations the other windows call.
    void EnableCareButtons();
    void EnableActivityButtons();
    void DisableCreatureButtons();
    // The cover over the column of picture buttons, so that no second activity opens.
    void CoverButtons();
    void UncoverButtons();
    // The flowers or fruits the circle lays over the creature, a picture of the program folder.
    void ShowDecoration(std::string_view relativePath);
    void HideDecoration();
    void EnableAscension();
    void DisableAscension();
    // "Novo..." and "Abrir...", which stay off while a creature is open or no world is defined.
    void EnableCreatureMenus(bool enabled);
    // Replaces the phrases the player can say.
    void SetPhrases(std::vector<std::string> phrases);
    void CloseCreature();
    // What a close writes, written while the creature is open, without closing anything: each file on its
    // own, only where it changed since the game last wrote it, and the creature only to its own file. It
    // never raises: a failure is told once, until a save succeeds.
    void SavePlay();
    void OpenHomePage();
    // The open creature's death: its picture, its soul kept by the world, the windows closed.
    void CreatureDies();
    // Shows a picture of img1 as the creature.
    void showCreature(std::string_view pictureName);
    // Bars stand on the baseline and grow upward.
    void setBarHeight(Shape& bar, int height);
    // Replaces the whole text of the message area.
    void showMessage(std::string_view text);
    // The season, " de " and the year, as the chronicle and the date label write it.
    std::string dateText() const;
    // True once the window that owns `flag` has run its creation handler.
    bool created(WindowFlag flag) const;
    ValueCell& flag(WindowFlag flag) { return windowFlags[indexOf(flag)]; }

    // Calendar (the change handlers of the cells and the clock's timers).
    void velocidadeChange();
    void semanaChange();
    void sazonChange();
    void anoChange();
    void luaChange();
    void luaposChange();
    void elemChange();
    void ativoChange();
    void semanatimerTimer();
    void luamovetimerTimer();
    void luastoptimerTimer();
    void agetimerTimer();

    // The picture buttons and the menus.
    void butClick(int number);
    void butMouseDown(int number);
    void butMouseUp(int number);
    void selectFace(char code);

    // Care and the creature's moods (care.cpp).
    void but2Click();
    void but3Click();
    void bt1Timer();
    void bt2Timer();
    void falatimerTimer();
    void EitimerTimer();
    void enfeiteClick();
    // Says something in the speech line, which empties itself 3 s after the last thing said.
    void say(std::string_view text);
    // Shows a mood picture of the creature for 3 s before it blinks again.
    void showMood(int pictureLine);
    void chooseSpeed(MenuItem& item);

    // Talking to the creature (conversation.cpp).
    void falacomboChange();
    void falasChange();
    void FalarClick();
    // The creature's answer is pieced together in the speech line, one piece after another.
    void addToSpeech(std::string_view piece);
    // What the face the player wears does to the creature after it has answered `spoken`.
    void wearFace(std::string_view spoken);
    // The hidden mode started by one exact phrase: it ends the program.
    void enterRealityMode();

    // The movement player: the school's sequences, one letter a tick (movements.cpp).
    // Starts the sequence of every scheme whose trigger word the spoken text holds; the last one plays.
    void startMatchingSequences(std::string_view spoken);
    void seqtimerTimer();
    void playLetter(char letter);
    // Stops the player and puts the creature back in its place.
    void stopMovements();
    // Milliseconds between two letters of a sequence.
    void SetMovementSpeed(Millis interval) { seqtimer.setInterval(interval); }

    // The blessings of the creature's moon, season and element (bonuses.cpp).
    void bonluaClick();
    void bonsazonClick();
    void bonelClick();

    // Cells.
    ValueCell dir{"dir"};
    LineRecord info{std::vector<std::string>{"", ""}};
    ValueCell ano{"ano"};
    ValueCell lua{"lua"};
    ValueCell semana{"semana"};
    ValueCell sazon{"sazon"};
    ValueCell elem{"elem"};
    ValueCell ativo{"n"};
    ValueCell velocidade{"velocidade"};
    ValueCell luapos{"0"};
    ValueCell rosto{"n"};
    ValueCell falas{"0"};

    // Title panel.
    Panel titlepanel{*this, "titlepanel"};
    Button bonel{*this, "bonel"};
    Button bonlua{*this, "bonlua"};
    Button bonsazon{*this, "bonsazon"};
    Memo aviso{*this, "aviso"};
    Label sabacap{*this, "sabacap"};
    Label datacap{*this, "datacap"};
    Label luacap{*this, "luacap"};
    Label elecap{*this, "elecap"};
    PictureBox cheiapic{*this, "cheiapic"};
    Shape shape{*this, "shape", Shape::Kind::Circle};
    Shape shapin{*this, "shapin", Shape::Kind::RoundRectangle};

    // The creature's place.
    PictureBox sazonpic{*this, "sazonpic"};
    PictureBox ampic{*this, "ampic"};
    PictureBox enfeite{*this, "enfeite"};
    BorderPieces borders{*this};
    Shape hbar{*this, "hbar"};
    Shape cbar{*this, "cbar"};
    Shape pbar{*this, "pbar"};
    PictureBox hcp1{*this, "hcp1"};
    PictureBox hcp2{*this, "hcp2"};

    // Bottom panel.
    Panel baipanel{*this, "baipanel"};
    ListControl falacombo{*this, "falacombo"};
    Button Falar{*this, "Falar", "Falar"};
    Label Falacaption{*this, "Falacaption"};
    std::array<Button, 5> faces{Button(*this, "rn"), Button(*this, "rf"), Button(*this, "rt"),
                                Button(*this, "rz"), Button(*this, "rs")};

    // Right panel.
    Panel dirpanel{*this, "dirpanel"};
    std::array<Button, 16> buttons;
    PictureBox backpanel{*this, "backpanel"};

    // Menus.
    MenuItem Morvelo1{*this, "Morvelo1", "&Morvelo"};
    MenuItem Janelas1{*this, "Janelas1", "&Janelas"};
    MenuItem Tempo1{*this, "Tempo1", "&Tempo"};
    MenuItem Ajuda1{*this, "Ajuda1", "A&juda"};
    MenuItem Novo1{*this, "Novo1", "&Novo...", "Ctrl+N"};
    MenuItem Abrir1{*this, "Abrir1", "A&brir...", "Ctrl+A"};
    MenuItem Fechar1{*this, "Fechar1", "&Fechar", "Ctrl+F"};
    MenuItem Sair1{*this, "Sair1", "&Sair", "Esc"};
    MenuItem Mundo1{*this, "Mundo1", "M&undo", "F1"};
    MenuItem LivrodasSombras1{*this, "LivrodasSombras1", "Li&vro das Sombras", "F2"};
    MenuItem Musica1{*this, "Musica1", "Mús&ica", "F3"};
    MenuItem Registro1{*this, "Registro1", "Re&gistro", "F4"};
    MenuItem Lento1{*this, "Lento1", "&Lento", "F5"};
    MenuItem Normal1{*this, "Normal1", "&Normal", "F6"};
    MenuItem Rapido1{*this, "Rapido1", "&Rápido", "F7"};
    MenuItem Conteudo1{*this, "Conteudo1", "&Conteúdo", "F8"};
    MenuItem OnLine1{*this, "OnLine1", "Morvelo &OnLine"};
    MenuItem Sobre1{*this, "Sobre1", "Sobre Morvelo III..."};

    // The calendar's timers and the age tick.
    Timer semanatimer;
    Timer luamovetimer;
    Timer luastoptimer;
    Timer agetimer;
    // The creature's blinking, its speech line and its wait for a greeting.
    Timer bt1;
    Timer bt2;
    Timer falatimer;
    Timer Eitimer;
    // The movement player and the letter it plays next.
    Timer seqtimer;
    int seqPosition = 0;

    Button& but(int number) { return buttons[static_cast<std::size_t>(number - 1)]; }
    PictureBox& b(int number) { return borders[static_cast<std::size_t>(number - 1)]; }

  private:
    void loadPicture(PictureBox& box, std::string_view relativePath);
    void loadButtonPicture(int number, std::string_view separator, char state);
    void wireControls();
    void wireCells();
    // Tells, on each button the open creature needs, why it is off: no creature, a dead one, or one
    // that has yet to grow into it.
    void explainCreatureButtons(bool creatureDead);
    void applyElement(std::string_view element);
    bool creatureBornAndOpen();
    // Every window that works on the open creature runs its closing and is gone, one whose closing fails
    // too; the first failure is told once they all are.
    void closeCreatureWindows(CreatureLeaves how);
    // The calendar, and once the world is defined the world window's definition, as a close keeps them
    // in the world.
    void writePlayInto(LineRecord& world);
    // The music settings, the chronicle, the spell book and the phrases, each run by `apart` on its own.
    void saveKeptFiles(const std::function<void(const std::function<void()>&)>& apart);
    // Nothing is written over a world that did not load.
    void saveWorld(const LineRecord& world);

    std::array<ValueCell, kWindowFlagCount> windowFlags;
    KeptFile phrases;
    // Stores the world's line into a calendar cell, which from then on is saved back into that line.
    void restoreCalendarCell(ValueCell& cell, int worldLine);

    // A world file that did not load is never overwritten by the placeholder record, nor a calendar
    // cell that start-up did not reach by the cell's placeholder text.
    bool worldLoaded = false;
    std::vector<std::pair<ValueCell*, int>> restoredCalendar;
    // What the world file holds as the game last read or wrote it.
    std::optional<std::string> worldBytes;
    // When play was last saved while a creature lived, and the failure then told.
    Millis playSavedAt = 0;
    std::optional<std::string> playFailureTold;
};

}  // namespace mrv
