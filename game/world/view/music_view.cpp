/*
 * Lays out the music window in two halves: the themes at the left, which grow with the window, and
 * the player at the right, which keeps its width. The builders hand over widgets without a parent,
 * and ownership passes to the view as they enter its layouts. No signal is connected here; the
 * names tie the widgets to the window's controls, so a name must change on both sides.
 */
#include "game/world/view/music_view.h"

#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

constexpr int kMargin = 10;
constexpr int kIconSize = 16;
constexpr int kPlayerWidth = 310;
constexpr int kThemeFieldWidth = 210;

QWidget* placeThemes() {
    auto* area = named(new QFrame, QStringLiteral("area"));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(8);
    // Each row ties a caption to the names of its field and of its "none" button. The order
    // decides only where a theme is shown.
    const struct {
        const char* caption;
        const char* field;
        const char* none;
    } places[] = {
        {"Tema Principal", "tema", "temaNenhum"},    {"Tema do Círculo", "circulo", "circuloNenhum"},
        {"Tema dos Encontros", "enc", "encNenhum"},  {"Tema da Escola", "escola", "escolaNenhum"},
        {"Tema do Laboratório", "lab", "labNenhum"}, {"Tema de Combate", "combate", "combateNenhum"},
        {"Tema de Magia", "magia", "magiaNenhum"},
    };
    int row = 0;
    for (const auto& place : places) {
        // The captions hold accented letters and so are read as UTF-8; the names are plain ASCII.
        rows->addWidget(new QLabel(QString::fromUtf8(place.caption)), row, 0);
        auto* field = widgetFor<QLineEdit>(place.field);
        field->setMinimumWidth(kThemeFieldWidth);
        rows->addWidget(field, row, 1);
        rows->addWidget(widgetFor<QToolButton>(place.none), row, 2);
        ++row;
    }
    // Spare width goes to the fields, whose minimum is 210 pixels.
    rows->setColumnStretch(1, 1);
    layout->addLayout(rows);
    layout->addStretch();
    auto* soundtrack = new QHBoxLayout;
    soundtrack->addWidget(named(new QCheckBox, QStringLiteral("onoff")));
    soundtrack->addStretch();
    soundtrack->addWidget(widgetFor<QPushButton>("restaurar"));
    layout->addLayout(soundtrack);
    return area;
}

// A theme kept under a key: the key's caption and the button that picks it, the theme with the button
// that clears it, and the button that keeps the theme under the key.
QWidget* keyedThemes(const QString& title, const QString& prefix, const char* define) {
    // The control names are built from the prefix: "raca" gives racacaption, racaAbrir, raca and
    // racaNenhum. The define button does not fit that pattern, as in definirRaca, so its name is
    // passed whole.
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    auto* caption = named(new QLabel, prefix + QStringLiteral("caption"));
    // The width the text asks for is ignored, so a long key cannot push the box wider.
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(named(new QPushButton, prefix + QStringLiteral("Abrir")), 0, 1);
    grid->addWidget(named(new QLineEdit, prefix), 1, 0);
    grid->addWidget(named(new QPushButton, prefix + QStringLiteral("Nenhum")), 1, 1);
    grid->addWidget(widgetFor<QPushButton>(define), 2, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    return box;
}

// The style draws no eject symbol, so it is drawn here in the buttons' text colour.
QIcon ejectIcon() {
    QPixmap pixmap(kIconSize, kIconSize);
    // A new pixmap holds undefined pixels, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The colour is read once, when the icon is made; a later palette change does not reach it.
    painter.setBrush(QApplication::palette().color(QPalette::ButtonText));
    // The triangle has its tip at (8, 2) and its base at y 9. The bar runs from y 11 to 14, two
    // pixels lower and as wide as the base, from x 2 to 14, inside the 16-pixel icon.
    painter.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 9), QPointF(2, 9)}));
    painter.drawRect(QRectF(2, 11, 12, 3));
    // Painting must end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

QToolButton* mediaButton(const char* name, const QIcon& icon) {
    auto* media = widgetFor<QToolButton>(name);
    media->setIcon(icon);
    media->setIconSize(QSize(kIconSize, kIconSize));
    media->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // All six buttons may widen, so together they fill the player's 310 pixels.
    media->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return media;
}

QLayout* mediaButtons() {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // Only the five symbols taken from the style are in the table; eject is added after them with
    // its drawn icon.
    const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
        {"mediaPlay", QStyle::SP_MediaPlay},        {"mediaPause", QStyle::SP_MediaPause},
        {"mediaStop", QStyle::SP_MediaStop},        {"mediaPrevious", QStyle::SP_MediaSkipBackward},
        {"mediaNext", QStyle::SP_MediaSkipForward},
    };
    for (const auto& [name, symbol] : buttons)
        row->addWidget(mediaButton(name, QApplication::style()->standardIcon(symbol)));
    row->addWidget(mediaButton("mediaEject", ejectIcon()));
    return row;
}

QListWidget* recentFiles() {
    auto* list = named(new QListWidget, QStringLiteral("lista"));
    list->setAccessibleName(QStringLiteral("Arquivos recentes"));
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const char* name : {"AbrirLista", "SalvarLista"})
        list->addAction(named(new QAction(list), QString::fromLatin1(name)));
    return list;
}

QWidget* player() {
    auto* column = new QWidget;
    // The fixed width leaves the extra room of a wider window to the themes.
    column->setFixedWidth(kPlayerWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* held = named(new QLabel, QStringLiteral("media"));
    held->setFrameShape(QFrame::StyledPanel);
    held->setFrameShadow(QFrame::Sunken);
    held->setMargin(4);
    // A long path must not widen the window.
    held->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(held);
    // The current track is the rules' own; it is never shown.
    auto* current = widgetFor<QLineEdit>("atual");
    current->setAccessibleName(QStringLiteral("Música atual"));
    layout->addWidget(current);
    layout->addLayout(mediaButtons());

    auto* file = new QHBoxLayout;
    for (const char* name : {"ativar", "desativar", "arquivo"}) file->addWidget(widgetFor<QPushButton>(name));
    layout->addLayout(file);

    layout->addWidget(named(new QGroupBox, QStringLiteral("tipo")));
    auto* recent = named(new QGroupBox, QStringLiteral("recentes"));
    auto* recentLayout = new QVBoxLayout(recent);
    recentLayout->addWidget(recentFiles());
    // The recent files take the height left over by the rest of the column.
    layout->addWidget(recent, 1);
    return column;
}

}  // namespace

std::unique_ptr<QWidget> makeMusicView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(view.get());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);

    auto* themes = new QVBoxLayout;
    themes->setSpacing(kMargin);
    themes->addWidget(framed(placeThemes()), 1);
    auto* keyed = new QHBoxLayout;
    keyed->addWidget(keyedThemes(QStringLiteral("Temas de Raças"), QStringLiteral("raca"), "definirRaca"));
    keyed->addWidget(keyedThemes(QStringLiteral("Temas de Domínios"), QStringLiteral("domo"), "definirDomo"));
    themes->addLayout(keyed);
    layout->addLayout(themes, 1);
    layout->addWidget(player());

    view->resize(820, 440);
    return view;
}

}  // namespace mrv::ui
