#include "ui/binder.h"
#include "ui/binding.h"
#include "ui/control_drag.h"
#include "ui/qt_pictures.h"
#include "ui/shape_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace mrv::ui {
namespace {

QPixmap pixmapOf(const QImage& image, bool transparent) {
    if (!transparent || image.isNull()) return QPixmap::fromImage(image);
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (row[x] == key) row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(keyed);
}

// Lets the player carry a picture that the rules pick up to a picture that takes it. The desktop carries
// it only once the press that picked it up has run through the rules, so that no event of theirs is still
// running while the player moves it.
class PictureDragAndDrop : public QObject {
  public:
    PictureDragAndDrop(QLabel* widget, PictureBox& picture, Binding* binding)
        : QObject(widget), widget(widget), picture(picture), binding(binding) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                return pickUp(*static_cast<QMouseEvent*>(event));
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* over = static_cast<QDragMoveEvent*>(event);
                if (carried(*over)) {
                    over->acceptProposedAction();
                } else {
                    over->ignore();
                }
                return true;
            }
            case QEvent::Drop: {
                auto* dropped = static_cast<QDropEvent*>(event);
                const ControlDrag* drag = carried(*dropped);
                if (!drag) return true;
                dropped->acceptProposedAction();
                binding->act([this, drag] { picture.drop(drag->source()); });
                return true;
            }
            default:
                return QObject::eventFilter(watched, event);
        }
    }

  private:
    bool pickUp(const QMouseEvent& press) {
        if (press.button() != Qt::LeftButton || !picture.draggable()) return false;
        bool picked = false;
        binding->act([this, &picked] { picked = picture.startDrag(); });
        if (!picked) return false;
        auto* drag = new QDrag(widget);
        drag->setMimeData(new ControlDrag(picture));
        if (const QImage* image = imageOf(picture.picture())) {
            drag->setPixmap(QPixmap::fromImage(*image));
            drag->setHotSpot(press.position().toPoint());
        }
        drag->exec(Qt::MoveAction);
        return true;
    }

    const ControlDrag* carried(const QDropEvent& event) const {
        const auto* drag = dynamic_cast<const ControlDrag*>(event.mimeData());
        return drag && picture.takesDrops() && picture.acceptsInput() ? drag : nullptr;
    }

    QLabel* widget;
    PictureBox& picture;
    Binding* binding;
};

// Where a label draws its picture.
QRect placeOf(const QLabel& label) {
    const int margin = label.margin();
    return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

// The part of a picture of `size` that `label` shows when it does not stretch it, in the picture's pixels
// (`ratio` of them to a point): where the label places it, as it places it; nothing when all of it shows.
std::optional<QRect> shownPart(const QLabel& label, const QSize& size, qreal ratio) {
    const QRect place = placeOf(label);
    const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    const QRect placed = QStyle::alignedRect(QGuiApplication::layoutDirection(), alignment, size, place);
    const QRect shown = placed.intersected(place);
    if (shown.isEmpty() || shown == placed) return std::nullopt;
    return QRect((shown.topLeft() - placed.topLeft()) * ratio, shown.size() * ratio);
}

// A label holds the part of its picture it shows, no more (the season's picture takes four times the memory
// of its place on the main window), and draws it the same to the pixel. A picture the label does not
// stretch is read only as far as it shows when the label's place is known; otherwise, and for a stretched
// picture, which the label draws from a copy it makes at its own size, the whole picture is let go once the
// label has been drawn. The whole picture is decoded again when the label is resized or starts or stops
// stretching it.
class ShownPartOfPicture : public QObject {
  public:
    explicit ShownPartOfPicture(QLabel* label) : QObject(label), label(label) {
        label->installEventFilter(this);
    }

    // Shows `shown` in the label, which already stretches it or not as it is to.
    void show(const Picture& shown, bool transparent) {
        if (shown == picture && transparent == this->transparent) {
            keepUp();
            return;
        }
        picture = shown;
        this->transparent = transparent;
        // A transparent picture takes the colour to leave out from the whole of it.
        if (!transparent && !label->hasScaledContents() && label->testAttribute(Qt::WA_Resized)) {
            if (const auto part = shownPart(*label, QSize(picture.width, picture.height), 1)) {
                QImage image = partOf(picture, *part);
                if (!image.isNull()) {
                    label->setPixmap(QPixmap::fromImage(std::move(image)));
                    cutHere();
                    return;
                }
            }
        }
        showWhole();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) keepUp();
        // The label's copy is made as it paints: the part is kept once it is done.
        if (event->type() == QEvent::Paint && toCut) {
            toCut = false;
            QTimer::singleShot(0, this, [this] { keepShownPart(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // A part shows as it did only at the size and the stretching it was cut for; otherwise the whole
    // picture comes back, to be cut anew once drawn. A label made hidden hears of its size only when first
    // shown, which is no change.
    void keepUp() {
        if (!cut) {
            toCut = true;
        } else if (label->size() != cutAt || label->hasScaledContents() != cutStretched) {
            showWhole();
        }
    }

    void showWhole() {
        const QImage* image = imageOf(picture);
        label->setPixmap(image ? pixmapOf(*image, transparent) : QPixmap());
        cut = false;
        toCut = true;
    }

    // Made as the label makes its own copy, or cut where the label places the picture.
    void keepShownPart() {
        const QPixmap whole = label->pixmap();
        if (cut || whole.isNull()) return;
        QImage part;
        if (label->hasScaledContents()) {
            const QSize size = placeOf(*label).size() * label->devicePixelRatio();
            if (size.isEmpty() || whole.width() < size.width() || whole.height() < size.height() ||
                whole.size() == size) {
                return;
            }
            part = whole.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } else {
            const auto shown =
                shownPart(*label, whole.deviceIndependentSize().toSize(), whole.devicePixelRatio());
            if (!shown) return;
            part = whole.toImage().copy(*shown);
            part.setDevicePixelRatio(whole.devicePixelRatio());
        }
        label->setPixmap(QPixmap::fromImage(std::move(part)));
        cutHere();
    }

    void cutHere() {
        cut = true;
        cutAt = label->size();
        cutStretched = label->hasScaledContents();
        releaseImage(picture);
    }

    QLabel* label;
    Picture picture;
    bool transparent = false;
    bool cut = false;
    QSize cutAt;
    bool cutStretched = false;
    // Whether the picture may be cut once the label is next drawn.
    bool toCut = false;
};

}  // namespace

void bind(QAbstractButton* widget, Button& button, Dispatcher& dispatcher) {
    auto* push = qobject_cast<QPushButton*>(widget);
    auto* binding =
        new Binding(widget, &dispatcher, [widget, push, &button, shown = Picture{}](Binding& self) mutable {
            self.showCommon(widget, button, !button.caption().empty());
            widget->setText(qtText(button.caption()));
            if (push) push->setDefault(button.isDefault());
            if (button.glyph() == shown) return;
            shown = button.glyph();
            const QImage* image = imageOf(shown);
            widget->setIcon(image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
            if (image) widget->setIconSize(image->size());
        });
    binding->follow(button.changed());
    QObject::connect(widget, &QAbstractButton::clicked, binding,
                     [binding, &button] { binding->act([&] { button.click(); }); });
    QObject::connect(widget, &QAbstractButton::pressed, binding,
                     [binding, &button] { binding->act([&] { button.press(); }); });
    QObject::connect(widget, &QAbstractButton::released, binding,
                     [binding, &button] { binding->act([&] { button.release(); }); });
    binding->onMouse(QEvent::MouseMove, [&button] { button.pointAt(); });
    binding->copy();
}

void bind(QLabel* widget, PictureBox& picture, Dispatcher& dispatcher) {
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* shownPart = new ShownPartOfPicture(widget);
    auto* binding = new Binding(widget, &dispatcher, [widget, shownPart, &picture](Binding& self) {
        self.showCommon(widget, picture, false);
        if (picture.transparent()) widget->setAutoFillBackground(false);
        widget->setScaledContents(picture.stretch());
        widget->setAcceptDrops(picture.takesDrops());
        shownPart->show(picture.picture(), picture.transparent());
    });
    binding->follow(picture.changed());
    binding->onMouse(QEvent::MouseButtonRelease, [&picture] { picture.click(); });
    // Tracking the mouse over every picture would wake the program at each move for nothing.
    if (picture.onMouseMove) binding->onMouse(QEvent::MouseMove, [&picture] { picture.pointAt(); });
    widget->installEventFilter(new PictureDragAndDrop(widget, picture, binding));
    binding->copy();
}

void bind(QAbstractButton* widget, CheckBox& box, Dispatcher& dispatcher) {
    widget->setCheckable(true);
    // The radio buttons of a group stay exclusive among their siblings, as the rules' group is (a view gives
    // each group a parent of its own): Qt tells a screen reader that a button that is not exclusive is a
    // check box. Other buttons follow the rules alone.
    const auto* radio = dynamic_cast<RadioButton*>(&box);
    widget->setAutoExclusive(radio && radio->grouped());
    auto* binding = new Binding(widget, &dispatcher, [widget, &box](Binding& self) {
        self.showCommon(widget, box, !box.caption().empty());
        widget->setText(qtText(box.caption()));
        widget->setChecked(box.checked());
    });
    binding->follow(box.changed());
    QObject::connect(widget, &QAbstractButton::clicked, binding,
                     [binding, &box] { binding->act([&] { box.click(); }); });
    binding->copy();
}

void bind(QGroupBox* widget, RadioGroup& group, Dispatcher& dispatcher) {
    auto* layout = widget->layout() ? widget->layout() : new QVBoxLayout(widget);
    auto* binding = new Binding(widget, &dispatcher, [widget, &group](Binding& self) {
        self.showCommon(widget, group, true);
        widget->setTitle(qtText(group.caption()));
        const auto buttons = widget->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (int i = 0; i < buttons.size(); ++i) {
            buttons[i]->setText(qtText(group.items()[static_cast<std::size_t>(i)]));
            buttons[i]->setChecked(i == group.itemIndex());
        }
    });
    // The rules' items are fixed for the life of the group, so the buttons are made once.
    for (int i = 0; i < static_cast<int>(group.items().size()); ++i) {
        auto* button = new QRadioButton(widget);
        button->setAutoExclusive(false);
        layout->addWidget(button);
        QObject::connect(button, &QAbstractButton::clicked, binding,
                         [binding, &group, i] { binding->act([&group, i] { group.choose(i); }); });
    }
    binding->follow(group.changed());
    binding->copy();
}

void bind(QAction* action, MenuItem& item, Dispatcher& dispatcher) {
    auto* binding = new Binding(action, &dispatcher, [action, &item](Binding&) {
        action->setSeparator(item.caption() == "-");
        action->setText(qtText(item.caption()));
        action->setShortcut(QKeySequence::fromString(qtText(item.shortcut()), QKeySequence::PortableText));
        action->setCheckable(action->isCheckable() || item.checked());
        action->setChecked(item.checked());
        action->setEnabled(item.enabled());
        action->setVisible(item.visible());
        action->setToolTip(qtText(item.hint()));
        action->setStatusTip(qtText(item.hint()));
    });
    binding->follow(item.changed());
    QObject::connect(action, &QAction::triggered, binding,
                     [binding, &item] { binding->act([&] { item.click(); }); });
    binding->copy();
}

void bind(ShapeWidget* widget, Shape& shape, Dispatcher& dispatcher) {
    auto* binding = new Binding(widget, &dispatcher, [widget, &shape](Binding& self) {
        self.showCommon(widget, shape, false, false);
        widget->setShape(shape.kind(), shape.color() ? qtColor(*shape.color()) : QColor(Qt::white),
                         shape.outline() ? qtColor(*shape.outline()) : QColor(Qt::black));
    });
    binding->follow(shape.changed());
    if (shape.onMouseDown) binding->onMouse(QEvent::MouseButtonPress, [&shape] { shape.press(); });
    binding->copy();
}

}  // namespace mrv::ui
