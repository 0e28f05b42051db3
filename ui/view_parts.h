#pragma once

#include <QString>

class QFrame;
class QLabel;

// Small pieces the windows' views are built from.
namespace mrv::ui {

// Gives a widget the name of the control it shows, so that bindByName finds it.
template <typename W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A new widget for the control called `name`.
template <typename W>
W* widgetFor(const char* name) {
    return named(new W, QString::fromLatin1(name));
}

// A label that shows as much of a long text (a creature's or a player's name) as fits its width, so that
// the text never widens its window.
QLabel* elided(QLabel* label);

// A bold caption over a group of fields.
QLabel* heading(const QString& text);

// A thin sunken line between groups.
QFrame* separator();

}  // namespace mrv::ui
