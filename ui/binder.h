#pragma once

#include "kit/controls.h"
#include "kit/dispatcher.h"
#include "kit/window.h"

#include <string>
#include <vector>

class QAbstractButton;
class QAbstractSlider;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTextEdit;
class QWidget;

// Binds widgets to the control state of the rules. Each bind copies the control's state into the
// widget at once and again at every change, and sends the player's input on the widget into the
// rules through the dispatcher, so a failure reaches the player as a message box. The control must
// outlive the widget.
namespace mrv::ui {

class ShapeWidget;

// A widget of a kind the binder does not know (one of a library the views alone link) binds the
// control itself when the binder finds it under the control's name.
class BindsItself {
  public:
    virtual ~BindsItself() = default;
    // False when the widget cannot show that kind of control.
    virtual bool bindControl(Control& control, Dispatcher& dispatcher) = 0;
};

void bind(QLabel* widget, Label& label, Dispatcher& dispatcher);
// Typing goes through Edit::type; text it refuses is put back in the widget.
void bind(QLineEdit* widget, Edit& edit, Dispatcher& dispatcher);
void bind(QPlainTextEdit* widget, Memo& memo, Dispatcher& dispatcher);
// The player's edits and selections go to the rules as they happen; the rules' formatting requests and
// the pop-up menu's actions act on the editor's selection.
void bind(QTextEdit* widget, RichText& text, Dispatcher& dispatcher);
// A QPushButton or QToolButton; the glyph is shown as its icon.
void bind(QAbstractButton* widget, Button& button, Dispatcher& dispatcher);
void bind(QLabel* widget, PictureBox& picture, Dispatcher& dispatcher);
// A QCheckBox, or a QRadioButton for a RadioButton: the rules keep the group, not Qt.
void bind(QAbstractButton* widget, CheckBox& box, Dispatcher& dispatcher);
// The group box holds one radio button per item, made by the binder.
void bind(QGroupBox* widget, RadioGroup& group, Dispatcher& dispatcher);
void bind(QComboBox* widget, ListControl& list, Dispatcher& dispatcher);
void bind(QListWidget* widget, ListControl& list, Dispatcher& dispatcher);
// A QScrollBar or a QSlider.
void bind(QAbstractSlider* widget, ScrollBar& bar, Dispatcher& dispatcher);
// A QLabel or QGroupBox shows the caption; any other widget only the common state.
void bind(QWidget* widget, Panel& panel, Dispatcher& dispatcher);
void bind(ShapeWidget* widget, Shape& shape, Dispatcher& dispatcher);
// The caption "-" makes a separator.
void bind(QAction* action, MenuItem& item, Dispatcher& dispatcher);
void bind(QStackedWidget* widget, PageControl& pages);
void bind(QTabBar* widget, PageControl& pages, Dispatcher& dispatcher);
void bind(QTabWidget* widget, PageControl& pages, Dispatcher& dispatcher);

// The view's caption and colour follow the window. Binding a view twice binds it once.
void bindWindow(QWidget* view, Window& window);

// Binds the view to its window and every control of the window to the widget under `root` of the
// same object name (the QAction, or the QMenu, of a menu item). Gives the names of the controls left
// unbound: no widget of that name, or none of a kind that can show it.
std::vector<std::string> bindByName(QWidget* root, Window& window, Dispatcher& dispatcher);

}  // namespace mrv::ui
