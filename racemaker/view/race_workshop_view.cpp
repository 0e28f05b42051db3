/*
 * Builds the widget tree of the workshop window and gives no widget a value or a handler, so what
 * fields show and what clicks do must come from code that finds the widgets by name. Most names
 * are a prefix plus a race line number, so the line constants decide both where a field stands and
 * which line it belongs to. One builder per page assembles small shared pieces such as the line
 * field, the picture preview and the chooser button. The entry point at the end stacks the pages
 * over the problems panel. Widgets are created without a parent and gain an owner when their
 * layout or container is attached.
 */
#include "racemaker/view/race_workshop_view.h"

#include "racemaker/race_checks.h"
#include "racemaker/race_lines.h"
#include "records/creature_record.h"
#include "records/race_record.h"
#include "ui/view_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

// Small enough for the twenty-three pictures of a race to be seen together.
constexpr int kThumbnailSide = 96;
constexpr int kStageSide = 120;
// Four across puts consecutive pictures in fours on one row, matching the four per stage that the
// page's note describes.
constexpr int kPictureColumns = 4;

// Joins prefix and line with no padding: "linha" and 12 give "linha12". The prefixes keep the
// several widgets of one line apart, so a line number may be used once per prefix in the window.
QString lineName(const char* prefix, int line) {
    return QString::fromLatin1(prefix) + QString::number(line);
}

QString caption(int line) {
    return QString::fromStdString(workshop::captionOf(line));
}

// The field of a race line, named for a screen reader by what the line holds.
template <typename W>
W* lineField(int line) {
    auto* field = named(new W, lineName("linha", line));
    // Set on the field itself because not every place that uses it puts a caption label beside it
    // as a form row does.
    field->setAccessibleName(caption(line));
    return field;
}

// The fixed size keeps the layout still whether a picture is loaded or not; the frame marks the
// empty place.
QLabel* preview(int line, int side) {
    auto* picture = named(new QLabel, lineName("ver", line));
    picture->setFixedSize(side, side);
    picture->setFrameShape(QFrame::StyledPanel);
    return picture;
}

QPushButton* chooser(int line) {
    auto* button = named(new QPushButton, lineName("escolher", line));
    // Works on a copy, so the caption shown elsewhere keeps its capital. The caption must not be
    // empty, since its first character is changed without a check.
    QString what = caption(line);
    what[0] = what[0].toLower();
    button->setAccessibleName(QStringLiteral("Escolher a ") + what);
    return button;
}

// A picture line: its picture over its name and the button that chooses it.
QWidget* pictureCell(int line, int side) {
    auto* cell = new QWidget;
    auto* layout = new QVBoxLayout(cell);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* title = new QLabel(caption(line));
    title->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(preview(line, side), 0, Qt::AlignHCenter);
    auto* name = new QHBoxLayout;
    // The stretch of 1 gives the name field all the spare width and leaves the button at its
    // natural size.
    name->addWidget(lineField<QLineEdit>(line), 1);
    name->addWidget(chooser(line));
    layout->addLayout(name);
    return cell;
}

// The content must already have its layout when it comes here, since a scroll area does not show a
// widget whose layout is added later. The area takes ownership of the content.
QWidget* scrolled(QWidget* content) {
    auto* area = new QScrollArea;
    // Lets the content widen with the window; without it the content would stay at its own size
    // hint and leave the rest of the area blank.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field inside, and the area follows it: the area itself is no stop.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    return area;
}

QLabel* note(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Rows follow the order of the list given, and leaderPage relies on this when it inserts a row by
// its position.
QFormLayout* formOf(std::initializer_list<int> lines) {
    auto* form = new QFormLayout;
    for (int line : lines) {
        // A line with a set of allowed values gets a combo box and any other a text field, so
        // giving a line choices in the checks changes its widget here too.
        const bool chosen = !workshop::choicesOf(line).empty();
        QWidget* field =
            chosen ? static_cast<QWidget*>(lineField<QComboBox>(line)) : lineField<QLineEdit>(line);
        form->addRow(caption(line) + QStringLiteral(":"), field);
    }
    return form;
}

QWidget* identityPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(
        formOf({race::kName, race::kSex, race::kCode, race::kCriterion, race::kAdvisedAttackValue}));
    layout->addWidget(note(QStringLiteral(
        "O código são poucas letras só desta raça: vão no código de cada morvelo dela e na lista "
        "das raças amigas de um morvelo. O critério de liderança é o que o Domo de Raças compara "
        "para decidir quem faz amizade com a raça e quem a lidera.")));
    layout->addStretch();
    return page;
}

// Ages have no "linha" field: each line is split into "anos" and "meses" to type in and a "tiques"
// label beside them.
QWidget* agesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    grid->addWidget(heading(QStringLiteral("Anos")), 0, 1);
    grid->addWidget(heading(QStringLiteral("Meses")), 0, 2);
    for (int line = race::kFirstChangeAge; line <= race::kLifeSpan; ++line) {
        // Row 0 holds the headings, so the first age falls on row 1 and each later line one row
        // lower.
        const int row = line - race::kFirstChangeAge + 1;
        grid->addWidget(new QLabel(caption(line) + QStringLiteral(":")), row, 0);
        auto* years = named(new QLineEdit, lineName("anos", line));
        // The row's label names neither field alone, so the unit is added to tell the two apart
        // for a screen reader.
        years->setAccessibleName(caption(line) + QStringLiteral(", anos"));
        grid->addWidget(years, row, 1);
        auto* months = named(new QLineEdit, lineName("meses", line));
        months->setAccessibleName(caption(line) + QStringLiteral(", meses"));
        grid->addWidget(months, row, 2);
        grid->addWidget(named(new QLabel, lineName("tiques", line)), row, 3);
    }
    // Same row as the loop's last line, the life span, in the column just after its ticks.
    grid->addWidget(named(new QCheckBox, "imortal"), race::kLifeSpan - race::kFirstChangeAge + 1, 4);
    // Column 5 holds nothing; it takes the spare width so that the fields stay together at the
    // left.
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);
    layout->addWidget(note(QStringLiteral("Cada idade vem depois da anterior. Um ano do morvelo tem %1 "
                                          "tiques, e um mês, %2. A infância, a juventude, a "
                                          "idade adulta, a superioridade e o tempo de vida mudam de morvelo "
                                          "para morvelo: cada um recebe entre a metade "
                                          "e o dobro destas idades quando é criado.")
                               .arg(creature::kTicksPerYear)
                               .arg(creature::kTicksPerMonth)));
    layout->addStretch();
    return page;
}

QWidget* picturesPage() {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    std::vector<int> lines;
    for (int i = 0; i < race::kStagePictureCount; ++i) lines.push_back(race::kStagePictures + i);
    // These two lines lie apart from the run of stage pictures, so they are added by hand and come
    // last in the grid.
    lines.push_back(race::kChoicePicture);
    lines.push_back(race::kDomePicture);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int index = static_cast<int>(i);
        // Fills the grid row by row: index 5 goes to row 1, column 1.
        grid->addWidget(pictureCell(lines[i], kThumbnailSide), index / kPictureColumns,
                        index % kPictureColumns);
    }
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        note(QStringLiteral("Cada figura é um bitmap de %1 por %1 pixels da pasta img1. As quatro de cada "
                            "estágio são o morvelo normal, piscando, feliz e triste.")
                 .arg(workshop::kCreaturePictureSide)));
    layout->addWidget(scrolled(content), 1);
    return page;
}

QWidget* phrasesPage() {
    std::vector<int> lines;
    // The phrases lie in two separate runs of lines. Both loops stop before their end constant,
    // which is the first line that belongs to another page.
    for (int line = race::kGreetings; line < race::kStartingStrength; ++line) lines.push_back(line);
    for (int line = race::kHappyPhrase; line < race::kDomePicture; ++line) lines.push_back(line);
    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    for (int line : lines) form->addRow(caption(line) + QStringLiteral(":"), lineField<QLineEdit>(line));
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        note(QStringLiteral("O que o morvelo diz em cada situação. A confiança é a que ele tem em quem "
                            "fala com ele; um espaço no fim separa a frase do que o jogo junta a ela.")));
    layout->addWidget(scrolled(content), 1);
    return page;
}

QWidget* valuesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(formOf({race::kStartingStrength, race::kStartingIntelligence, race::kStartingPower,
                              race::kHighestHumourBase, race::kLowestHumourBase, race::kStagePowerGain}));
    layout->addWidget(
        note(QStringLiteral("Força, Inteligência e Poder iniciais vão de 0 a %1; na janela Novo Morvelo o "
                            "jogador ainda reparte mais 5 "
                            "pontos. As bases do humor, de 0 a %2, dizem entre que humores o morvelo se "
                            "sente bem. O Poder ganho soma-se "
                            "ao Poder máximo quando o morvelo se torna jovem, adulto e superior.")
                 .arg(workshop::kMostStartingValue)
                 .arg(workshop::kMostHumour)));
    layout->addStretch();
    return page;
}

// `number` counts from 0 while the title counts from 1.
QGroupBox* attackGroup(int number) {
    // Attacks are stored one after another in blocks of equal length, so field f of attack 1 is
    // line kAttacks + kLineCount + f.
    const int first = race::kAttacks + number * attack::kLineCount;
    auto* group = new QGroupBox(QStringLiteral("%1º ataque").arg(number + 1));
    auto* form = new QFormLayout(group);
    // Takes the field's place within the block, not a race line, so all the groups show the same
    // labels.
    const auto label = [](int field) {
        return QString::fromStdString(workshop::attackFieldCaption(field)) + QStringLiteral(":");
    };
    for (int field : {attack::kName, attack::kKind, attack::kAttribute}) {
        const int line = first + field;
        // The cast gives both branches one type, as a text field and a combo box pointer have no
        // common type for the conditional to pick.
        QWidget* widget = field == attack::kName ? static_cast<QWidget*>(lineField<QLineEdit>(line))
                                                 : lineField<QComboBox>(line);
        form->addRow(label(field), widget);
    }
    const int picture = first + attack::kPicture;
    auto* name = new QHBoxLayout;
    name->addWidget(lineField<QLineEdit>(picture), 1);
    name->addWidget(chooser(picture));
    form->addRow(label(attack::kPicture), name);
    form->addRow(QString(), preview(picture, workshop::kAttackPictureSide));
    // Every field from the healing one to the end of the block is taken as a factor, so a field of
    // another kind added there would get a plain text row too.
    for (int factor = attack::kHealing; factor < attack::kLineCount; ++factor)
        form->addRow(label(factor), lineField<QLineEdit>(first + factor));
    return group;
}

QWidget* attacksPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    for (int number = 0; number < race::kAttackCount; ++number) row->addWidget(attackGroup(number));
    layout->addLayout(row);
    layout->addWidget(
        note(QStringLiteral("Os amigos e membros da raça aprendem o 1º ataque depois de jovens, o 2º "
                            "depois de adultos e o 3º depois de superiores. Cada fator vai de 0 a %1; a "
                            "figura é um bitmap de %2 por %2 pixels da pasta img1.")
                 .arg(workshop::kMostAttackFactor)
                 .arg(workshop::kAttackPictureSide)));
    layout->addStretch();
    return page;
}

QWidget* leaderPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = formOf({race::kLeaderName, race::kLeaderPhrase, race::kLeaderPicture, race::kLeaderCode,
                         race::kLeaderValue});
    // Row 3 is the place just after the leader's picture name, third in the list above. Changing
    // that list's order means changing this number, or the preview lands under another field.
    form->insertRow(3, QString(), preview(race::kLeaderPicture, workshop::kCreaturePictureSide));
    layout->addLayout(form);
    layout->addWidget(
        note(QStringLiteral("O Domo de Raças escreve estas linhas quando um morvelo toma a liderança "
                            "da raça.")));
    layout->addWidget(named(new QPushButton, "limpar"), 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

QWidget* trialPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* text = named(new QPlainTextEdit, "descricao");
    text->setAccessibleName(QStringLiteral("Descrição no Domo de Raças"));
    text->setMaximumHeight(130);
    layout->addWidget(text);
    layout->addWidget(named(new QLabel, "vida"));
    auto* stages = new QGridLayout;
    // Stages are named from 1, like the eight that RaceWorkshopWindow holds; the two counts must
    // stay equal.
    for (int number = 1; number <= 8; ++number) {
        auto* cell = new QVBoxLayout;
        auto* picture = named(new QLabel, QStringLiteral("etapa%1").arg(number));
        picture->setFixedSize(kStageSide, kStageSide);
        picture->setFrameShape(QFrame::StyledPanel);
        cell->addWidget(picture, 0, Qt::AlignHCenter);
        auto* name = named(new QLabel, QStringLiteral("etapa%1nome").arg(number));
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->addWidget(name);
        // Two rows of four: stage 5 starts the second row at column 0.
        stages->addLayout(cell, (number - 1) / 4, (number - 1) % 4);
    }
    layout->addLayout(stages);
    layout->addStretch();
    return page;
}

// The actions are made without text; RaceWorkshopWindow declares menu items under these same
// names, with their captions and the F1 key. A name changed on one side only would break the
// match.
void addMenu(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Arquivo"));
    for (const char* name : {"Novo1", "Abrir1", "Salvar1", "SalvarComo1"}) {
        named(file->addAction(QString()), QString::fromLatin1(name));
    }
    file->addSeparator();
    named(file->addAction(QString()), QStringLiteral("Sair1"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("A&juda"));
    named(help->addAction(QString()), QStringLiteral("Conteudo1"));
}

QWidget* problemsPanel() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    // The central layout already has margins, so the panel adds none and lines up with the pages
    // above it.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QHBoxLayout;
    title->addWidget(heading(QStringLiteral("Problemas:")));
    // The summary takes the spare width, which pushes the trial button to the right edge.
    title->addWidget(named(new QLabel, "resumo"), 1);
    title->addWidget(named(new QPushButton, "experimentar"));
    layout->addLayout(title);
    auto* list = named(new QListWidget, "problemas");
    list->setAccessibleName(QStringLiteral("Problemas da raça"));
    list->setFixedHeight(130);
    layout->addWidget(list);
    return panel;
}

}  // namespace

// The caller owns the window, and through it every widget and action built here.
std::unique_ptr<QWidget> makeRaceWorkshopView() {
    auto window = std::make_unique<QMainWindow>();
    addMenu(*window);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* pages = named(new QTabWidget, "paginas");
    // The order must match the Page enum and the titles given to `paginas` in RaceWorkshopWindow,
    // as the tabs are added here with no text to tell them apart. A page moved only here would
    // stand under another page's title.
    for (QWidget* page : {identityPage(), agesPage(), picturesPage(), phrasesPage(), valuesPage(),
                          attacksPage(), leaderPage(), trialPage()})
        pages->addTab(page, QString());
    // Only the pages stretch, so a taller window gives its height to them and not to the problems
    // panel.
    layout->addWidget(pages, 1);
    layout->addWidget(problemsPanel());
    window->setCentralWidget(central);
    window->resize(940, 760);
    return window;
}

}  // namespace mrv::ui
