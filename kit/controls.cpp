/*
 * Gives the controls their behaviour without drawing anything. Methods for player actions, such as
 * click, type and choose, do nothing unless acceptsInput() holds, while setters such as setChecked
 * and setPosition work at any time and tell the view through changed(). Where such a setter also
 * calls a handler, it does so after the new state is stored, so the handler reads the new value.
 */
#include "kit/controls.h"

#include "kit/window.h"
#include "records/codec.h"

#include <algorithm>

namespace mrv {
namespace {

// Shared by all controls, so the one raised last has the highest number.
int stackingCounter = 0;

bool storable(std::string_view text) {
    return fitsWindows1252(text) && text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

void Control::join(Window& owner) {
    owner.adoptControl(*this);
}

void Control::moveTo(int left, int top) {
    Geometry g = bounds.value_or(Geometry{});
    g.left = left;
    g.top = top;
    setGeometry(g);
}

void Control::resize(int width, int height) {
    Geometry g = bounds.value_or(Geometry{});
    g.width = width;
    g.height = height;
    setGeometry(g);
}

void Control::bringToFront() {
    update(stacking, ++stackingCounter);
}

void Label::click() {
    if (acceptsInput() && onClick) onClick();
}

bool Edit::type(std::string_view text) {
    if (isReadOnly || !acceptsInput() || !storable(text)) return false;
    // Counted in characters, not bytes: "Água" counts 4. A limit of 0 means none.
    if (lengthLimit > 0 && characterCount(text) > static_cast<std::size_t>(lengthLimit)) return false;
    cell.store(text);
    return true;
}

void Edit::doubleClick() {
    if (acceptsInput() && onDoubleClick) onDoubleClick();
}

std::string Memo::text() const {
    // Every line ends in a line break, so that text() read back by setText() gives the same lines,
    // empty last lines included.
    std::string joined;
    for (const auto& line : content) {
        joined += line;
        joined += '\n';
    }
    return joined;
}

// Cuts at \n, \r or \r\n; the loop runs one step past the end so that a last line without a break
// is closed too. "a\r\nb\n" gives a, b and an empty piece, which is dropped because a final break
// ends a line and does not open one.
void Memo::setText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (!lines.empty() && lines.back().empty() && !text.empty()) lines.pop_back();
    // An empty text yields one empty piece but means no lines, whereas a lone break means one
    // empty line.
    if (text.empty()) lines.clear();
    setLines(std::move(lines));
}

void Memo::doubleClick() {
    if (acceptsInput() && onDoubleClick) onDoubleClick();
}

bool Memo::type(std::string_view text) {
    if (isReadOnly || !acceptsInput() || !fitsWindows1252(text)) return false;
    const auto before = content;
    setText(text);
    // Lines are compared, not texts: typing "a\n" where the memo holds "a" changes nothing and
    // calls nothing.
    if (content != before && onChange) onChange();
    return true;
}

void Button::click() {
    if (acceptsInput() && onClick) onClick();
}

void Button::press() {
    if (acceptsInput() && onMouseDown) onMouseDown();
}

void Button::release() {
    if (acceptsInput() && onMouseUp) onMouseUp();
}

void Button::pointAt() {
    if (acceptsInput() && onMouseMove) onMouseMove();
}

void Memo::pointAt() {
    if (acceptsInput() && onMouseMove) onMouseMove();
}

void Shape::press() {
    if (acceptsInput() && onMouseDown) onMouseDown();
}

void RichText::setDocument(RichDocument document) {
    content = std::move(document);
    // Counts even an equal document, and edit() leaves it alone, so the number tells a document
    // set by the program from the player's typing.
    ++documentsSet;
    changed().notify();
}

bool RichText::edit(RichDocument document) {
    if (isReadOnly || !acceptsInput()) return false;
    if (document == content) return true;
    content = std::move(document);
    if (onChange) onChange();
    return true;
}

void RichText::select(TextStyle style) {
    selected = std::move(style);
    if (onSelectionChange) onSelectionChange();
}

void RichText::styleSelection(TextStyle style) {
    request({.action = Action::StyleSelection, .style = std::move(style)});
}

void RichText::alignParagraph(Alignment alignment) {
    request({.action = Action::Align, .alignment = alignment});
}

void RichText::followLink(const std::string& heading) {
    if (acceptsInput() && onLink) onLink(heading);
}

void RichText::request(Request next) {
    // The number grows each time, so two equal requests in a row are still told apart.
    next.number = requested.number + 1;
    requested = std::move(next);
    changed().notify();
}

void Panel::click() {
    if (acceptsInput() && onClick) onClick();
}

void PictureBox::click() {
    if (acceptsInput() && onClick) onClick();
}

void PictureBox::pointAt() {
    if (acceptsInput() && onMouseMove) onMouseMove();
}

bool PictureBox::startDrag() {
    if (!acceptsInput() || !onStartDrag) return false;
    onStartDrag();
    return true;
}

void PictureBox::drop(const Control& source) {
    if (acceptsInput() && onDragDrop) onDragDrop(source);
}

// Calls onClick for changes made by code as well as by the player; setting the present state calls
// nothing.
void CheckBox::setChecked(bool checked) {
    if (checked == isChecked) return;
    isChecked = checked;
    changed().notify();
    if (onClick) onClick();
}

void CheckBox::click() {
    if (acceptsInput()) setChecked(!isChecked);
}

RadioButton::RadioButton(std::string name, std::string caption, std::vector<RadioButton*>* group)
    : CheckBox(std::move(name), std::move(caption)), group(group) {
    // The group holds a plain pointer, so the button must stay at this address while the group is
    // used.
    if (group) group->push_back(this);
}

// The others go off first, so this button's onClick finds it the only one checked; each of the
// others that was on calls its own onClick before that.
void RadioButton::check() {
    if (group) {
        for (RadioButton* other : *group) {
            if (other != this) other->setChecked(false);
        }
    }
    setChecked(true);
}

void RadioButton::click() {
    if (acceptsInput()) check();
}

RadioGroup::RadioGroup(std::string name, std::string caption, std::vector<std::string> items, int chosen)
    : Control(std::move(name)), text(std::move(caption)), choices(std::move(items)), chosen(chosen) {}

void RadioGroup::setItemIndex(int index) {
    // -1 is a valid index and clears the choice; choose() keeps it from the player.
    if (index < -1 || index >= static_cast<int>(choices.size()) || index == chosen) return;
    chosen = index;
    changed().notify();
    if (onClick) onClick();
}

void RadioGroup::choose(int index) {
    if (acceptsInput() && index >= 0) setItemIndex(index);
}

void ListControl::setItems(std::vector<std::string> items) {
    if (isSorted) std::stable_sort(items.begin(), items.end(), alphabeticallyBefore);
    // Cleared before update() notifies, so nobody sees the old index against the new items.
    selected = -1;
    update(entries, std::move(items));
}

int ListControl::addItem(std::string_view item) {
    // upper_bound puts a new item after its equals, just as the stable sort in setItems keeps
    // equals in their given order.
    auto at = isSorted ? std::upper_bound(entries.begin(), entries.end(), item, alphabeticallyBefore)
                       : entries.end();
    at = entries.emplace(at, item);
    const int index = static_cast<int>(at - entries.begin());
    // Keeps the same item selected: in a sorted A, C with C selected (1), adding B at 1 moves the
    // selection to 2.
    if (selected >= index) ++selected;
    changed().notify();
    return index;
}

void ListControl::removeItem(int index) {
    if (index < 0 || index >= count()) return;
    entries.erase(entries.begin() + index);
    if (selected == index) {
        selected = -1;
    } else if (selected > index) {
        --selected;
    }
    changed().notify();
}

const std::string& ListControl::item(int index) const {
    static const std::string none;
    return index >= 0 && index < count() ? entries[static_cast<std::size_t>(index)] : none;
}

int ListControl::indexOf(std::string_view item) const {
    const auto at = std::find(entries.begin(), entries.end(), item);
    return at == entries.end() ? -1 : static_cast<int>(at - entries.begin());
}

void ListControl::setItemIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    update(selected, index);
}

void ListControl::setSorted(bool sorted) {
    isSorted = sorted;
    // Items already in order are left alone, and with them the selection, which setItems would
    // clear.
    if (sorted && !std::is_sorted(entries.begin(), entries.end(), alphabeticallyBefore)) setItems(entries);
}

void ListControl::select(int index) {
    if (!acceptsInput() || index < 0 || index >= count()) return;
    // Index and text are set before onSelect, which runs even when the same item is chosen again.
    setItemIndex(index);
    if (isEditable) takeText(item(index));
    if (onSelect) onSelect();
}

bool ListControl::type(std::string_view text) {
    if (!acceptsInput() || !isEditable || !storable(text)) return false;
    takeText(text);
    return true;
}

void ListControl::takeText(std::string_view text) {
    if (editText.text() == text) return;
    editText.store(text);
    if (onChange) onChange();
}

void ListControl::doubleClick() {
    if (acceptsInput() && onDoubleClick) onDoubleClick();
}

// Here minimum must not exceed maximum, as std::clamp requires; setRange raises a too low maximum
// itself.
ScrollBar::ScrollBar(std::string name, int minimum, int maximum, int position)
    : Control(std::move(name)), low(minimum), high(maximum), at(std::clamp(position, minimum, maximum)) {}

void ScrollBar::setRange(int minimum, int maximum) {
    low = minimum;
    high = std::max(minimum, maximum);
    changed().notify();
    // The position is pulled into the new range: 80 in 0 to 100 becomes 50 in 0 to 50, and
    // onChange is called.
    setPosition(at);
}

void ScrollBar::setPosition(int position) {
    position = std::clamp(position, low, high);
    if (position == at) return;
    at = position;
    changed().notify();
    if (onChange) onChange();
}

void MenuItem::click() {
    if (acceptsInput() && onClick) onClick();
}

PageControl::PageControl(std::string name, std::vector<std::string> pages)
    : Control(std::move(name)), names(std::move(pages)) {}

const std::string& PageControl::page() const {
    static const std::string none;
    return current >= 0 && current < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(current)]
                                                                    : none;
}

void PageControl::setPageIndex(int index) {
    if (index < 0 || index >= static_cast<int>(names.size()) || index == current) return;
    current = index;
    changed().notify();
    if (onChange) onChange();
}

void PageControl::setPage(std::string_view name) {
    const auto at = std::find(names.begin(), names.end(), name);
    // An unknown name leaves the page as it is.
    if (at != names.end()) setPageIndex(static_cast<int>(at - names.begin()));
}

void PageControl::choose(int index) {
    if (acceptsInput()) setPageIndex(index);
}

}  // namespace mrv
