/*
 * Connects Qt's combo box, list, slider, page stack, tab bar and tab widget to the controls that
 * hold their state. Every overload creates a Binding with a function that copies the control into
 * the widget, follows the control's change signals, and ends with copy() for the first fill. Where
 * a dispatcher is given, the widget's own signals go through act(), which runs the input and then
 * copies the outcome back. The lambdas hold the control by reference, so it must outlive the
 * binding.
 */
#include "ui/binder.h"
#include "ui/binding.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace mrv::ui {
namespace {

QStringList qtList(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items) list << qtText(item);
    return list;
}

// The text accessor comes in as a member pointer, so the combo box and the tab bar share one loop.
// QListWidget keeps its text in item objects and builds its list in its own overload.
template <typename ItemWidget>
QStringList shownItems(const ItemWidget* widget, QString (ItemWidget::*textAt)(int) const, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) list << (widget->*textAt)(i);
    return list;
}

}  // namespace

void bind(QComboBox* widget, ListControl& list, Dispatcher& dispatcher) {
    // The rules own the items: pressing Enter in the text must not add one.
    widget->setInsertPolicy(QComboBox::NoInsert);
    auto* binding = new Binding(widget, &dispatcher, [widget, &list](Binding& self) {
        self.showCommon(widget, list, false);
        widget->setEditable(list.editable());
        const QStringList items = qtList(list.items());
        // Refilling drops the current item and any typed text, so it happens only when the items
        // really differ.
        if (shownItems(widget, &QComboBox::itemText, widget->count()) != items) {
            widget->clear();
            widget->addItems(items);
        }
        // This comes after the refill, because clear() and addItems() change the current index
        // themselves.
        if (widget->currentIndex() != list.itemIndex()) widget->setCurrentIndex(list.itemIndex());
        // The text comes last: choosing an index puts that item's text into the line edit and
        // would overwrite what was typed. Comparing first leaves the cursor alone when nothing
        // changed.
        if (list.editable() && widget->currentText() != qtText(list.text().text())) {
            widget->setEditText(qtText(list.text().text()));
        }
    });
    binding->follow(list.changed());
    binding->follow(list.text().changed());
    // activated reports the player's choice, even of the item already current, and stays silent
    // when the code sets the index.
    QObject::connect(widget, &QComboBox::activated, binding,
                     [binding, &list](int index) { binding->act([&] { list.select(index); }); });
    QObject::connect(widget, &QComboBox::editTextChanged, binding,
                     [binding, widget, &list](const QString& text) {
                         if (widget->isEditable()) binding->act([&] { list.type(text.toStdString()); });
                     });
    binding->copy();
}

void bind(QListWidget* widget, ListControl& list, Dispatcher& dispatcher) {
    // With single selection the highlighted row and the current row stay together, so one index
    // describes both.
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* binding = new Binding(widget, &dispatcher, [widget, &list](Binding& self) {
        self.showCommon(widget, list, false);
        const QStringList items = qtList(list.items());
        QStringList shown;
        for (int i = 0; i < widget->count(); ++i) shown << widget->item(i)->text();
        if (shown != items) {
            widget->clear();
            widget->addItems(items);
        }
        if (widget->currentRow() != list.itemIndex()) widget->setCurrentRow(list.itemIndex());
        // A negative index means that nothing is chosen, so no highlight may stay behind.
        if (list.itemIndex() < 0) widget->clearSelection();
    });
    binding->follow(list.changed());
    QObject::connect(widget, &QListWidget::currentRowChanged, binding, [binding, &list](int row) {
        // Row -1 says that no row is current, which is not a choice to pass on.
        if (row >= 0) binding->act([&] { list.select(row); });
    });
    // The first click has already made the row current, so the double click needs no index.
    QObject::connect(widget, &QListWidget::itemDoubleClicked, binding,
                     [binding, &list] { binding->act([&] { list.doubleClick(); }); });
    binding->copy();
}

void bind(QAbstractSlider* widget, ScrollBar& bar, Dispatcher& dispatcher) {
    // A scroll bar that sets a value is a field like any other: the keyboard reaches it with Tab.
    widget->setFocusPolicy(Qt::StrongFocus);
    auto* binding = new Binding(widget, &dispatcher, [widget, &bar](Binding& self) {
        self.showCommon(widget, bar, false);
        widget->setOrientation(bar.vertical() ? Qt::Vertical : Qt::Horizontal);
        // The range must precede the value, since setValue() clamps to the range in force: with an
        // old range of 0 to 10, a new position of 50 would end up as 10.
        widget->setRange(bar.minimum(), bar.maximum());
        widget->setPageStep(bar.largeChange());
        widget->setValue(bar.position());
    });
    binding->follow(bar.changed());
    QObject::connect(widget, &QAbstractSlider::valueChanged, binding,
                     [binding, &bar](int value) { binding->act([&] { bar.setPosition(value); }); });
    binding->copy();
}

void bind(QStackedWidget* widget, PageControl& pages) {
    // With no dispatcher the stack only follows the page index; the player turns pages through
    // another widget.
    auto* binding = new Binding(widget, nullptr, [widget, &pages](Binding& self) {
        self.showCommon(widget, pages, false);
        widget->setCurrentIndex(pages.pageIndex());
    });
    binding->follow(pages.changed());
    binding->copy();
}

void bind(QTabBar* widget, PageControl& pages, Dispatcher& dispatcher) {
    auto* binding = new Binding(widget, &dispatcher, [widget, &pages](Binding& self) {
        self.showCommon(widget, pages, false);
        const QStringList names = qtList(pages.pages());
        // Removing and adding tabs moves the current tab and emits currentChanged; as this runs
        // inside copy(), act() drops those signals.
        if (shownItems(widget, &QTabBar::tabText, widget->count()) != names) {
            while (widget->count() > 0) widget->removeTab(0);
            for (const auto& name : names) widget->addTab(name);
        }
        widget->setCurrentIndex(pages.pageIndex());
    });
    binding->follow(pages.changed());
    QObject::connect(widget, &QTabBar::currentChanged, binding,
                     [binding, &pages](int index) { binding->act([&] { pages.choose(index); }); });
    binding->copy();
}

void bind(QTabWidget* widget, PageControl& pages, Dispatcher& dispatcher) {
    auto* binding = new Binding(widget, &dispatcher, [widget, &pages](Binding& self) {
        self.showCommon(widget, pages, false);
        // The tabs belong to the view and are only renamed here. With three tabs and two page
        // names, the third tab keeps its own title.
        const int named = std::min(widget->count(), static_cast<int>(pages.pages().size()));
        for (int i = 0; i < named; ++i)
            widget->setTabText(i, qtText(pages.pages()[static_cast<std::size_t>(i)]));
        widget->setCurrentIndex(pages.pageIndex());
    });
    binding->follow(pages.changed());
    QObject::connect(widget, &QTabWidget::currentChanged, binding,
                     [binding, &pages](int index) { binding->act([&] { pages.choose(index); }); });
    binding->copy();
}

}  // namespace mrv::ui
