/*
 * Builds the main window's Qt widgets at fixed positions and hands the finished window to the
 * caller, with no signal connected and the menus, captions and pictures still empty. Each control
 * gets as its object name the same string MainWindow gives its own control, so a name changed on
 * one side must change on the other. Nearly all widgets are siblings on one central area and share
 * its coordinates. Siblings made later lie on top of earlier ones, so the order of creation within
 * each helper decides what covers what.
 */
#include "game/main/view/main_window_view.h"

#include "game/main/main_window.h"
#include "ui/shape_widget.h"

#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPolygonF>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <numbers>
#include <string_view>

namespace mrv::ui {
namespace {

// Pixels of the central area, without the menu bar. The title runs across the full width down to
// 66; below it the creature's place and the bottom panel, split at 300, fill the left 370, and the
// button column takes the remaining 108.
constexpr int kWidth = 478;
constexpr int kHeight = 486;
constexpr int kTitleHeight = 66;
constexpr int kColumnLeft = 370;
constexpr int kBottomTop = 300;

// Returns the widget in its own type, so a call can be chained or the result set up further. The
// position is relative to the parent given at construction, and that parent owns the widget.
template <typename W>
W* place(W* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

void addMenus(QMainWindow& window) {
    // An initializer_list only points at its items. They live as long as the local array `menus`,
    // so a Menu must not be kept beyond this function.
    struct Menu {
        const char* name;
        std::initializer_list<const char*> items;
    };
    const Menu menus[] = {
        {"Morvelo1", {"Novo1", "Abrir1", "Fechar1", "-", "Sair1"}},
        {"Janelas1", {"Mundo1", "LivrodasSombras1", "Musica1", "Registro1"}},
        {"Tempo1", {"Lento1", "Normal1", "Rapido1"}},
        {"Ajuda1", {"Conteudo1", "OnLine1", "-", "Sobre1"}},
    };
    for (const Menu& menu : menus) {
        QMenu* shown = window.menuBar()->addMenu(QString());
        shown->setObjectName(QString::fromLatin1(menu.name));
        for (const char* item : menu.items) {
            // A dash stands for a separator, which gets no object name.
            if (QString::fromLatin1(item) == "-") {
                shown->addSeparator();
            } else {
                shown->addAction(QString())->setObjectName(QString::fromLatin1(item));
            }
        }
    }
}

QLabel* caption(QWidget* parent, const char* name, int left, int top, int width, int pointSize, bool bold) {
    auto* label = place(new QLabel(parent), QString::fromLatin1(name), left, top, width, 18);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #F4E9C8;"));
    return label;
}

// The three blessings' buttons show what each one is: the ruling element's star, the moon and the
// season's leaf, in colour while a blessing is on offer and greyed by the style while it is not.
constexpr int kBonusIconSize = 14;

// Eight corners, alternately 6.5 and 2.5 from the centre (7, 7) of the 14-pixel icon, make a star
// with four rays. Subtracting a quarter turn starts it at the top, since y grows downward: corner
// 0 falls on (7, 0.5).
void drawElementStar(QPainter& painter) {
    QPolygonF star;
    for (int point = 0; point < 8; ++point) {
        const double radius = point % 2 == 0 ? 6.5 : 2.5;
        const double angle = point * std::numbers::pi / 4 - std::numbers::pi / 2;
        star << QPointF(7 + radius * std::cos(angle), 7 + radius * std::sin(angle));
    }
    painter.setBrush(QColor(0xF2, 0xB8, 0x1D));
    painter.drawPolygon(star);
}

// The bite's centre lies right of and above the disc's, so what remains is a crescent thickest at
// the lower left.
void drawMoon(QPainter& painter) {
    QPainterPath crescent;
    crescent.addEllipse(QPointF(7, 7), 6, 6);
    QPainterPath bite;
    bite.addEllipse(QPointF(10, 5.5), 5, 5);
    painter.setBrush(QColor(0xE8, 0xE4, 0xC0));
    painter.drawPath(crescent.subtracted(bite));
}

// The second curve ends where the first began, at (2, 12), which closes the outline for filling;
// the tip is at (12, 2).
void drawLeaf(QPainter& painter) {
    QPainterPath leaf(QPointF(2, 12));
    leaf.cubicTo(QPointF(2, 4), QPointF(7, 1), QPointF(12, 2));
    leaf.cubicTo(QPointF(12, 8), QPointF(8, 12), QPointF(2, 12));
    painter.setBrush(QColor(0x4C, 0xB0, 0x3A));
    painter.drawPath(leaf);
}

QIcon bonusIcon(std::string_view bonus) {
    QPixmap picture(kBonusIconSize, kBonusIconSize);
    // A new pixmap's pixels are undefined until filled, and transparency lets the button show
    // around the drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x30, 0x10), 0.8));
    if (bonus == "bonel") {
        drawElementStar(painter);
    } else if (bonus == "bonlua") {
        drawMoon(painter);
    } else {
        drawLeaf(painter);
    }
    return QIcon(picture);
}

void addTitlePanel(QWidget* area) {
    // The panel is a sibling of the controls on it, not their parent, so it has to be made first
    // or its black would cover them.
    auto* panel = place(new QLabel(area), "titlepanel", 0, 0, kWidth, kTitleHeight);
    panel->setStyleSheet(QStringLiteral("background: black;"));
    const std::pair<const char*, int> bonuses[] = {{"bonel", 6}, {"bonlua", 26}, {"bonsazon", 46}};
    for (const auto& [name, top] : bonuses) {
        auto* bonus = place(new QPushButton(area), QString::fromLatin1(name), 6, top - 2, 18, 18);
        bonus->setIcon(bonusIcon(name));
        bonus->setIconSize(QSize(kBonusIconSize, kBonusIconSize));
    }
    auto* message = place(new QPlainTextEdit(area), "aviso", 30, 6, 210, 54);
    message->setAccessibleName(QStringLiteral("Mensagens"));
    message->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    message->setFrameShape(QFrame::NoFrame);
    caption(area, "sabacap", 250, 4, 110, 11, true);
    caption(area, "datacap", 250, 24, 110, 9, false);
    caption(area, "luacap", 250, 44, 70, 9, false);
    caption(area, "elecap", 380, 44, 80, 9, true);

    // This holder clips its children to 33 by 17 pixels. The circle starts at -9 and is 17 wide,
    // so its right edge is at 8, just where the full moon's picture begins; made after the
    // picture, it covers whatever part of it it is moved over.
    auto* moon = new QWidget(area);
    moon->setGeometry(330, 42, 33, 17);
    moon->setStyleSheet(QStringLiteral("background: black;"));
    auto* full = place(new QLabel(moon), "cheiapic", 8, 0, 17, 17);
    full->setScaledContents(true);
    place(new ShapeWidget(moon), "shape", -9, 0, 17, 17);
    place(new ShapeWidget(area), "shapin", 370, 8, 90, 30);
}

void addCreaturePlace(QWidget* area) {
    auto* season =
        place(new QLabel(area), "sazonpic", 0, kTitleHeight, kColumnLeft, kBottomTop - kTitleHeight);
    season->setScaledContents(true);
    // The frame's band runs round the creature's picture at its rest place.
    constexpr int left = MainWindow::kPictureRestLeft;
    constexpr int top = MainWindow::kPictureRestTop;
    constexpr int size = MainWindow::kPictureSize;
    constexpr int band = 10;
    // The five pieces close a ring without overlapping: b1 spans the whole top, 220 wide, while b4
    // is only 210 wide, because b3 fills the lower right corner.
    const struct {
        const char* name;
        int left, top, width, height;
    } borders[] = {{"b1", left - band, top - band, size + 2 * band, band},
                   {"b2", left + size, top, band, size},
                   {"b3", left + size, top + size, band, band},
                   {"b4", left - band, top + size, size + band, band},
                   {"b5", left - band, top, band, size}};
    for (const auto& border : borders) {
        auto* piece = place(new QLabel(area), QString::fromLatin1(border.name), border.left, border.top,
                            border.width, border.height);
        piece->setScaledContents(true);
    }
    // Made after the frame, so a picture moved by 16 pixels passes over the 10-pixel band instead
    // of under it; the decoration, made next, lies over both.
    place(new QLabel(area), "ampic", left, top, size, size);
    place(new QLabel(area), "enfeite", left, top, size, size)->setScaledContents(true);
    // Bars start without height, all at left 0; their columns are in MainWindow::kBarLefts. Qt
    // measures height downward from the top, so growing upward means moving the top as well: a bar
    // 50 high on the baseline 282 starts at 232.
    for (const char* bar : {"hbar", "cbar", "pbar"})
        place(new ShapeWidget(area), QString::fromLatin1(bar), 0, MainWindow::kBarBaseline,
              MainWindow::kBarWidth, 0);
    place(new QLabel(area), "hcp1", 245, 90, 48, 16);
    place(new QLabel(area), "hcp2", 245, 286, 48, 16);
}

void addBottomPanel(QWidget* area) {
    place(new QLabel(area), "baipanel", 0, kBottomTop, kColumnLeft, kHeight - kBottomTop);
    auto* phrases = place(new QComboBox(area), "falacombo", 10, kBottomTop + 10, 250, 26);
    // Even if the box is made editable, pressing Enter won't add the typed text to the list of
    // phrases.
    phrases->setInsertPolicy(QComboBox::NoInsert);
    phrases->setAccessibleName(QStringLiteral("Frase"));
    place(new QPushButton(area), "Falar", 270, kBottomTop + 10, 90, 26);
    // The creature's answer runs to several sentences: it wraps within its three lines.
    auto* speech = place(new QLabel(area), "Falacaption", 10, kBottomTop + 42, 350, 52);
    QFont font = speech->font();
    font.setItalic(true);
    speech->setFont(font);
    speech->setWordWrap(true);
    speech->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    int left = 10;
    for (const char* face : {"rn", "rf", "rt", "rz", "rs"}) {
        auto* button =
            place(new QToolButton(area), QString::fromLatin1(face), left, kBottomTop + 100, 36, 36);
        button->setAutoRaise(true);
        button->setIconSize(QSize(32, 32));
        left += 40;
    }
}

void addButtonColumn(QWidget* area) {
    place(new QLabel(area), "dirpanel", kColumnLeft, kTitleHeight, kWidth - kColumnLeft,
          kHeight - kTitleHeight);
    // Numbers count from 1, as in MainWindow::but, and run left to right, then down: button 5 is
    // in column 0, row 2, at (378, 160), and button 16 in column 1, row 7, at (422, 375).
    for (int number = 1; number <= 16; ++number) {
        const int column = (number - 1) % 2;
        const int row = (number - 1) / 2;
        auto* button = place(new QToolButton(area), QStringLiteral("but%1").arg(number),
                             kColumnLeft + 8 + column * 44, kTitleHeight + 8 + row * 43, 40, 40);
        button->setAutoRaise(true);
        button->setIconSize(QSize(36, 36));
    }
    // Made last and as large as the column, the cover lies over all sixteen buttons; while it is
    // visible, mouse clicks land on it and don't reach them.
    auto* cover = place(new QLabel(area), "backpanel", kColumnLeft, kTitleHeight, kWidth - kColumnLeft,
                        kHeight - kTitleHeight);
    cover->setScaledContents(true);
}

}  // namespace

std::unique_ptr<QWidget> makeMainWindowView() {
    auto window = std::make_unique<QMainWindow>();
    addMenus(*window);
    // The window's own colour is the rules' (black); the menus keep the desktop's.
    window->menuBar()->setStyleSheet(QStringLiteral("QMenuBar { background: #ECE9E0; color: black; }"));
    auto* area = new QWidget;
    area->setFixedSize(kWidth, kHeight);
    addTitlePanel(area);
    addCreaturePlace(area);
    addBottomPanel(area);
    addButtonColumn(area);
    // The area has no parent until here, where the window takes ownership of it. The size hint is
    // read only afterwards, so that it counts both the area and the menu bar.
    window->setCentralWidget(area);
    window->setFixedSize(window->sizeHint());
    return window;
}

}  // namespace mrv::ui
