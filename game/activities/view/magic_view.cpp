/*
 * Builds the widget tree of the magic window and hands back its root; nothing here connects a
 * signal. Small helpers make captions, edits, bars and clickable boxes, the page functions arrange
 * them in layouts, and makeMagicView puts the casting page and the creation page into one tab
 * widget. The creation page nests a further stack, filled by classPages, where the class pages
 * share the frame built by classPage. Controls are made under fixed names, which are the only link
 * to code that fills or watches them, so changing a name here breaks any lookup that relies on it.
 */
#include "game/activities/view/magic_view.h"

#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace mrv::ui {
namespace {

// Sizes in pixels. The stage is fixed rather than laid out, so the picture's place in stage() is
// worked out from these three values.
constexpr int kStageWidth = 320;
constexpr int kStageHeight = 240;
constexpr int kSpellPictureSide = 105;

// Captions are literals with accented letters, so the bytes are decoded explicitly as UTF-8. These
// labels get no name, since their text stays as it is.
QLabel* caption(const char* text) {
    return new QLabel(QString::fromUtf8(text));
}

// Passing a caption makes it the buddy of the edit, which ties the two together for keyboard focus
// and for screen readers. Callers that have no caption to pass set an accessible name on the edit
// instead.
QLineEdit* field(const char* name, QLabel* captionLabel = nullptr) {
    auto* edit = widgetFor<QLineEdit>(name);
    if (captionLabel) captionLabel->setBuddy(edit);
    return edit;
}

QScrollBar* bar(const char* name) {
    auto* scroll = widgetFor<QScrollBar>(name);
    // A Qt scroll bar made without an orientation is vertical, so it has to be turned before it
    // goes into a row.
    scroll->setOrientation(Qt::Horizontal);
    scroll->setMinimumWidth(220);
    return scroll;
}

// A label the player clicks to choose what it shows, drawn as a sunken box.
QLabel* choiceBox(const char* name) {
    auto* label = widgetFor<QLabel>(name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(140);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// The background of the circle with the cast spell's picture over its middle, in the element's border.
QWidget* stage() {
    // The two labels overlap, which a box or grid layout with separate cells would not allow, so
    // this widget has no layout and places them by geometry. Its size must be fixed, because
    // without a layout it has no size hint for its children.
    auto* place = new QWidget;
    place->setFixedSize(kStageWidth, kStageHeight);
    auto* background = named(new QLabel(place), QStringLiteral("Image1"));
    background->setGeometry(0, 0, kStageWidth, kStageHeight);
    // Made after the background under the same parent, so it is stacked above it. Swapping the two
    // would hide the picture behind the background.
    auto* picture = named(new QLabel(place), QStringLiteral("magipic"));
    // Centres the picture with integer division: left is (320 - 105) / 2 = 107 and top is (240 -
    // 105) / 2 = 67, so the odd pixel falls on the right and at the bottom.
    picture->setGeometry((kStageWidth - kSpellPictureSide) / 2, (kStageHeight - kSpellPictureSide) / 2,
                         kSpellPictureSide, kSpellPictureSide);
    return framed(place);
}

// Four columns: the first row fills them one by one, the spell's name spans all four, and each
// cost caption spans three so that its value lines up under the button.
QWidget* spellChoice() {
    auto* box = new QGroupBox(QStringLiteral("Feitiço"));
    auto* grid = new QGridLayout(box);
    auto* numberCaption = caption("Número:");
    grid->addWidget(numberCaption, 0, 0);
    auto* number = field("num", numberCaption);
    number->setMaximumWidth(80);
    grid->addWidget(number, 0, 1);
    auto* byName = widgetFor<QComboBox>("feiticos");
    byName->setAccessibleName(QStringLiteral("Feitiços do livro"));
    byName->setPlaceholderText(QStringLiteral("Escolha pelo nome"));
    byName->setMinimumContentsLength(16);
    // Takes the width from the minimum of 16 characters set above instead of from the longest
    // entry, so a long spell name cannot widen the column and push the rest of the page aside.
    byName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(byName, 0, 2);
    grid->addWidget(widgetFor<QPushButton>("Button2"), 0, 3);
    grid->addWidget(widgetFor<QLabel>("nomefeit"), 1, 0, 1, 4);
    grid->addWidget(caption("Custo em Poder:"), 2, 0, 1, 3);
    grid->addWidget(widgetFor<QLabel>("pod"), 2, 3);
    grid->addWidget(caption("Custo em Poder Permanente:"), 3, 0, 1, 3);
    grid->addWidget(widgetFor<QLabel>("podperm"), 3, 3);
    grid->setColumnStretch(2, 1);
    return box;
}

// Both radio buttons end up as children of this group box. Qt makes radio buttons with the same
// parent exclusive, so choosing one clears the other without a button group; moving one to another
// parent would end that.
QWidget* targetChoice() {
    auto* box = new QGroupBox(QStringLiteral("Alvo"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(widgetFor<QRadioButton>("si"), 0, 0, 1, 2);
    grid->addWidget(widgetFor<QRadioButton>("outro"), 1, 0, 1, 2);
    auto* target = widgetFor<QLabel>("nomealvo");
    target->setMinimumWidth(120);
    grid->addWidget(target, 2, 0);
    grid->addWidget(widgetFor<QPushButton>("Button1"), 2, 1);
    auto* cast = widgetFor<QPushButton>("usar");
    cast->setMinimumHeight(36);
    grid->addWidget(cast, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return box;
}

QWidget* counterMagic() {
    auto* box = new QGroupBox(QStringLiteral("Contramágica"));
    auto* row = new QHBoxLayout(box);
    // The minimum width and right alignment hold the figure steady beside the bar as its number of
    // digits changes, and the stretch of 1 gives the bar the spare width of the row.
    auto* points = widgetFor<QLabel>("contracount");
    points->setMinimumWidth(32);
    points->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(points);
    row->addWidget(bar("contrabar"), 1);
    row->addWidget(widgetFor<QPushButton>("Button4"));
    return box;
}

QWidget* castingPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // Filled before it belongs to a widget: the controls get page as their parent once addLayout
    // joins this column to the page's grid. A column left out of the grid would leave its controls
    // without a parent.
    auto* left = new QVBoxLayout;
    left->addWidget(spellChoice());
    left->addWidget(targetChoice());
    left->addStretch();
    layout->addLayout(left, 0, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(stage(), 0, Qt::AlignHCenter);
    // The text wraps, and the minimum height keeps room for it even while it is empty, so the
    // column does not close up.
    auto* text = widgetFor<QLabel>("magitxt");
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setMinimumHeight(40);
    right->addWidget(text);
    right->addStretch();
    layout->addLayout(right, 0, 1);
    // Spans both columns, as does the row of buttons beneath it, so these two rows run the full
    // width under the spell and the stage.
    layout->addWidget(counterMagic(), 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(widgetFor<QPushButton>("fambutton"));
    buttons->addStretch();
    buttons->addWidget(widgetFor<QPushButton>("Button5"));
    layout->addLayout(buttons, 2, 0, 1, 2);
    return page;
}

// Only the edit for the number to erase gets its caption as a buddy; the count above it is a
// label, which takes no input.
QWidget* introPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("Livro de Feitiços")));
    auto* count = new QHBoxLayout;
    count->addWidget(caption("Número de Feitiços:"));
    count->addWidget(widgetFor<QLabel>("quantfeit"), 1);
    layout->addLayout(count);
    auto* erase = new QHBoxLayout;
    auto* eraseCaption = caption("Número:");
    erase->addWidget(eraseCaption);
    erase->addWidget(field("erase", eraseCaption));
    erase->addWidget(widgetFor<QPushButton>("Button10"));
    layout->addLayout(erase);
    layout->addStretch();
    layout->addWidget(widgetFor<QPushButton>("BitBtn1"), 0, Qt::AlignRight);
    return page;
}

QWidget* locatePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("Localizar Feitiço")));
    layout->addWidget(widgetFor<QLabel>("Label41"));
    auto* row = new QHBoxLayout;
    auto* search = field("feitlocal");
    // No caption stands beside this edit, only the page's heading, so the same words are given to
    // it as its accessible name.
    search->setAccessibleName(QStringLiteral("Localizar Feitiço"));
    row->addWidget(search, 1);
    row->addWidget(widgetFor<QPushButton>("Button8"));
    layout->addLayout(row);
    layout->addWidget(widgetFor<QPushButton>("Button9"));
    layout->addStretch();
    layout->addWidget(widgetFor<QPushButton>("BitBtn2"), 0, Qt::AlignRight);
    return page;
}

// One line of a class page: caption is the text shown, while bar and shown are the names given to
// the scroll bar and to the label beside it. The strings are read while classPage runs and are not
// kept.
struct BarRow {
    const char* caption;
    const char* bar;
    const char* shown;
};

// A class page: its title, its bars with the labels that show them, anything else it has, then its help
// buttons.
QWidget* classPage(const char* title, std::initializer_list<BarRow> bars, QWidget* extra,
                   const char* simplify, const char* familiar) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QString::fromUtf8(title)));
    auto* grid = new QGridLayout;
    // Each entry takes one grid row: caption in column 0, bar in column 1, value in column 2. With
    // an empty list the grid stays empty and the page consists of its title, extra and help
    // buttons.
    int row = 0;
    for (const BarRow& line : bars) {
        grid->addWidget(caption(line.caption), row, 0);
        grid->addWidget(bar(line.bar), row, 1);
        auto* shown = widgetFor<QLabel>(line.shown);
        shown->setMinimumWidth(32);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(shown, row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    // Both extra and simplify may be null and are then left out. The layout takes extra over and
    // makes it a child of the page, so a caller must not put the same widget in two pages.
    if (extra) layout->addWidget(extra);
    layout->addStretch();
    auto* help = new QHBoxLayout;
    if (simplify) help->addWidget(widgetFor<QPushButton>(simplify));
    // The stretch is added whether or not simplify was given, so the familiar button stays at the
    // right edge. That button has no null check, so each caller has to pass a name for it.
    help->addStretch();
    help->addWidget(widgetFor<QPushButton>(familiar));
    layout->addLayout(help);
    return page;
}

QWidget* naturePage() {
    auto* extra = new QWidget;
    auto* grid = new QGridLayout(extra);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(widgetFor<QCheckBox>("racacheck"), 0, 0);
    auto* race = field("craca");
    race->setAccessibleName(QStringLiteral("Raça"));
    grid->addWidget(race, 0, 1);
    grid->addWidget(widgetFor<QPushButton>("Button14"), 0, 2);
    grid->addWidget(widgetFor<QCheckBox>("pixcheck"), 1, 0);
    grid->addWidget(widgetFor<QLabel>("picfonte"), 1, 1);
    grid->addWidget(widgetFor<QPushButton>("Button16"), 1, 2);
    // Rows 0 and 1 hold the race and the picture source, so the four figures take rows 2 to 5.
    // Adding a row above means raising this start, or widgets would share a cell.
    int row = 2;
    // The pair deduces const char* from each literal, whatever its length, so all four have one
    // type and fit in one initializer list.
    for (const auto& [text, name] :
         {std::pair{"Figura Normal:", "cpicn"}, std::pair{"Figura Piscando:", "cpicp"},
          std::pair{"Figura Feliz:", "cpicf"}, std::pair{"Figura Triste:", "cpict"}}) {
        grid->addWidget(caption(text), row, 0);
        grid->addWidget(choiceBox(name), row, 1, 1, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return classPage("Classe V - Natureza", {}, extra, "h5", "t5a");
}

QWidget* lifePage() {
    auto* extra = new QWidget;
    auto* column = new QVBoxLayout(extra);
    column->setContentsMargins(0, 0, 0, 0);
    auto* condition = new QGroupBox(QStringLiteral("Condição:"));
    // The three radio buttons become children of the condition box and so exclude one another. The
    // check box below goes into the outer column and can be set independently of them.
    auto* choices = new QVBoxLayout(condition);
    for (const char* name : {"naomuda", "vivo", "morto"}) choices->addWidget(widgetFor<QRadioButton>(name));
    column->addWidget(condition);
    column->addWidget(widgetFor<QCheckBox>("imortal"));
    return classPage("Classe VI - Vida", {}, extra, "h6", "t6a");
}

QWidget* familiarPage() {
    auto* extra = new QWidget;
    auto* grid = new QGridLayout(extra);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* nameCaption = caption("Nome do Familiar:");
    grid->addWidget(nameCaption, 0, 0);
    grid->addWidget(field("fnome", nameCaption), 0, 1, 1, 2);
    grid->addWidget(caption("Elemento:"), 1, 0);
    grid->addWidget(widgetFor<QComboBox>("felem"), 1, 1, 1, 2);
    grid->addWidget(caption("Figuras:"), 2, 0);
    grid->addWidget(widgetFor<QLabel>("picfonte2"), 2, 1);
    grid->addWidget(widgetFor<QPushButton>("Button18"), 2, 2);
    grid->addWidget(caption("Figura Normal:"), 3, 0);
    grid->addWidget(choiceBox("fpicn"), 3, 1, 1, 2);
    grid->addWidget(caption("Figura Piscando:"), 4, 0);
    grid->addWidget(choiceBox("fpicp"), 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    // The third class page with an extra part, and the one that also has bars. It passes null for
    // simplify, so only the familiar button appears at its foot.
    return classPage("Classe VII - Afiliação",
                     {{"Força:", "fforbar", "ffornum"},
                      {"Inteligência:", "fintbar", "fintnum"},
                      {"Poder:", "fpodbar", "fpodnum"}},
                     extra, nullptr, "t7a");
}

// The order of the calls fixes the index of each page: the introduction is 0, the search is 1, and
// class n is n + 1, so class V is at 6 and class VII at 8. Anything that selects a page by index
// depends on this order. The stack starts on the first page added.
QWidget* classPages() {
    auto* pages = widgetFor<QStackedWidget>("bok");
    pages->addWidget(introPage());
    pages->addWidget(locatePage());
    pages->addWidget(classPage("Classe I - Estado",
                               {{"Confiança:", "confbar", "confnum"}, {"Humor:", "humorbar", "humornum"}},
                               nullptr, "h1", "t1a"));
    pages->addWidget(classPage(
        "Classe II - Bônus",
        {{"Bônus de Força:", "bforbar", "bfornum"}, {"Bônus de Inteligência:", "bintbar", "bintnum"}},
        nullptr, "h2", "t2a"));
    pages->addWidget(classPage("Classe III - Atributos",
                               {{"Força:", "forbar", "fornum"}, {"Inteligência:", "intbar", "intnum"}},
                               nullptr, "h3", "t3a"));
    pages->addWidget(
        classPage("Classe IV - Humor",
                  {{"Humor Máximo:", "hmaxbar", "hmaxnum"}, {"Humor Mínimo:", "hminbar", "hminnum"}}, nullptr,
                  "h4", "t4a"));
    pages->addWidget(naturePage());
    pages->addWidget(lifePage());
    pages->addWidget(familiarPage());
    return pages;
}

QWidget* commonFields() {
    auto* box = new QGroupBox(QStringLiteral("Novo Feitiço"));
    auto* form = new QFormLayout(box);
    for (const auto& [text, name] :
         {std::pair{"Nome:", "cnome"}, std::pair{"Texto:", "ctexto"}, std::pair{"Restrições:", "crestri"}}) {
        auto* label = caption(text);
        // A form row given a ready-made label does not make it the buddy of its field, so the
        // label is also passed to field(), which does.
        form->addRow(label, field(name, label));
    }
    auto* picture = new QHBoxLayout;
    picture->addWidget(choiceBox("cpic"), 1);
    picture->addWidget(widgetFor<QPushButton>("Button7"));
    form->addRow(caption("Figura:"), picture);
    form->addRow(caption("Custo (poder):"), widgetFor<QLabel>("cpod"));
    form->addRow(caption("Custo (poder permanente):"), widgetFor<QLabel>("cpodperm"));
    return box;
}

QWidget* creationPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* classes = new QHBoxLayout;
    classes->addWidget(caption("Classe:"));
    // One button per class, in class order from left to right. The fixed width keeps the seven
    // equal whatever their texts are.
    for (const char* name : {"s1", "s2", "s3", "s4", "s5", "s6", "s7"}) {
        auto* button = widgetFor<QPushButton>(name);
        button->setFixedWidth(44);
        classes->addWidget(button);
    }
    classes->addStretch();
    layout->addLayout(classes);
    auto* middle = new QHBoxLayout;
    // The common fields and the class pages both have a stretch of 1, so they share the spare
    // width evenly.
    middle->addWidget(commonFields(), 1);
    auto* pagesBox = new QGroupBox;
    auto* pagesLayout = new QVBoxLayout(pagesBox);
    pagesLayout->addWidget(classPages());
    middle->addWidget(pagesBox, 1);
    layout->addLayout(middle);
    auto* buttons = new QHBoxLayout;
    for (const char* name : {"Button6", "aparte", "Button11"})
        buttons->addWidget(widgetFor<QPushButton>(name));
    buttons->addStretch();
    buttons->addWidget(widgetFor<QPushButton>("Button3"));
    layout->addLayout(buttons);
    return page;
}

}  // namespace

std::unique_ptr<QWidget> makeMagicView() {
    // The returned pointer owns the root alone. The raw pointers below need no delete, because
    // adding a widget to a layout or a tab makes it a descendant of the root, and Qt destroys
    // descendants with their parent.
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    auto* pages = widgetFor<QTabWidget>("book");
    // Casting becomes tab 0 and creation tab 1; code that switches by index relies on this order.
    pages->addTab(castingPage(), QString());
    pages->addTab(creationPage(), QString());
    pages->setAutoFillBackground(true);
    layout->addWidget(pages);
    return view;
}

}  // namespace mrv::ui
