#pragma once

#include "kit/ports.h"
#include "kit/signal.h"
#include "kit/value_cell.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The state of the controls a window shows. Rule classes own these and change them; views show
// them and hand the player's input back. Every change that a view must show emits `changed()`.
namespace mrv {

class Window;

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Geometry&) const = default;
};

class Control {
  public:
    // A control on its own, which no window shows.
    explicit Control(std::string name) : controlName(std::move(name)) {}
    // A control of `owner`, which shows it and finds it by its name from then on.
    Control(Window& owner, std::string name) : controlName(std::move(name)) { join(owner); }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return controlName; }

    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled) { update(isEnabled, enabled); }
    bool visible() const { return isVisible; }
    void setVisible(bool visible) { update(isVisible, visible); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // What the player reads on pointing at it: while it is disabled, why, when a reason was given.
    const std::string& hint() const { return !isEnabled && !offReason.empty() ? offReason : hintText; }
    // What it is for, whether it is on or off: what a screen reader names it by.
    const std::string& plainHint() const { return hintText; }
    void setHint(std::string_view hint) { update(hintText, std::string(hint)); }
    // Why the player cannot use it, read in place of the hint while it is disabled; empty, the hint
    // stays. Enabling it brings the hint back.
    void setDisabledHint(std::string_view reason) { update(offReason, std::string(reason)); }
    void disableFor(std::string_view reason) {
        setDisabledHint(reason);
        setEnabled(false);
    }

    // Unset colours and geometry leave the view's own.
    const std::optional<Color>& color() const { return background; }
    void setColor(Color color) { update(background, std::optional<Color>(color)); }
    const std::optional<Color>& fontColor() const { return foreground; }
    void setFontColor(Color color) { update(foreground, std::optional<Color>(color)); }
    const std::optional<Geometry>& geometry() const { return bounds; }
    void setGeometry(Geometry geometry) { update(bounds, std::optional<Geometry>(geometry)); }
    void moveTo(int left, int top);
    void resize(int width, int height);

    // Raises it above its siblings.
    void bringToFront();
    int stackingOrder() const { return stacking; }
    // Puts the keyboard's cursor in it; the count tells the view a new request came.
    void takeFocus() { update(focusRequests, focusRequests + 1); }
    int focusRequestCount() const { return focusRequests; }

    Signal& changed() { return changedSignal; }

    // Whether the player's input reaches it: only a control that is enabled and shown takes any.
    bool acceptsInput() const { return isEnabled && isVisible; }

  protected:
    void join(Window& owner);

    template <typename T>
    void update(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        changedSignal.notify();
    }

  private:
    std::string controlName;
    bool isEnabled = true;
    bool isVisible = true;
    std::string hintText;
    std::string offReason;
    std::optional<Color> background;
    std::optional<Color> foreground;
    std::optional<Geometry> bounds;
    int stacking = 0;
    int focusRequests = 0;
    Signal changedSignal;
};

// A handler that the player's action runs. Unset handlers do nothing.
using Handler = std::function<void()>;

class Label : public Control {
  public:
    using Control::Control;
    Label(Window& owner, std::string name, std::string caption)
        : Control(owner, std::move(name)), text(std::move(caption)) {}
    const std::string& caption() const { return text; }
    void setCaption(std::string_view caption) { update(text, std::string(caption)); }
    Handler onClick;
    void click();

  private:
    std::string text;
};

// A single-line text field. Its text is a value cell whose change handler is the field's OnChange.
class Edit : public Control {
  public:
    explicit Edit(std::string name, std::string initial = {})
        : Control(std::move(name)), cell(std::move(initial)) {}
    Edit(Window& owner, std::string name, std::string initial = {})
        : Edit(std::move(name), std::move(initial)) {
        join(owner);
    }

    ValueCell& text() { return cell; }
    const std::string& value() const { return cell.text(); }
    void store(std::string_view text) { cell.store(text); }

    bool readOnly() const { return isReadOnly; }
    void setReadOnly(bool readOnly) { update(isReadOnly, readOnly); }
    bool masked() const { return isMasked; }
    void setMasked(bool masked) { update(isMasked, masked); }
    int maxLength() const { return lengthLimit; }
    void setMaxLength(int characters) { update(lengthLimit, characters); }

    // What the player typed. Refused (false) when the field is read-only or disabled, when the text
    // is longer than the limit or holds a character the game's files cannot store.
    bool type(std::string_view text);

    Handler onDoubleClick;
    void doubleClick();

  private:
    ValueCell cell;
    bool isReadOnly = false;
    bool isMasked = false;
    int lengthLimit = 0;
};

// A multi-line text: the lines of a file, shown and optionally edited.
class Memo : public Control {
  public:
    using Control::Control;
    const std::vector<std::string>& lines() const { return content; }
    void setLines(std::vector<std::string> lines) { update(content, std::move(lines)); }
    std::string text() const;
    void setText(std::string_view text);
    bool readOnly() const { return isReadOnly; }
    void setReadOnly(bool readOnly) { update(isReadOnly, readOnly); }
    // Text the player edited; refused when read-only, disabled or not storable in the game's files.
    bool type(std::string_view text);
    Handler onChange;
    Handler onDoubleClick;
    void doubleClick();
    Handler onMouseMove;
    void pointAt();

  private:
    std::vector<std::string> content;
    bool isReadOnly = false;
};

// A rich-text editor. The rules set its document and ask for formatting of the player's selection and
// for the pop-up menu's actions, which the view carries out; the view hands back the player's edits and
// the style of each new selection.
class RichText : public Control {
  public:
    using Control::Control;

    enum class Action { None, StyleSelection, Align, Cut, Copy, Paste, SelectAll, Reveal };
    // Characters of one paragraph, counted in UTF-16 units as the view counts them.
    struct Place {
        int paragraph = 0;
        int start = 0;
        int length = 0;

        bool operator==(const Place&) const = default;
    };
    struct Request {
        Action action = Action::None;
        TextStyle style = {};
        Alignment alignment = Alignment::Left;
        Place place = {};
        // Counts the requests, so that the view tells a new one from the one it carried out.
        int number = 0;
    };

    const RichDocument& document() const { return content; }
    // Replaces what the player sees and edits.
    void setDocument(RichDocument document);
    // Counts the documents set by the rules, so that the view tells them from the player's edits.
    int documentNumber() const { return documentsSet; }

    // The player's edit; refused when the editor is read-only or disabled.
    bool edit(RichDocument document);
    bool readOnly() const { return isReadOnly; }
    void setReadOnly(bool readOnly) { update(isReadOnly, readOnly); }

    // The style at the player's selection, as the view last reported it.
    const TextStyle& selectionStyle() const { return selected; }
    // The player moved the cursor or the selection onto text of this style.
    void select(TextStyle style);

    void styleSelection(TextStyle style);
    void alignParagraph(Alignment alignment);
    void cut() { request({.action = Action::Cut}); }
    void copy() { request({.action = Action::Copy}); }
    void paste() { request({.action = Action::Paste}); }
    void selectAll() { request({.action = Action::SelectAll}); }
    // Scrolls the place's paragraph to the top of the view and selects the place.
    void reveal(Place place) { request({.action = Action::Reveal, .place = place}); }
    const Request& lastRequest() const { return requested; }

    // The game's folder, whose pictures the document may show; empty, it shows none.
    const std::string& pictureFolder() const { return pictures; }
    void setPictureFolder(std::string folder) { update(pictures, std::move(folder)); }

    // The player followed a link of the document to the heading it names.
    void followLink(const std::string& heading);

    Handler onChange;
    Handler onSelectionChange;
    std::function<void(const std::string& heading)> onLink;

  private:
    void request(Request next);

    RichDocument content;
    int documentsSet = 0;
    bool isReadOnly = false;
    TextStyle selected;
    Request requested;
    std::string pictures;
};

class Button : public Control {
  public:
    explicit Button(std::string name, std::string caption = {})
        : Control(std::move(name)), text(std::move(caption)) {}
    Button(Window& owner, std::string name, std::string caption = {})
        : Button(std::move(name), std::move(caption)) {
        join(owner);
    }

    const std::string& caption() const { return text; }
    void setCaption(std::string_view caption) { update(text, std::string(caption)); }
    // A picture button shows its glyph instead of (or beside) its caption.
    const Picture& glyph() const { return picture; }
    void setGlyph(Picture glyph) { update(picture, std::move(glyph)); }
    // The default button is the one Enter presses.
    bool isDefault() const { return defaultButton; }
    void setDefault(bool isDefault) { update(defaultButton, isDefault); }

    Handler onClick;
    Handler onMouseDown;
    Handler onMouseUp;
    Handler onMouseMove;

    // The player's actions: nothing happens on a disabled or hidden button.
    void click();
    void press();
    void release();
    void pointAt();

  private:
    std::string text;
    Picture picture;
    bool defaultButton = false;
};

class PictureBox : public Control {
  public:
    using Control::Control;
    const Picture& picture() const { return shown; }
    void setPicture(Picture picture) { update(shown, std::move(picture)); }
    void clear() { setPicture({}); }
    bool stretch() const { return stretched; }
    void setStretch(bool stretch) { update(stretched, stretch); }
    // A transparent picture leaves out every pixel of the colour of its bottom-left one.
    bool transparent() const { return seeThrough; }
    void setTransparent(bool transparent) { update(seeThrough, transparent); }

    Handler onClick;
    // Runs once for every move of the mouse over the picture that the desktop reports.
    Handler onMouseMove;
    // Only a picture with this handler can be picked up: pressing the mouse on it runs the handler, and
    // the player then carries it to a picture that takes drops.
    Handler onStartDrag;
    // Only a picture with this handler takes drops; it hears which control was dropped on it.
    std::function<void(const Control& source)> onDragDrop;

    bool draggable() const { return static_cast<bool>(onStartDrag); }
    bool takesDrops() const { return static_cast<bool>(onDragDrop); }

    // The player's actions. startDrag tells whether the picture was picked up.
    void click();
    void pointAt();
    bool startDrag();
    void drop(const Control& source);

  private:
    Picture shown;
    bool stretched = false;
    bool seeThrough = false;
};

// A check box or a radio button. Setting `checked` runs onClick when it changes, as the player's
// click does.
class CheckBox : public Control {
  public:
    explicit CheckBox(std::string name, std::string caption = {})
        : Control(std::move(name)), text(std::move(caption)) {}
    CheckBox(Window& owner, std::string name, std::string caption = {})
        : CheckBox(std::move(name), std::move(caption)) {
        join(owner);
    }
    const std::string& caption() const { return text; }
    void setCaption(std::string_view caption) { update(text, std::string(caption)); }
    bool checked() const { return isChecked; }
    void setChecked(bool checked);
    Handler onClick;
    // The player's click: a check box toggles, a radio button only ever becomes checked.
    virtual void click();

  private:
    std::string text;
    bool isChecked = false;
};

// Radio buttons that share a group; checking one unchecks the others.
class RadioButton : public CheckBox {
  public:
    RadioButton(std::string name, std::string caption, std::vector<RadioButton*>* group = nullptr);
    RadioButton(Window& owner, std::string name, std::string caption,
                std::vector<RadioButton*>* group = nullptr)
        : RadioButton(std::move(name), std::move(caption), group) {
        join(owner);
    }
    void click() override;
    void check();
    bool grouped() const { return group != nullptr; }

  private:
    std::vector<RadioButton*>* group;
};

// A framed group of choices of which exactly one is chosen (or none, at -1).
class RadioGroup : public Control {
  public:
    RadioGroup(std::string name, std::string caption, std::vector<std::string> items, int chosen = -1);
    RadioGroup(Window& owner, std::string name, std::string caption, std::vector<std::string> items,
               int chosen = -1)
        : RadioGroup(std::move(name), std::move(caption), std::move(items), chosen) {
        join(owner);
    }
    const std::string& caption() const { return text; }
    const std::vector<std::string>& items() const { return choices; }
    int itemIndex() const { return chosen; }
    // Runs onClick when the choice changes, whoever changes it.
    void setItemIndex(int index);
    Handler onClick;
    // The player's choice.
    void choose(int index);

  private:
    std::string text;
    std::vector<std::string> choices;
    int chosen;
};

// A list box or a drop-down list; an editable drop-down also has a text. A sorted list keeps its
// items in alphabetical order without telling capitals from small letters.
class ListControl : public Control {
  public:
    using Control::Control;

    const std::vector<std::string>& items() const { return entries; }
    void setItems(std::vector<std::string> items);
    // Adds an item (in order, when the list is sorted) and gives its index.
    int addItem(std::string_view item);
    void removeItem(int index);
    void clearItems() { setItems({}); }
    const std::string& item(int index) const;
    int count() const { return static_cast<int>(entries.size()); }
    int indexOf(std::string_view item) const;

    int itemIndex() const { return selected; }
    // -1 selects nothing.
    void setItemIndex(int index);

    bool sorted() const { return isSorted; }
    void setSorted(bool sorted);

    // The text of an editable drop-down; its change handler is the list's OnChange.
    ValueCell& text() { return editText; }
    bool editable() const { return isEditable; }
    void setEditable(bool editable) { update(isEditable, editable); }

    Handler onSelect;
    Handler onDoubleClick;
    // Runs when the player's pick or typing changes the text; never for the program's own stores.
    Handler onChange;
    // The player's actions.
    void select(int index);
    bool type(std::string_view text);
    void doubleClick();

  private:
    void takeText(std::string_view text);

    std::vector<std::string> entries;
    int selected = -1;
    bool isSorted = false;
    bool isEditable = false;
    ValueCell editText;
};

class ScrollBar : public Control {
  public:
    ScrollBar(std::string name, int minimum, int maximum, int position);
    ScrollBar(Window& owner, std::string name, int minimum, int maximum, int position)
        : ScrollBar(std::move(name), minimum, maximum, position) {
        join(owner);
    }
    int minimum() const { return low; }
    int maximum() const { return high; }
    void setRange(int minimum, int maximum);
    int position() const { return at; }
    // Runs onChange when the position changes, whoever moves it.
    void setPosition(int position);
    int largeChange() const { return largeStep; }
    void setLargeChange(int step) { update(largeStep, step); }
    bool vertical() const { return isVertical; }
    void setVertical(bool vertical) { update(isVertical, vertical); }
    Handler onChange;

  private:
    int low;
    int high;
    int at;
    int largeStep = 1;
    bool isVertical = false;
};

class Panel : public Control {
  public:
    using Control::Control;
    const std::string& caption() const { return text; }
    void setCaption(std::string_view caption) { update(text, std::string(caption)); }
    // A click anywhere on it that no control inside takes.
    Handler onClick;
    void click();

  private:
    std::string text;
};

// A drawn shape: the element square, the moon's shadow, a bar.
class Shape : public Control {
  public:
    enum class Kind { Rectangle, RoundRectangle, Circle };
    explicit Shape(std::string name, Kind kind = Kind::Rectangle) : Control(std::move(name)), form(kind) {}
    Shape(Window& owner, std::string name, Kind kind = Kind::Rectangle) : Shape(std::move(name), kind) {
        join(owner);
    }
    Kind kind() const { return form; }
    // The fill is the control's colour; the outline has its own.
    const std::optional<Color>& outline() const { return pen; }
    void setOutline(Color color) { update(pen, std::optional<Color>(color)); }
    Handler onMouseDown;
    void press();

  private:
    Kind form;
    std::optional<Color> pen;
};

class MenuItem : public Control {
  public:
    MenuItem(std::string name, std::string caption, std::string shortcut = {})
        : Control(std::move(name)), text(std::move(caption)), keys(std::move(shortcut)) {}
    MenuItem(Window& owner, std::string name, std::string caption, std::string shortcut = {})
        : MenuItem(std::move(name), std::move(caption), std::move(shortcut)) {
        join(owner);
    }
    const std::string& caption() const { return text; }
    void setCaption(std::string_view caption) { update(text, std::string(caption)); }
    // As the desktop writes it: "F1", "Ctrl+N", "Esc".
    const std::string& shortcut() const { return keys; }
    bool checked() const { return isChecked; }
    void setChecked(bool checked) { update(isChecked, checked); }
    Handler onClick;
    void click();

  private:
    std::string text;
    std::string keys;
    bool isChecked = false;
};

// A notebook or a row of tabs: one page of several is shown.
class PageControl : public Control {
  public:
    PageControl(std::string name, std::vector<std::string> pages);
    PageControl(Window& owner, std::string name, std::vector<std::string> pages)
        : PageControl(std::move(name), std::move(pages)) {
        join(owner);
    }
    const std::vector<std::string>& pages() const { return names; }
    int pageIndex() const { return current; }
    const std::string& page() const;
    void setPageIndex(int index);
    // Does nothing for a name the control does not have.
    void setPage(std::string_view name);
    Handler onChange;
    // The player choosing a tab.
    void choose(int index);

  private:
    std::vector<std::string> names;
    int current = 0;
};

}  // namespace mrv
