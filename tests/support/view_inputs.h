#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBrowser>
#include <QTextEdit>
#include <QWidget>

#include <vector>

// What the player types into, picks from, presses or slides in a view, as a screen reader finds it.
namespace mrv::testing {

struct ViewInput {
    QWidget* widget;
    bool readOnly;
};

inline std::vector<ViewInput> inputsOf(QWidget* view) {
    std::vector<ViewInput> inputs;
    for (QWidget* widget : view->findChildren<QWidget*>()) {
        // Pieces of a composite widget belong to it: a drop-down's text, a spin box's field.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            inputs.push_back({line, line->isReadOnly()});
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            inputs.push_back({plain, plain->isReadOnly()});
        } else if (qobject_cast<QTextBrowser*>(widget)) {
            // Read, not edited: the keyboard scrolls it and moves from link to link, so Tab reaches it.
            inputs.push_back({widget, false});
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            inputs.push_back({rich, rich->isReadOnly()});
        } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                   qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QListWidget*>(widget)) {
            inputs.push_back({widget, false});
        }
    }
    return inputs;
}

// The name a screen reader says for the widget: its own, its text, or its label's.
inline QString accessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

// The inputs a screen reader cannot name, and those Tab reaches though read-only or misses though not.
struct InputFaults {
    std::vector<std::string> unnamed;
    std::vector<std::string> wrongTabStop;
};

inline InputFaults inputFaultsOf(QWidget* view) {
    InputFaults faults;
    for (const ViewInput& input : inputsOf(view)) {
        const std::string name = input.widget->objectName().toStdString();
        if (accessibleName(input.widget).isEmpty()) faults.unnamed.push_back(name);
        const bool tabbed = (input.widget->focusPolicy() & Qt::TabFocus) != 0;
        if (tabbed == input.readOnly) faults.wrongTabStop.push_back(name);
    }
    return faults;
}

}  // namespace mrv::testing
