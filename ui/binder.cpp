/*
 * Connects a whole view to its window by name. bindByName walks the window's controls, finds the
 * widget or action with the same object name, and lets bindWidget pick the bind overload that
 * suits both kinds. Names that find no match are collected and returned rather than treated as an
 * error. Once every control has been tried, it restores the stacking order, sets up the Enter key
 * and names the fields by their labels.
 */
#include "ui/binder.h"

#include "ui/label_buddies.h"
#include "ui/shape_widget.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace mrv::ui {
namespace {

// Binds the widget when it is a kind that can show the control.
template <typename W, typename C, typename... Extra>
bool tryBind(QWidget* widget, Control& control, Extra&... extra) {
    // Both casts must succeed, and the types they give choose the bind overload at compile time. A
    // null on either side means only that this pair does not fit.
    auto* typed = qobject_cast<W*>(widget);
    auto* state = dynamic_cast<C*>(&control);
    if (!typed || !state) return false;
    bind(typed, *state, extra...);
    return true;
}

bool bindWidget(QWidget* widget, Control& control, Dispatcher& dispatcher) {
    // The widget's own answer is final: when it refuses, none of the pairs below is tried.
    if (auto* itself = dynamic_cast<BindsItself*>(widget)) return itself->bindControl(control, dispatcher);
    // Check boxes and radio buttons are settled here and never reach the general list. A
    // RadioButton also fits a QCheckBox through the second pair, but a plain CheckBox on a
    // QRadioButton stays unbound.
    if (dynamic_cast<CheckBox*>(&control)) {
        return tryBind<QRadioButton, RadioButton>(widget, control, dispatcher) ||
               tryBind<QCheckBox, CheckBox>(widget, control, dispatcher);
    }
    // The first pair that fits ends the search. QLabel, QComboBox and the like can recur because
    // the control's type decides too, and the Panel pair takes any widget.
    return tryBind<QLabel, Label>(widget, control, dispatcher) ||
           tryBind<QLineEdit, Edit>(widget, control, dispatcher) ||
           tryBind<QPlainTextEdit, Memo>(widget, control, dispatcher) ||
           tryBind<QTextEdit, RichText>(widget, control, dispatcher) ||
           tryBind<QAbstractButton, Button>(widget, control, dispatcher) ||
           tryBind<QLabel, PictureBox>(widget, control, dispatcher) ||
           tryBind<QGroupBox, RadioGroup>(widget, control, dispatcher) ||
           tryBind<QComboBox, ListControl>(widget, control, dispatcher) ||
           tryBind<QListWidget, ListControl>(widget, control, dispatcher) ||
           tryBind<QAbstractSlider, ScrollBar>(widget, control, dispatcher) ||
           tryBind<QWidget, Panel>(widget, control, dispatcher) ||
           tryBind<ShapeWidget, Shape>(widget, control, dispatcher) ||
           tryBind<QStackedWidget, PageControl>(widget, control) ||
           tryBind<QTabBar, PageControl>(widget, control, dispatcher) ||
           tryBind<QTabWidget, PageControl>(widget, control, dispatcher);
}

// Enter in a one-line field presses the window's default button, as it does in a dialog; the views are
// plain windows, which would otherwise leave the key unanswered. The key is taken where it first arrives
// (a drop-down passes it on to its text, which would answer it a second time).
class DefaultOnEnter : public QObject {
  public:
    DefaultOnEnter(QWidget* root, Window& window, Dispatcher& dispatcher)
        : QObject(root), window(window), dispatcher(dispatcher) {
        // Only fields that exist now get the filter, so the view must be fully built before it is
        // bound.
        for (QLineEdit* field : root->findChildren<QLineEdit*>()) field->installEventFilter(this);
        for (QComboBox* list : root->findChildren<QComboBox*>()) list->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return QObject::eventFilter(watched, event);
        // Looked up at each key press, so a change of default button counts at once. The first
        // default button wins and the key stops here; with none, the key goes on to the field.
        for (Control* control : window.controls()) {
            auto* button = dynamic_cast<Button*>(control);
            if (button && button->isDefault()) {
                dispatcher.run([button] { button->click(); });
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    Window& window;
    Dispatcher& dispatcher;
};

void pressDefaultOnEnter(QWidget* root, Window& window, Dispatcher& dispatcher) {
    // A QDialog already answers Enter itself. The root owns the filter, which keeps references to
    // the window and the dispatcher, so both must outlive the view.
    if (!qobject_cast<QDialog*>(root)) new DefaultOnEnter(root, window, dispatcher);
}

QAction* actionNamed(QWidget* root, const QString& name) {
    if (auto* action = root->findChild<QAction*>(name)) return action;
    if (auto* menu = root->findChild<QMenu*>(name)) return menu->menuAction();
    return nullptr;
}

}  // namespace

std::vector<std::string> bindByName(QWidget* root, Window& window, Dispatcher& dispatcher) {
    bindWindow(root, window);
    std::vector<std::string> unbound;
    std::vector<std::pair<int, QWidget*>> raised;
    for (Control* control : window.controls()) {
        const QString name = QString::fromStdString(control->name());
        // Menu items go their own way because a QAction is not a QWidget, so the widget search
        // below would miss it.
        if (auto* item = dynamic_cast<MenuItem*>(control)) {
            QAction* action = actionNamed(root, name);
            if (action) {
                bind(action, *item, dispatcher);
            } else {
                unbound.push_back(control->name());
            }
            continue;
        }
        QWidget* widget = root->findChild<QWidget*>(name);
        if (!widget || !bindWidget(widget, *control, dispatcher)) {
            unbound.push_back(control->name());
        } else if (control->stackingOrder() > 0) {
            raised.emplace_back(control->stackingOrder(), widget);
        }
    }
    // Each bind raised its own widget; raising them again in order stacks them as the rules did.
    std::sort(raised.begin(), raised.end());
    // Raised from lowest to highest, so orders 3, 1, 2 end with 3 on top. Equal orders are sorted
    // by pointer, so their relative place means nothing.
    for (const auto& entry : raised) entry.second->raise();
    pressDefaultOnEnter(root, window, dispatcher);
    nameFieldsByTheirLabels(root);
    return unbound;
}

}  // namespace mrv::ui
