/*
 * Checks both directions of the link that bindByName makes between a window's controls, which hold
 * the rules' state, and the Qt widgets of the same object names. A change to a control must appear
 * in its widget, and input sent to a widget must change the control and run its handler through
 * the dispatcher, which turns a failure into a dialog. The fixtures build the view first and then
 * bind it, with fake dialogs, a virtual scheduler and a fake host around it. Later fixtures add
 * radio groups, pictures dragged onto one another, and labels that keep just the visible part of a
 * large picture.
 */
#include "ui/binder.h"

#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "sample_window.h"
#include "tests/support/bitmap_bytes.h"
#include "ui/control_drag.h"
#include "ui/qt_pictures.h"
#include "ui/view_parts.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// How far a colour stands out from black for the eye, from 1 to 21.
double contrastOnBlack(const QColor& color) {
    // Colour shares are stored on a curve, so each is made linear before the three are weighted
    // and added.
    const auto channel = [](double share) {
        return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    // Black has luminance 0, which leaves 0.05 below the line: white gives 1.05 / 0.05 = 21 and
    // black itself gives 1.
    return (luminance + 0.05) / 0.05;
}

// What a window and its view are bound with, outside a whole program.
class BindingTest : public ::testing::Test {
  protected:
    mrv::fakes::FakeDialogs dialogs;
    mrv::VirtualScheduler scheduler;
    // Built from the dialogs and the scheduler, so it has to be declared after both.
    mrv::Dispatcher dispatcher{dialogs, scheduler};
    mrv::fakes::FakeWindowHost host;
};

class BinderTest : public BindingTest {
  protected:
    // Typed one character at a time: QTest::keyClicks aborts on accented text.
    void typeInto(QWidget* widget, const QString& text) {
        // The key code is left unknown and the character travels as the event's text, which is
        // what a text field inserts.
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    SampleWindow window{host};
    SampleForm form;
    // Binding runs as the last member initialiser, so the window and the form must stay declared
    // above it. Members are destroyed in reverse, so the form goes before the window it was bound
    // to. The result holds the names of controls left without a widget.
    std::vector<std::string> unbound = mrv::ui::bindByName(form.view.get(), window, dispatcher);
};

TEST_F(BinderTest, EveryControlFindsItsWidget) {
    EXPECT_EQ(unbound, std::vector<std::string>{});
}

TEST_F(BinderTest, ControlsWithoutAWidgetOfTheirKindAreListed) {
    SampleWindow other(host);
    QWidget root;
    // The name matches but the kind does not: the control "nome" belongs to a line edit. It must
    // be listed like the controls that have no widget at all, which makes the list as long as the
    // window's controls.
    auto* wrongKind = new QLabel(&root);
    wrongKind->setObjectName("nome");
    const auto missing = mrv::ui::bindByName(&root, other, dispatcher);
    EXPECT_EQ(missing.size(), other.controls().size());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "nome"), missing.end());
}

TEST_F(BinderTest, WidgetsStartWithTheRulesState) {
    EXPECT_EQ(form.view->windowTitle(), "Amostra");
    EXPECT_EQ(form.aviso->text(), "Olá");
    EXPECT_EQ(form.nome->text(), "Ana");
    EXPECT_EQ(form.falar->text(), "&Falar");
    EXPECT_TRUE(form.dia->isChecked());
    EXPECT_FALSE(form.noite->isChecked());
    EXPECT_EQ(form.racas->count(), 3);
    EXPECT_EQ(form.racas->itemText(0), "Dragão");
    // QComboBox selects its first item by itself when an empty box is filled, so the rules'
    // "nothing chosen" has to be put back after the items are added.
    EXPECT_EQ(form.racas->currentIndex(), -1);
    EXPECT_EQ(form.nomes->count(), 3);
    EXPECT_EQ(form.semana->minimum(), 1);
    EXPECT_EQ(form.semana->maximum(), 52);
    EXPECT_EQ(form.sair->text(), "Sai&r");
    EXPECT_EQ(form.sair->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(form.sair->isCheckable());
    EXPECT_EQ(form.paginas->count(), 2);
    EXPECT_EQ(form.paginas->tabText(1), "Mundo");
}

// No events are processed between the setters and the checks, so each change must reach its widget
// at once and not through a queued update.
TEST_F(BinderTest, WidgetsFollowTheRules) {
    window.setCaption("Outra");
    window.aviso.setCaption("Até logo");
    window.aviso.setEnabled(false);
    window.falar.hide();
    window.foto.setHint("Foto da criatura");
    window.aviso.setHint("Aviso");
    window.fundo.setColor({0, 0, 0});
    window.fundo.setFontColor({255, 255, 0});
    window.fundo.setCaption("Bem vindo");
    window.som.setGeometry({5, 6, 70, 21});
    window.nome.store("Bia");
    window.nome.setMasked(true);
    window.nome.setMaxLength(8);
    window.diario.setLines({"um", "dois"});
    window.noite.check();
    window.racas.addItem("Elfo");
    window.racas.setItemIndex(1);
    window.nomes.setItemIndex(2);
    window.semana.setPosition(10);
    window.semana.setVertical(true);
    window.sair.setChecked(true);
    window.paginas.setPage("Mundo");

    EXPECT_EQ(form.view->windowTitle(), "Outra");
    EXPECT_EQ(form.aviso->text(), "Até logo");
    EXPECT_FALSE(form.aviso->isEnabled());
    // The view was not shown in this test, so isVisible() would be false for every widget.
    // isHidden() tells what was hidden explicitly.
    EXPECT_TRUE(form.falar->isHidden());
    // The hint names a widget for assistive tools only when it shows no text of its own.
    EXPECT_EQ(form.foto->toolTip(), "Foto da criatura");
    EXPECT_EQ(form.foto->accessibleName(), "Foto da criatura");
    EXPECT_EQ(form.aviso->toolTip(), "Aviso");
    EXPECT_EQ(form.aviso->accessibleName(), "");
    EXPECT_TRUE(form.fundo->autoFillBackground());
    EXPECT_EQ(form.fundo->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(form.fundo->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    // Disabled text on the panel looks disabled, and can still be read on it.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) {
        const QColor disabled = form.fundo->palette().color(QPalette::Disabled, role);
        // The disabled colour must differ from the enabled yellow and still reach a contrast of 3
        // on the black panel, so neither the enabled colour nor a near-black grey passes.
        EXPECT_NE(disabled, QColor(255, 255, 0));
        EXPECT_GE(contrastOnBlack(disabled), 3.0) << disabled.name().toStdString();
    }
    EXPECT_EQ(form.fundo->text(), "Bem vindo");
    EXPECT_EQ(form.som->geometry(), QRect(5, 6, 70, 21));
    EXPECT_EQ(form.nome->text(), "Bia");
    EXPECT_EQ(form.nome->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.nome->maxLength(), 8);
    // Each line of the memo ends in a line break, the last one included.
    EXPECT_EQ(form.diario->toPlainText(), "um\ndois\n");
    EXPECT_TRUE(form.noite->isChecked());
    // Only noite was checked above; dia is cleared because the two exclude each other in the
    // rules.
    EXPECT_FALSE(form.dia->isChecked());
    EXPECT_EQ(form.racas->count(), 4);
    // Index 1 is still "Fada", so "Elfo" went to the end. In alphabetical order it would have
    // taken this place.
    EXPECT_EQ(form.racas->currentText(), "Fada");
    EXPECT_EQ(form.nomes->currentRow(), 2);
    EXPECT_EQ(form.semana->value(), 10);
    EXPECT_EQ(form.semana->orientation(), Qt::Vertical);
    EXPECT_TRUE(form.sair->isChecked());
    EXPECT_EQ(form.paginas->currentIndex(), 1);
}

TEST_F(BinderTest, AnOffWidgetTellsWhyInItsToolTipAndKeepsItsName) {
    window.foto.setHint("Foto da criatura");
    // The reason stands in for the hint while the control is off, in the tooltip and in the
    // accessible description. The hint is kept, since switching the control on again brings it
    // back without another setHint.
    window.foto.disableFor("Abra um morvelo primeiro");
    EXPECT_EQ(form.foto->toolTip(), "Abra um morvelo primeiro");
    EXPECT_EQ(form.foto->accessibleName(), "Foto da criatura");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.foto)->text(QAccessible::Description),
              "Abra um morvelo primeiro");
    window.foto.setEnabled(true);
    EXPECT_EQ(form.foto->toolTip(), "Foto da criatura");
}

// Writing to a widget makes Qt emit its change signal, which could come back to the control as if
// the player had acted. One count for position, page and text shows that no echo is reported, and
// zero for the two lists shows that a selection made by the program is not announced as the
// player's.
TEST_F(BinderTest, CopyingStateIntoAWidgetRunsNoHandlerTwice) {
    window.semana.setPosition(10);
    window.paginas.setPage("Mundo");
    window.racas.setItemIndex(2);
    window.nomes.setItemIndex(1);
    window.nome.store("Bia");
    EXPECT_EQ(window.semanaChanges, 1);
    EXPECT_EQ(window.paginaChanges, 1);
    EXPECT_EQ(window.racaSelections, 0);
    EXPECT_EQ(window.nomeSelections, 0);
    EXPECT_EQ(window.nomeChanges, 1);
}

TEST_F(BinderTest, BringingAControlToFrontRaisesItsWidget) {
    window.aviso.bringToFront();
    window.fundo.bringToFront();
    // Qt keeps sibling widgets in stacking order and raising one moves it to the end of its
    // parent's children. The panel was raised last, so it is on top, with the label still above
    // the field.
    const QObjectList siblings = form.fundo->parentWidget()->children();
    EXPECT_EQ(siblings.last(), form.fundo);
    EXPECT_GT(siblings.indexOf(form.aviso), siblings.indexOf(form.nome));
}

TEST_F(BinderTest, AClickRunsTheHandlerThroughTheDispatcher) {
    QTest::mouseClick(form.falar, Qt::LeftButton);
    EXPECT_EQ(window.falarPresses, 1);
    EXPECT_EQ(window.falas, 1);
    // The handler's own change to another control is back in the view by the time the click
    // returns.
    EXPECT_EQ(form.aviso->text(), "Falando");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BinderTest, EnterInAOneLineFieldPressesTheDefaultButton) {
    QTest::keyClick(form.nome, Qt::Key_Return);
    EXPECT_EQ(window.falas, 0) << "no default button yet";

    window.falar.setDefault(true);
    QTest::keyClick(form.nome, Qt::Key_Return);
    EXPECT_EQ(window.falas, 1);
    // Return belongs to the text in a field of several lines, so the default button is not pressed
    // from there.
    QTest::keyClick(form.diario, Qt::Key_Return);
    EXPECT_EQ(window.falas, 1) << "a new line in the memo";

    window.falar.setEnabled(false);
    // Key_Enter is the key on the number pad. A default button that is switched off must not be
    // pressed by either key.
    QTest::keyClick(form.nome, Qt::Key_Enter);
    EXPECT_EQ(window.falas, 1);
}

TEST_F(BinderTest, AFailingHandlerShowsTheErrorAndTheProgramGoesOn) {
    // The error must end in the dialogs' list and not leave click(), because an exception may not
    // pass through Qt's event handling.
    window.falarFails = true;
    form.falar->click();
    ASSERT_EQ(dialogs.errors(), std::vector<std::string>{"Cannot open file fala.wav"});
    // What the handler did before failing stays done.
    EXPECT_EQ(form.aviso->text(), "Falando");

    window.falarFails = false;
    // Cleared so that "Falando" further down can only come from the second run.
    window.aviso.setCaption("");
    form.falar->click();
    // Both runs are counted, the failed one included, and the number of dialogs stays at one.
    EXPECT_EQ(window.falas, 2);
    EXPECT_EQ(form.aviso->text(), "Falando");
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(BinderTest, TypingGoesIntoTheEditsCell) {
    form.nome->clear();
    QTest::keyClicks(form.nome, "Jo");
    typeInto(form.nome, "ão");
    EXPECT_EQ(window.nome.value(), "João");
    EXPECT_EQ(form.nome->text(), "João");
    // Emptying the field counts as input (as an assistive tool setting the text does); then each key
    // typed is one change.
    EXPECT_EQ(window.nomeChanges, 5);
}

TEST_F(BinderTest, TypingTheRulesRefuseIsTakenBack) {
    form.nome->setCursorPosition(1);
    typeInto(form.nome, "ř");  // not in Windows-1252
    EXPECT_EQ(window.nome.value(), "Ana");
    EXPECT_EQ(form.nome->text(), "Ana");
    // Putting the old text back would by itself leave the cursor at the end, after "Ana". It has
    // to return to 1, where the player was typing.
    EXPECT_EQ(form.nome->cursorPosition(), 1);

    window.nome.setReadOnly(true);
    // Opens the widget but not the control, so this checks the control's own refusal and not that
    // of QLineEdit.
    form.nome->setReadOnly(false);  // as if the widget had let it through
    typeInto(form.nome, "x");
    EXPECT_EQ(window.nome.value(), "Ana");
    EXPECT_EQ(form.nome->text(), "Ana");
    EXPECT_EQ(window.nomeChanges, 0);
}

TEST_F(BinderTest, TypingIntoTheMemoKeepsANewLineAtTheEndAndRefusesWhatFilesCannotHold) {
    QTest::keyClicks(form.diario, "ab");
    QTest::keyClick(form.diario, Qt::Key_Return);
    // The line break after "ab" ends that line and does not start an empty one, so the control's
    // lines are the same as before Return while the widget still shows the break.
    EXPECT_EQ(window.diario.lines(), std::vector<std::string>{"ab"});
    EXPECT_EQ(form.diario->toPlainText(), "ab\n");
    typeInto(form.diario, "ç");
    EXPECT_EQ(window.diario.lines(), (std::vector<std::string>{"ab", "ç"}));
    // The letters a, b and ç are counted. Return adds nothing because it left the lines unchanged.
    EXPECT_EQ(window.diarioChanges, 3);

    typeInto(form.diario, "ř");  // not in Windows-1252
    EXPECT_EQ(window.diario.lines(), (std::vector<std::string>{"ab", "ç"}));
    // The refused letter is removed by writing the control's lines back, each with its line break,
    // which is why a break now follows "ç".
    EXPECT_EQ(form.diario->toPlainText(), "ab\nç\n");
    EXPECT_EQ(window.diarioChanges, 3);
}

TEST_F(BinderTest, ADoubleClickInTheMemosTextReachesTheRules) {
    form.view->show();
    // The text area of a QPlainTextEdit is its viewport, a child widget that receives the mouse
    // events, so the binder has to listen there and not on the edit itself.
    QTest::mouseDClick(form.diario->viewport(), Qt::LeftButton);
    EXPECT_EQ(window.diarioDoubleClicks, 1);
    window.diario.setEnabled(false);
    QTest::mouseDClick(form.diario->viewport(), Qt::LeftButton);
    EXPECT_EQ(window.diarioDoubleClicks, 1);
}

TEST_F(BinderTest, CheckBoxesAndRadioButtonsFollowTheRulesNotQt) {
    form.som->click();
    EXPECT_TRUE(window.som.checked());
    EXPECT_EQ(window.somClicks, 1);

    // Checked beforehand to show that it is outside the group of dia and noite: clicking noite
    // clears dia and leaves this one alone. Groups come from the rules, not from which buttons
    // share a parent in Qt.
    window.sozinho.check();
    form.noite->click();
    EXPECT_TRUE(window.noite.checked());
    EXPECT_TRUE(form.sozinho->isChecked());
    EXPECT_FALSE(window.dia.checked());
    EXPECT_FALSE(form.dia->isChecked());

    // A click on the checked radio button leaves it checked, as the rules say.
    form.noite->click();
    EXPECT_TRUE(form.noite->isChecked());

    // A screen reader hears the buttons of a group as radio buttons.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.noite)->role(), QAccessible::RadioButton);
}

TEST_F(BinderTest, ChoosingInListsSelectsInTheRules) {
    // Nothing is chosen at first, index -1, so one step down lands on item 0.
    QTest::keyClick(form.racas, Qt::Key_Down);
    EXPECT_EQ(window.racas.itemIndex(), 0);
    EXPECT_EQ(window.racaSelections, 1);

    form.nomes->setCurrentRow(1);
    EXPECT_EQ(window.nomes.itemIndex(), 1);

    window.racas.setEditable(true);
    form.racas->lineEdit()->selectAll();
    QTest::keyClicks(form.racas->lineEdit(), "Orc");
    QTest::keyClick(form.racas->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(window.racas.text().text(), "Orc");
    // An editable QComboBox by default adds the typed text to its list on Return. The count of 3
    // shows that the text reaches the control without becoming an item.
    EXPECT_EQ(form.racas->count(), 3);
}

TEST_F(BinderTest, MovingTheScrollBarChangesThePosition) {
    // Moves by one single step from the minimum, 1, and so arrives at 2.
    form.semana->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window.semana.position(), 2);
    EXPECT_EQ(window.semanaChanges, 1);
}

TEST_F(BinderTest, AMenuItemsShortcutClicksIt) {
    form.view->show();
    form.view->activateWindow();
    // Qt matches shortcuts for the active window, so the key must not be sent before activation is
    // confirmed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.view.get()));
    QTest::keyClick(form.view.get(), Qt::Key_Escape);
    EXPECT_EQ(window.sairClicks, 1);
}

TEST_F(BinderTest, MenuItemsAndTabsReachTheRules) {
    form.sair->trigger();
    EXPECT_EQ(window.sairClicks, 1);

    // A lone dash as caption makes a menu item a separator line.
    window.sair.setCaption("-");
    EXPECT_TRUE(form.sair->isSeparator());

    form.paginas->setCurrentIndex(1);
    EXPECT_EQ(window.paginas.page(), "Mundo");
    EXPECT_EQ(window.paginaChanges, 1);
}

TEST_F(BinderTest, PicturesAndShapesAreShown) {
    const QString path = QDir(QString::fromStdString(::testing::TempDir())).filePath("binder_foto.bmp");
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The picture goes through a file because QtPictures loads by path.
    ASSERT_TRUE(image.save(path));
    mrv::ui::QtPictures pictures;
    const mrv::Picture picture = pictures.load(path.toStdString());

    window.foto.setPicture(picture);
    window.falar.setGlyph(picture);
    EXPECT_EQ(form.foto->pixmap().size(), QSize(32, 24));
    EXPECT_FALSE(form.falar->icon().isNull());
    window.foto.setStretch(true);
    EXPECT_TRUE(form.foto->hasScaledContents());
    window.foto.clear();
    EXPECT_TRUE(form.foto->pixmap().isNull());

    // The picture was cleared just above, so an empty label must still report clicks.
    QTest::mouseClick(form.foto, Qt::LeftButton);
    EXPECT_EQ(window.fotoClicks, 1);

    window.elemento.setColor({0, 0, 255});
    // grab() draws the widget into a picture without it having to be on the screen. The centre
    // must have the shape's colour and the corner must not, which tells a circle from a filled
    // square.
    const QImage shape = form.elemento->grab().toImage();
    EXPECT_EQ(shape.pixelColor(shape.rect().center()), QColor(0, 0, 255));
    // A circle leaves the corners unpainted.
    EXPECT_NE(shape.pixelColor(0, 0), QColor(0, 0, 255));
}

TEST_F(BinderTest, TheWindowGrabsToAPicture) {
    window.fundo.setColor({0, 64, 0});
    window.elemento.setColor({255, 200, 0});
    form.view->show();
    const QString path = QDir(QString::fromStdString(::testing::TempDir())).filePath("ui_smoke.png");
    ASSERT_TRUE(form.view->grab().save(path));
    EXPECT_GT(QFileInfo(path).size(), 0);
    // grab() measures in device pixels, so these sizes agree while the screen's pixel ratio is 1.
    EXPECT_EQ(QImage(path).size(), form.view->size());
}

}  // namespace

namespace {

// A radio group's buttons are made by the binder from the rules' items.
class FolderChoice : public mrv::Window {
  public:
    explicit FolderChoice(mrv::WindowHost& host) : Window("pastas", "Pastas", host) {
        pasta.onClick = [this] { ++clicks; };
    }
    // The last argument is the item chosen at the start: 0, so the button for "img1" begins
    // checked.
    mrv::RadioGroup pasta{*this, "pasta", "Pasta destino", {"img1", "img2", "texto"}, 0};
    int clicks = 0;
};

// A name as long as a player may type never widens its window: the label shows what fits, whole in its
// tooltip and for a screen reader.
TEST_F(BindingTest, ALongNameInAnElidedLabelShowsWhatFitsAndKeepsTheWholeForTooltipAndScreenReader) {
    SampleWindow window(host);
    QWidget view;
    auto* layout = new QHBoxLayout(&view);
    auto* name = mrv::ui::elided(new QLabel);
    name->setObjectName("aviso");
    layout->addWidget(name);
    mrv::ui::bindByName(&view, window, dispatcher);
    view.resize(200, 40);
    view.show();
    // Taken while the caption is still short. If the long name entered the label's size hint, the
    // layout would ask for more width than before.
    const QSize before = view.sizeHint();

    // 40 times eight characters less the trimmed last space, 319 characters, far more than 200
    // pixels can show.
    const QString whole = QString(QStringLiteral("Morvelo ")).repeated(40).trimmed();
    window.aviso.setCaption(whole.toStdString());
    EXPECT_EQ(view.sizeHint().width(), before.width());
    EXPECT_LE(view.width(), 200);
    // U+2026 is the single ellipsis character, not three full stops.
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_EQ(name->toolTip(), whole);
    EXPECT_EQ(name->accessibleName(), whole);

    window.aviso.setCaption("Bia");
    EXPECT_EQ(name->text(), "Bia");
}

TEST_F(BindingTest, RadioGroupButtonsFollowTheChoiceAndReportThePlayers) {
    FolderChoice window(host);
    QWidget view;
    auto* box = new QGroupBox(&view);
    box->setObjectName("pasta");
    EXPECT_TRUE(mrv::ui::bindByName(&view, window, dispatcher).empty());

    // The view holds just the empty group box. The three buttons found here were created inside it
    // by the binding, one for each item and in item order.
    const auto buttons = box->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(box->title(), "Pasta destino");
    EXPECT_EQ(buttons[2]->text(), "texto");
    EXPECT_TRUE(buttons[0]->isChecked());

    buttons[2]->click();
    EXPECT_EQ(window.pasta.itemIndex(), 2);
    EXPECT_EQ(window.clicks, 1);
    EXPECT_FALSE(buttons[0]->isChecked());

    // A second click on the chosen button neither clears it nor runs the handler again, so the
    // count stays at 1.
    buttons[2]->click();
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_EQ(window.clicks, 1);

    // A choice made by the rules must move the mark in both places: the new button is checked and
    // the old one released.
    window.pasta.setItemIndex(1);
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
}

}  // namespace

namespace {

// Pictures the player carries onto others, passes the mouse over, or sees through.
class RitualTable : public mrv::Window {
  public:
    explicit RitualTable(mrv::WindowHost& host) : Window("mesa", "Mesa", host) {
        // Which handler is set decides what a picture can do: this one makes it something to pick
        // up, the next lets a picture receive drops, and the third makes it follow the mouse.
        // "enfeite" gets none of them.
        tocha.onStartDrag = [this] { ++pickedUp; };
        lugar.onDragDrop = [this](const mrv::Control& source) { dropped.push_back(source.name()); };
        vela.onMouseMove = [this] { ++moves; };
    }
    mrv::PictureBox tocha{*this, "tocha"};
    mrv::PictureBox lugar{*this, "lugar"};
    mrv::PictureBox vela{*this, "vela"};
    mrv::PictureBox enfeite{*this, "enfeite"};
    int pickedUp = 0;
    int moves = 0;
    std::vector<std::string> dropped;
};

class PictureInputTest : public BindingTest {
  protected:
    PictureInputTest() {
        for (const char* name : {"tocha", "lugar", "vela", "enfeite"}) {
            auto* label = new QLabel(&view);
            label->setObjectName(name);
            label->resize(40, 40);
        }
        // The labels must exist before this call, since the binding looks them up by name. The
        // window and the view are members, so they are complete before the constructor's body
        // runs.
        EXPECT_TRUE(mrv::ui::bindByName(&view, table, dispatcher).empty());
    }
    QLabel* label(const char* name) { return view.findChild<QLabel*>(name); }
    // Carried over `target` and let go there; gives whether the target offered to take it.
    bool dropOn(QLabel* target, const QMimeData& carried) {
        // The events are sent by hand because a real drag runs its own event loop and needs a
        // moving pointer.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // The drop is sent even when entering was refused, so a target that takes nothing has to
        // ignore it as well. That is why the list of drops is checked besides the returned value.
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return enter.isAccepted();
    }

    RitualTable table{host};
    QWidget view;
};

TEST_F(PictureInputTest, APictureCarriedOntoOneThatTakesItReachesTheRulesNamingWhatWasCarried) {
    // The press alone starts the drag, with no movement needed. The same press on a picture
    // without onStartDrag leaves the count at 1.
    QTest::mousePress(label("tocha"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(table.pickedUp, 1);
    QTest::mousePress(label("vela"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(table.pickedUp, 1);

    EXPECT_TRUE(label("lugar")->acceptDrops());
    EXPECT_FALSE(label("vela")->acceptDrops());
    const mrv::ui::ControlDrag torch(table.tocha);
    EXPECT_TRUE(dropOn(label("lugar"), torch));
    EXPECT_FALSE(dropOn(label("vela"), torch));
    EXPECT_EQ(table.dropped, std::vector<std::string>{"tocha"});

    // What another program drops carries no control of ours, whatever it claims to be.
    QMimeData foreign;
    // Carries our type and the name of a real control, but in a plain QMimeData and not a
    // ControlDrag. Type and name alone must not be enough.
    foreign.setData(mrv::ui::ControlDrag::kType, "tocha");
    EXPECT_FALSE(dropOn(label("lugar"), foreign));
    EXPECT_EQ(table.dropped.size(), 1u);
}

TEST_F(PictureInputTest, OnlyAPictureThatHearsMovesFollowsTheMouse) {
    EXPECT_TRUE(label("vela")->hasMouseTracking());
    EXPECT_FALSE(label("lugar")->hasMouseTracking());
    for (int move = 0; move < 3; ++move) {
        // Sent with no button held: Qt delivers such moves only to widgets with mouse tracking on,
        // so the binder has to switch it on for pictures that listen.
        QMouseEvent event(QEvent::MouseMove, QPointF(3 + move, 3), QPointF(3 + move, 3), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label("vela"), &event);
    }
    EXPECT_EQ(table.moves, 3);
}

TEST_F(PictureInputTest, ATransparentPictureLeavesOutTheColourOfItsBottomLeftPixel) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    // The top-left pixel is red and the bottom-left one, at (0, 3), is magenta. If the key colour
    // were read from the wrong corner, or the picture were upside down, the red would vanish and
    // the magenta stay.
    image.setPixelColor(0, 0, Qt::red);
    table.enfeite.setPicture(
        mrv::Picture{"enfeite.bmp", 4, 4, std::make_shared<mrv::ui::QtPictureImage>(image)});
    // Until transparency is asked for, the same pixel is fully opaque.
    EXPECT_EQ(label("enfeite")->pixmap().toImage().pixelColor(2, 2).alpha(), 255);

    table.enfeite.setTransparent(true);
    const QImage shown = label("enfeite")->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
}

}  // namespace

namespace {

class Frame : public mrv::Window {
  public:
    explicit Frame(mrv::WindowHost& host) : Window("quadro", "Quadro", host) {}
    mrv::PictureBox enfeite{*this, "enfeite"};
};

// A picture larger than its label: once drawn, the label keeps only what it shows, and draws it the same.
class ShownPartTest : public BindingTest {
  protected:
    ShownPartTest() {
        auto* label = new QLabel(&view);
        label->setObjectName("enfeite");
        label->setGeometry(0, 0, 20, 10);
        EXPECT_TRUE(mrv::ui::bindByName(&view, table, dispatcher).empty());
        view.resize(40, 30);
        view.show();
        // Waits until the view is really on the screen, because the tests depend on what happens
        // when the label is drawn.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    QLabel* label() { return view.findChild<QLabel*>("enfeite"); }
    void show(int width, int height) {
        // The size is part of the file name, so pictures of different sizes do not overwrite each
        // other. The file stays in place after loading, which leaves the picture something to be
        // decoded from again.
        const QString path = QDir(QString::fromStdString(::testing::TempDir()))
                                 .filePath(QStringLiteral("parte_%1x%2.bmp").arg(width).arg(height));
        QFile file(path);
        // A failed ASSERT here leaves show() but not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = mrv::testing::bitmapBytes(width, height);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        table.enfeite.setPicture(pictures.load(path.toStdString()));
    }
    // The label as it is drawn on the screen, and then as it is drawn again once the events its drawing
    // left have run.
    std::pair<QImage, QImage> drawnTwice() {
        label()->repaint();
        const QImage first = drawn(*label());
        // Runs what the drawing queued, so that the second picture comes from whatever the label
        // holds afterwards.
        QCoreApplication::processEvents();
        return {first, drawn(*label())};
    }
    // A QImage's cache key changes with its pixel data, so equal keys mean the same decoded image
    // is still held and different keys mean it was decoded anew.
    qint64 decodedImage() { return mrv::ui::imageOf(table.enfeite.picture())->cacheKey(); }
    // What a label draws, whatever format it was drawn in.
    static QImage drawn(QLabel& label) {
        // One common format makes the comparison of two images a comparison of their pixels.
        return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    Frame table{host};
    QWidget view;
    mrv::ui::QtPictures pictures;
};

TEST_F(ShownPartTest, ALabelHoldsWhatItShowsOfALargerPictureAndDrawsItAsTheWhole) {
    show(48, 30);
    // A plain label with the same place and alignment holds the uncut picture and serves as the
    // reference for what should be seen.
    QLabel whole(&view);
    whole.setGeometry(label()->geometry());
    whole.setAlignment(label()->alignment());
    whole.setPixmap(QPixmap::fromImage(*mrv::ui::imageOf(table.enfeite.picture())));
    // The picture is 48 by 30 and the label 20 by 10, so the label's own pixmap has the label's
    // size.
    EXPECT_EQ(label()->pixmap().size(), QSize(20, 10));
    EXPECT_EQ(drawnTwice().second, drawn(whole));

    // A stretched picture is drawn from the whole once, and then from the label's copy alone.
    for (const bool stretch : {true, false, true}) {
        // Switching back and forth means each round needs pixels that the part kept by the round
        // before does not have, so the whole picture must be fetched again each time.
        SCOPED_TRACE(stretch ? "stretched" : "cut");
        table.enfeite.setStretch(stretch);
        whole.setScaledContents(stretch);
        // Read before drawing, because drawing is what lets the whole picture go; the comparison
        // at the end of the round needs the earlier key.
        const qint64 decoded = decodedImage();
        const auto [first, again] = drawnTwice();
        EXPECT_EQ(label()->pixmap().size(), QSize(20, 10));
        EXPECT_EQ(first, drawn(whole));
        EXPECT_EQ(again, first);
        // The whole picture was let go, and is decoded again when asked for.
        EXPECT_NE(decodedImage(), decoded);
    }
}

TEST_F(ShownPartTest, AResizedLabelShowsTheWholePictureAgainAndKeepsItsNewPart) {
    show(48, 30);
    for (const bool stretch : {false, true}) {
        SCOPED_TRACE(stretch ? "stretched" : "cut");
        table.enfeite.setStretch(stretch);
        // Leaves the label with the part for its old size, so the resize below starts from a
        // picture that is already cut down.
        drawnTwice();
        // Both sizes are larger than the old 20 by 10 and smaller than the 48 by 30 picture. The
        // kept part is therefore too small to reuse, and a new part of exactly the new size has to
        // be made.
        const QSize size = stretch ? QSize(30, 24) : QSize(24, 20);
        label()->resize(size);
        const auto [first, again] = drawnTwice();
        EXPECT_EQ(first.size(), size);
        EXPECT_EQ(label()->pixmap().size(), size);
        EXPECT_EQ(again, first);
    }
}

TEST_F(ShownPartTest, APictureThatFitsItsLabelIsKeptWhole) {
    for (const bool stretch : {false, true}) {
        SCOPED_TRACE(stretch ? "stretched" : "cut");
        table.enfeite.setStretch(stretch);
        // 16 by 8 and 12 by 8 both fit inside 20 by 10. The widths differ so that the second round
        // loads another picture and not the one already held.
        show(stretch ? 12 : 16, 8);
        const qint64 whole = decodedImage();
        drawnTwice();
        // Even when stretched, the pixmap keeps the picture's own size: a copy at the label's size
        // would be larger than the whole.
        EXPECT_EQ(label()->pixmap().size(), QSize(stretch ? 12 : 16, 8));
        // The same key after drawing shows that the decoded picture was not let go.
        EXPECT_EQ(decodedImage(), whole);
    }
}

}  // namespace
