#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "records/kept_file.h"
#include "records/line_record.h"
#include "records/spell_book.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// The magic window. On its page "Magia" the open creature casts the world's spells on itself or on
// another creature's file, prepares counter-magic and dismisses its familiar; on its page "Criar" it
// writes new spells of seven classes (spell_creation.cpp), and the world's book is counted, located in,
// extended with other books and, by the ruler alone, cut.
class MagicWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Magic;

    static constexpr const char* kBookFile = "texto\\magia.mg3";
    static constexpr const char* kNoPicture = "(nenhuma)";
    static constexpr const char* kCast = "Feitiço usado com sucesso!";
    static constexpr const char* kCounterMagicUsed = "O alvo usou contramágica!";
    static constexpr const char* kCounterMagicReady = "Contramágica preparada!";
    static constexpr const char* kOnlyTheRulerDeletes = "Apenas o Rei/Rainha pode apagar feitiços!";
    static constexpr const char* kNotASpellToDelete = "Este número não corresponde a um feitiço válido!";
    static constexpr const char* kLocateHint = "Escreva o nome do feitiço.";
    static constexpr const char* kNotLocated = "Feitiço não localizado.";
    static constexpr const char* kDismissQuestion = "Tem certeza que deseja eliminar seu familiar?";
    static constexpr const char* kDismissed = "Familiar eliminado!";
    static constexpr const char* kFieldsMissing = "Um ou mais campos não foram preenchidos!";
    static constexpr const char* kNoClass = "Você não criou um feitiço!";
    static constexpr const char* kNotAtFullStrength =
        "É necessário estar com Poder e Confiança em seus valores máximos para criar feitiços!";
    static constexpr const char* kFamiliarFieldsMissing =
        "Este familiar não pode ser criado: um ou mais campos não foram preenchidos!";
    static constexpr std::int32_t kDeletionPenalty = 3;
    static constexpr std::int32_t kCreationPractice = 25;

    explicit MagicWindow(Game& game);

    void FormCreate() override;
    // Covers the column, prepares, shows, plays the magic music.
    void showFromMainWindow() override;
    void Prepare();
    void FormClose();
    // The spells up to the book's first empty line, counted into `quantfeit`; every spell of the book
    // listed by name.
    void CountSpells();
    // Whether the book's text holds `word`, which spans no line break.
    bool bookHolds(std::string_view word) const;
    void saveBook();
    // The familiar's help with the chosen spell: its power off the power cost, a tenth of it off the
    // permanent one.
    void lowerCostsBy(std::int32_t familiarPower);

    // Casting.
    // Fills "Número:" with the line of the spell chosen by its name.
    void feiticosSelect();
    void Button2Click();
    void Button1Click();
    void usarClick();
    void Button4Click();
    void fambuttonClick();
    // The book.
    void Button10Click();
    void Button8Click();
    void Button9Click();
    // Creating spells (spell_creation.cpp).
    void Button5Click();
    void Button3Click();
    void chooseClass(int number);
    void Button7Click();
    void Button14Click();
    void Button16Click();
    void Button18Click();
    void Button6Click();
    void aparteClick();
    void Button11Click();
    void ClearSpellFields();
    // The new block, or nothing after telling the player why.
    std::optional<spell::Block> BuildSpell();

    PageControl book{*this, "book", {"Magia", "Criar"}};
    PictureBox Image1{*this, "Image1"};
    BorderPieces borders{*this};

    // Page "Magia".
    Edit num{*this, "num", "0"};
    ListControl feiticos{*this, "feiticos"};
    Button Button2{*this, "Button2", "OK"};
    Label nomefeit{*this, "nomefeit"};
    Label pod{*this, "pod", "0"};
    Label podperm{*this, "podperm", "0"};
    PictureBox magipic{*this, "magipic"};
    Label magitxt{*this, "magitxt"};
    std::vector<RadioButton*> targets;
    RadioButton si{*this, "si", "Usar feitiço em si próprio", &targets};
    RadioButton outro{*this, "outro", "Usar feitiço em outro morvelo:", &targets};
    Label nomealvo{*this, "nomealvo"};
    Button Button1{*this, "Button1", "Abrir"};
    Button usar{*this, "usar", "Usar o Feitiço!"};
    Label contracount{*this, "contracount", "0"};
    ScrollBar contrabar{*this, "contrabar", 0, 100, 0};
    Button Button4{*this, "Button4", "Preparar Contramágica"};
    Button fambutton{*this, "fambutton", "Eliminar Familiar"};
    Button Button5{*this, "Button5", "Criação de Feitiços"};

    // Page "Criar": the book's pages and the seven classes.
    PageControl bok{*this, "bok", {"Intro", "local", "1", "2", "3", "4", "5", "6", "7"}};
    Label quantfeit{*this, "quantfeit", "0"};
    Edit erase{*this, "erase", "0"};
    Button Button10{*this, "Button10", "Apagar Feitiço"};
    Button BitBtn1{*this, "BitBtn1", "->"};
    Label Label41{*this, "Label41", kLocateHint};
    Edit feitlocal{*this, "feitlocal"};
    Button Button8{*this, "Button8", "OK"};
    Button Button9{*this, "Button9", "Adicionar Páginas ao Livro de Feitiços"};
    Button BitBtn2{*this, "BitBtn2", "->"};

    Edit cnome{*this, "cnome"};
    Edit ctexto{*this, "ctexto"};
    Label cpic{*this, "cpic", kNoPicture};
    Button Button7{*this, "Button7", "Abrir"};
    Label cpod{*this, "cpod", "0"};
    Label cpodperm{*this, "cpodperm", "0"};
    Edit crestri{*this, "crestri"};
    std::array<Button, 7> classButtons;
    Button Button6{*this, "Button6", "Criar!"};
    Button aparte{*this, "aparte", "Salvar novo..."};
    Button Button11{*this, "Button11", "Ampliar antigo..."};
    Button Button3{*this, "Button3", "Feitiços"};
    // "Simplificar Feitiço" of classes I to VI, "Requisitar Auxílio do Familiar" of classes I to VII.
    std::array<Button, 6> simplifyButtons;
    std::array<Button, 7> familiarButtons;

    // Class I to IV: two bars each, with the labels that show them.
    ScrollBar confbar{*this, "confbar", -50, 50, 0};
    Label confnum{*this, "confnum", "0"};
    ScrollBar humorbar{*this, "humorbar", -50, 50, 0};
    Label humornum{*this, "humornum", "0"};
    ScrollBar bforbar{*this, "bforbar", 0, 100, 0};
    Label bfornum{*this, "bfornum", "0"};
    ScrollBar bintbar{*this, "bintbar", 0, 100, 0};
    Label bintnum{*this, "bintnum", "0"};
    ScrollBar forbar{*this, "forbar", -50, 50, 0};
    Label fornum{*this, "fornum", "0"};
    ScrollBar intbar{*this, "intbar", -50, 50, 0};
    Label intnum{*this, "intnum", "0"};
    ScrollBar hmaxbar{*this, "hmaxbar", -50, 50, 0};
    Label hmaxnum{*this, "hmaxnum", "0"};
    ScrollBar hminbar{*this, "hminbar", -50, 50, 0};
    Label hminnum{*this, "hminnum", "0"};

    // Class V.
    CheckBox racacheck{*this, "racacheck", "Mudar Raça"};
    Edit craca{*this, "craca"};
    Button Button14{*this, "Button14", "Abrir..."};
    CheckBox pixcheck{*this, "pixcheck", "Mudar Figuras"};
    Button Button16{*this, "Button16", "Abrir..."};
    Label picfonte{*this, "picfonte", kNoPicture};
    Label cpicn{*this, "cpicn", kNoPicture};
    Label cpicp{*this, "cpicp", kNoPicture};
    Label cpicf{*this, "cpicf", kNoPicture};
    Label cpict{*this, "cpict", kNoPicture};

    // Class VI.
    std::vector<RadioButton*> conditions;
    RadioButton naomuda{*this, "naomuda", "Não muda", &conditions};
    RadioButton vivo{*this, "vivo", "Vivo", &conditions};
    RadioButton morto{*this, "morto", "Morto", &conditions};
    CheckBox imortal{*this, "imortal", "Tornar Imortal"};

    // Class VII, the familiar.
    Edit fnome{*this, "fnome"};
    ListControl felem{*this, "felem"};
    Label picfonte2{*this, "picfonte2", kNoPicture};
    Button Button18{*this, "Button18", "Abrir..."};
    Label fpicn{*this, "fpicn", kNoPicture};
    Label fpicp{*this, "fpicp", kNoPicture};
    ScrollBar fforbar{*this, "fforbar", 0, 20, 0};
    Label ffornum{*this, "ffornum", "0"};
    ScrollBar fintbar{*this, "fintbar", 0, 20, 0};
    Label fintnum{*this, "fintnum", "0"};
    ScrollBar fpodbar{*this, "fpodbar", 0, 20, 0};
    Label fpodnum{*this, "fpodnum", "0"};

    LineRecord magimemo;
    // The target as its file holds it, and that file.
    LineRecord alvomemo;
    std::string targetFile;
    // The spell chosen with "OK", by the number of its first line.
    int selectedSpell = -1;
    // The first line of each spell that "feiticos" lists, in its order.
    std::vector<int> listedSpells;

  private:
    // "Usar o Feitiço!" says in its hint why it cannot be used, or what it does.
    void allowCasting(bool allowed, const std::string& reason = {});

    struct SpellClass;
    static const std::array<SpellClass, 7> kClasses;

    void wireCasting();
    void wireCreation();
    void explainCasting();
    void explainCreation();
    void showSpellCast(int first);
    void payForSpell();
    const SpellClass* currentClass() const;
    void recomputeCost();
    // What each class costs as its page is set, before any help.
    std::int32_t stateCost() const;
    std::int32_t bonusCost() const;
    std::int32_t attributesCost() const;
    std::int32_t humourCost() const;
    std::int32_t natureCost() const;
    std::int32_t lifeCost() const;
    std::int32_t familiarCost() const;
    void simplify(std::size_t index);
    void askFamiliar(std::size_t index);
    void lowerCost(Label& cost, std::int32_t by);
    // Shows a bar's position in its label and recomputes the cost.
    void follow(ScrollBar& bar, Label& shown);
    std::vector<spell::Pair> classPairs(const SpellClass& spellClass) const;
    bool familiarFieldsFilled() const;
    void spellStored(const spell::Block& block);
    void updateDefaultButton();

    KeptFile bookFile;
    // The race the class V spell gives.
    LineRecord chosenRace;
};

}  // namespace mrv
