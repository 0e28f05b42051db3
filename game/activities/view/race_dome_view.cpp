/*
 * Builds the race dome's window and returns its root, without connecting signals. Four page
 * functions each make a parentless page, and makeRaceDomeView stacks them under a separate tab
 * bar, so tab and page are matched by position alone. The controls carry fixed names by which
 * other code can reach them, and the names of an attack's controls are composed from its number.
 * Some names, such as Button1 and intbar, also occur in the magic window, so a lookup by name has
 * to start from this view's root.
 */
#include "game/activities/view/race_dome_view.h"

#include "game/main/main_window.h"
#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

// Shared by the attack cards and the designer, so an attack's picture has the same room in both
// places.
constexpr int kAttackPictureSide = 89;
constexpr int kRaceColumnWidth = 250;

// The fixed size keeps the layout still whether the label is empty or holds a picture of another
// size.
QLabel* picture(const char* name, int side) {
    auto* label = widgetFor<QLabel>(name);
    label->setFixedSize(side, side);
    return label;
}

QLabel* wrapped(const char* name) {
    auto* label = widgetFor<QLabel>(name);
    label->setWordWrap(true);
    return label;
}

// Scales the label's own font instead of setting a size, so titles follow the system font: at 10
// points a scale of 1.5 gives 15. This needs a font sized in points, since Qt reports -1 as the
// point size of a font set in pixels.
QLabel* title(const char* name, double scale) {
    auto* label = widgetFor<QLabel>(name);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

QWidget* racePage() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);

    auto* card = widgetFor<QFrame>("Panel1");
    // The column keeps this width while the description, added with a stretch of 1, takes whatever
    // the window gains.
    card->setFixedWidth(kRaceColumnWidth);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    auto* name = title("racanome", 1.5);
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    column->addWidget(framed(picture("domopic", MainWindow::kPictureSize)), 0, Qt::AlignHCenter);
    auto* standing = wrapped("status");
    standing->setAlignment(Qt::AlignCenter);
    column->addWidget(standing);
    // Takes the spare height, so the button stays at the bottom of the column however short the
    // standing text is.
    column->addStretch();
    column->addWidget(widgetFor<QPushButton>("Button1"), 0, Qt::AlignHCenter);
    layout->addWidget(card);

    auto* text = widgetFor<QPlainTextEdit>("infomemo");
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A paragraph to be read, not a field to be typed in.
    QFont reading = text->font();
    reading.setPointSizeF(reading.pointSizeF() * 1.15);
    text->setFont(reading);
    text->document()->setDocumentMargin(10);
    layout->addWidget(text, 1);
    return page;
}

QWidget* leaderPage() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    // Aligned to the top so that the framed picture keeps its own height instead of being spread
    // or centred beside the taller text column.
    layout->addWidget(framed(picture("liderpic", MainWindow::kPictureSize), 'c'), 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    side->addWidget(heading(QStringLiteral("Líder:")));
    side->addWidget(title("nomelider", 1.5));
    auto* phrase = wrapped("falalider");
    QFont italic = phrase->font();
    italic.setItalic(true);
    phrase->setFont(italic);
    side->addWidget(phrase);
    side->addWidget(separator());
    auto* criterion = new QHBoxLayout;
    criterion->addWidget(heading(QStringLiteral("Critério de Liderança:")));
    // The stretch lets the value fill the line, which keeps the heading at its natural width on
    // the left.
    criterion->addWidget(widgetFor<QLabel>("criter"), 1);
    side->addLayout(criterion);
    side->addWidget(wrapped("valor"));
    side->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const char* button : {"Button3", "Button6", "Button2"})
        buttons->addWidget(widgetFor<QPushButton>(button));
    side->addLayout(buttons);
    layout->addLayout(side, 1);
    return page;
}

// One race attack: its picture and name over its six factors, and the button that learns it.
QWidget* raceAttack(int number) {
    // Builds the names of one card's controls: number 2 with part "pic" gives "at2pic". The first
    // arg fills %1 and the second fills %2, so number and part must stay in this order.
    const auto name = [number](const char* part) {
        return QStringLiteral("at%1%2").arg(number).arg(QLatin1String(part));
    };
    auto* card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(card);
    auto* image = named(new QLabel, name("pic"));
    image->setFixedSize(kAttackPictureSide, kAttackPictureSide);
    image->setFrameShape(QFrame::Box);
    layout->addWidget(image, 0, Qt::AlignHCenter);
    auto* attackName = named(new QLabel, name("nome"));
    QFont bold = attackName->font();
    bold.setBold(true);
    attackName->setFont(bold);
    attackName->setAlignment(Qt::AlignCenter);
    attackName->setWordWrap(true);
    layout->addWidget(attackName);

    struct Factor {
        const char* caption;
        const char* part;
    };
    // Laid out as on screen, two factors to a row. In the names a leading b marks the plus side:
    // "+Int:" goes with "bint" and "-Int:" with "int", so the two are easily swapped by mistake.
    const Factor rows[][2] = {
        {{"Cura:", "cura"}, {"Dano:", "dano"}},
        {{"+Int:", "bint"}, {"-Int:", "int"}},
        {{"+For", "bfor"}, {"-For:", "for"}},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // The bounds match the 3 by 2 table above and must change with it. Each factor takes two grid
    // columns, caption then value: column 1 of the table lands in grid columns 2 and 3, so "-Int:"
    // is at row 1, column 2 and its value at row 1, column 3.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Factor& factor = rows[row][column];
            grid->addWidget(new QLabel(QString::fromUtf8(factor.caption)), row, column * 2);
            grid->addWidget(named(new QLabel, name(factor.part)), row, column * 2 + 1);
        }
    }
    // Only the value columns stretch, so the captions stay close to their figures.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(named(new QPushButton, QStringLiteral("apr%1").arg(number)), 0, Qt::AlignHCenter);
    return card;
}

QWidget* attacksPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("Ataques Especiais")));
    auto* row = new QHBoxLayout;
    // Numbers run from 1, because they become part of the control names. Equal stretches keep the
    // three cards the same width even when one name is longer.
    for (int number = 1; number <= 3; ++number) row->addWidget(raceAttack(number), 1);
    layout->addLayout(row, 1);
    return page;
}

QLineEdit* narrowEdit(const char* name) {
    auto* field = widgetFor<QLineEdit>(name);
    // Measured in the field's own font: room for four digits plus 16 pixels for the frame and
    // margins. This sets the width only and does not limit what can be typed.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QWidget* attackLook() {
    auto* look = new QWidget;
    auto* grid = new QGridLayout(look);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Nome:")), 0, 0);
    grid->addWidget(widgetFor<QLineEdit>("atnnome"), 0, 1);

    grid->addWidget(new QLabel(QStringLiteral("Imagem:")), 1, 0, Qt::AlignTop);
    auto* image = new QHBoxLayout;
    image->addWidget(framed(picture("atnpic", kAttackPictureSide), 'd'));
    auto* file = new QVBoxLayout;
    file->addWidget(widgetFor<QLineEdit>("picnome"));
    file->addWidget(widgetFor<QPushButton>("Button4"), 0, Qt::AlignLeft);
    file->addStretch();
    image->addLayout(file, 1);
    grid->addLayout(image, 1, 1);

    grid->addWidget(new QLabel(QStringLiteral("Sentido:")), 2, 0, Qt::AlignTop);
    // Nested layouts create no widgets, so the four radio buttons all become children of look and
    // exclude one another, although they sit in a grid of their own.
    auto* directions = new QGridLayout;
    directions->addWidget(widgetFor<QRadioButton>("r1"), 0, 0);
    directions->addWidget(widgetFor<QRadioButton>("r2"), 0, 1);
    directions->addWidget(widgetFor<QRadioButton>("r3"), 1, 0);
    directions->addWidget(widgetFor<QRadioButton>("r4"), 1, 1);
    grid->addLayout(directions, 2, 1);

    grid->addWidget(new QLabel(QStringLiteral("Tipo:")), 3, 0);
    auto* type = widgetFor<QComboBox>("atntipo");
    // The combo box is given no entries here, so its width is measured from a sample word, with 48
    // pixels more for the arrow and frame.
    type->setMinimumWidth(type->fontMetrics().horizontalAdvance(QStringLiteral("Inteligência")) + 48);
    grid->addWidget(type, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    // Row 4 holds nothing; it takes the spare height so that the four rows above stay together at
    // the top.
    grid->setRowStretch(4, 1);
    return look;
}

QWidget* attackFactors() {
    auto* factors = new QWidget;
    auto* grid = new QGridLayout(factors);
    grid->setContentsMargins(0, 0, 0, 0);
    struct Factor {
        const char* caption;
        const char* bar;
        const char* field;
    };
    // Each row ties a caption to the names of a scroll bar and an edit for the same factor. The
    // caption also becomes the edit's accessible name, so it is read out with the right factor.
    const Factor rows[] = {
        {"Dano", "danobar", "atndano"}, {"Cura", "curabar", "atncura"}, {"+Int", "bintbar", "atnbint"},
        {"-Int", "intbar", "atnint"},   {"+For", "bforbar", "atnbfor"}, {"-For", "forbar", "atnfor"},
    };
    int row = 0;
    for (const Factor& factor : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(factor.caption)), row, 0);
        grid->addWidget(named(new QScrollBar(Qt::Horizontal), QString::fromLatin1(factor.bar)), row, 1);
        auto* value = narrowEdit(factor.field);
        value->setAccessibleName(QString::fromUtf8(factor.caption));
        grid->addWidget(value, row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // After the loop row is 6, one past the last factor, so this empty row takes the spare height
    // and keeps working if factors are added.
    grid->setRowStretch(row, 1);
    return factors;
}

QWidget* designPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("Criar Ataque Especial")));
    auto* advice = widgetFor<QLabel>("vmax");
    QFont italic = advice->font();
    italic.setItalic(true);
    advice->setFont(italic);
    layout->addWidget(advice);
    auto* parts = new QHBoxLayout;
    parts->setSpacing(24);
    // The look and the factors get equal stretches and so divide the width evenly above the line
    // with the cost.
    parts->addWidget(attackLook(), 1);
    parts->addWidget(attackFactors(), 1);
    layout->addLayout(parts, 1);
    layout->addWidget(separator());
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("Custo calculado (em poder permanente):")));
    auto* cost = title("total", 1.2);
    cost->setAccessibleName(QStringLiteral("Custo calculado"));
    foot->addWidget(cost);
    foot->addStretch();
    foot->addWidget(widgetFor<QPushButton>("Button5"));
    layout->addLayout(foot);
    return page;
}

}  // namespace

std::unique_ptr<QWidget> makeRaceDomeView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    // With no spacing, and with the tab bar's base line turned off below, the tabs sit directly on
    // the frame of the stack and look like one notebook.
    layout->setSpacing(0);
    auto* tabs = widgetFor<QTabBar>("TabControl1");
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    layout->addWidget(tabs);
    auto* book = widgetFor<QStackedWidget>("book");
    book->setFrameShape(QFrame::StyledPanel);
    // A braced list is evaluated from left to right, so the pages are made and added in this
    // order: race 0, leader 1, attacks 2, designer 3. The tab bar must hold its tabs in the same
    // order.
    for (QWidget* page : {racePage(), leaderPage(), attacksPage(), designPage()}) book->addWidget(page);
    layout->addWidget(book, 1);
    // A starting size, not a limit; the layouts share out any change.
    view->resize(760, 440);
    return view;
}

}  // namespace mrv::ui
