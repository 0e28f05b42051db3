/*
 * Drives the form controls and windows without a screen, playing both the player and the program.
 * Player actions such as click and type can be refused by the control's state, while setters act
 * for the program. The handlers carry the rules and changed() informs the views, so the two are
 * counted apart. Windows pass showing and hiding to a fake host that records the calls, and a
 * closing window asks onCloseQuery, where set, before onClose runs.
 */
#include "kit/controls.h"

#include "kit/fakes/fake_ports.h"
#include "kit/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

TEST(Controls, ViewsHearOfChangesOnlyWhenSomethingChanged) {
    Label label("datacap");
    int updates = 0;
    auto subscription = label.changed().connect([&] { ++updates; });
    label.setCaption("Outono de 12");
    label.setCaption("Outono de 12");
    label.setEnabled(true);
    label.setColor({0, 0, 0});
    label.setColor({0, 0, 0});
    label.moveTo(33, 83);
    // The three are the first caption, the first colour and the move. Black counts as a change the
    // first time, so a label without a colour differs from a black one.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(label.geometry()->left, 33);
}

TEST(Controls, PlayerInputIsIgnoredByDisabledOrHiddenControls) {
    Button button("but2", "Cafuné");
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    button.click();
    button.setEnabled(false);
    button.click();
    button.setEnabled(true);
    button.hide();
    button.click();
    EXPECT_EQ(clicks, 1);

    MenuItem item("Fechar1", "&Fechar");
    item.onClick = [&] { ++clicks; };
    item.setEnabled(false);
    item.click();
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, ADisabledControlTellsWhyUntilItIsEnabledAgain) {
    Button button("apr1", "Aprender");
    button.setHint("Ensina este ataque ao seu morvelo");
    int updates = 0;
    auto subscription = button.changed().connect([&] { ++updates; });

    button.disableFor("Só depois dos 3 anos");
    EXPECT_EQ(button.hint(), "Só depois dos 3 anos");
    // A new reason while it stays disabled is what the view must show next.
    button.disableFor("Abra uma raça primeiro");
    EXPECT_EQ(button.hint(), "Abra uma raça primeiro");
    EXPECT_EQ(button.plainHint(), "Ensina este ataque ao seu morvelo");
    // The first disableFor changes the reason and the enabled state, the second only the reason: 2
    // + 1 = 3.
    EXPECT_EQ(updates, 3);

    button.setEnabled(true);
    EXPECT_EQ(button.hint(), "Ensina este ataque ao seu morvelo");
    // Disabled without a reason of its own, the last one given still holds.
    button.setEnabled(false);
    EXPECT_EQ(button.hint(), "Abra uma raça primeiro");
    button.setDisabledHint("");
    EXPECT_EQ(button.hint(), "Ensina este ataque ao seu morvelo");
}

TEST(Controls, OnlyAPictureThatTakesInputIsPickedUpOrTakesADrop) {
    PictureBox tool("cajadopic");
    PictureBox place("apic");
    PictureBox plain("foto");
    int picked = 0;
    std::vector<std::string> dropped;
    tool.onStartDrag = [&] { ++picked; };
    place.onDragDrop = [&](const Control& source) { dropped.push_back(source.name()); };

    EXPECT_FALSE(plain.startDrag());
    EXPECT_TRUE(tool.startDrag());
    place.drop(tool);
    plain.drop(tool);
    tool.setEnabled(false);
    EXPECT_FALSE(tool.startDrag());
    place.hide();
    place.drop(tool);

    // These four tell only which handlers are set, so they hold even for the disabled tool and the
    // hidden place. Whether input is taken right now is decided in startDrag and drop.
    EXPECT_TRUE(tool.draggable());
    EXPECT_FALSE(place.draggable());
    EXPECT_TRUE(place.takesDrops());
    EXPECT_FALSE(tool.takesDrops());
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(dropped, std::vector<std::string>{"cajadopic"});
}

TEST(Controls, EditsRefuseTextTheFilesCannotHold) {
    Edit edit("nome");
    int changes = 0;
    edit.text().setOnChange([&] { ++changes; });
    EXPECT_TRUE(edit.type("Pétala"));
    EXPECT_FALSE(edit.type("Ωmega"));
    EXPECT_FALSE(edit.type("duas\nlinhas"));
    // C0 8A is an overlong form of the line feed, which UTF-8 forbids; a lenient decoder would let
    // the line break in.
    EXPECT_FALSE(edit.type("duas\xC0\x8Alinhas"));
    edit.setMaxLength(3);
    EXPECT_FALSE(edit.type("quatro"));
    // The limit counts characters, not bytes: this text has 3 characters but 5 bytes in UTF-8.
    EXPECT_TRUE(edit.type("ção"));
    edit.setReadOnly(true);
    EXPECT_FALSE(edit.type("x"));
    EXPECT_EQ(edit.value(), "ção");
    EXPECT_EQ(changes, 2);
}

TEST(Controls, CheckBoxesRunTheirClickHandlerWheneverTheyChange) {
    CheckBox box("onoff", "Ativar trilha sonora");
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    box.setChecked(true);
    box.setChecked(true);
    box.click();
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(clicks, 2);

    std::vector<RadioButton*> group;
    // Checking one button clears the other through the shared group, which is declared first so
    // that it outlives both.
    RadioButton cd("cd", "Música de CD", &group), wav("wav", "Som WAV", &group);
    wav.check();
    cd.click();
    EXPECT_TRUE(cd.checked());
    EXPECT_FALSE(wav.checked());
    cd.click();
    EXPECT_TRUE(cd.checked());
}

TEST(Controls, SortedListsKeepOrderAndSelectionWhateverTheCase) {
    ListControl list("falacombo");
    list.setSorted(true);
    list.setEditable(true);
    list.setItems({"oi", "Chau", "como vai", "Água"});
    // Byte order would put "Chau" first and "Água" last; here the accented letter sorts as a plain
    // A.
    EXPECT_EQ(list.items(), (std::vector<std::string>{"Água", "Chau", "como vai", "oi"}));
    list.select(2);
    // The new item lands before the selected one, so the index moves from 2 to 3 to stay on "como
    // vai". Removing that item then leaves no selection rather than passing it to a neighbour.
    EXPECT_EQ(list.addItem("bom dia"), 1);
    EXPECT_EQ(list.itemIndex(), 3);
    EXPECT_EQ(list.text().text(), "como vai");
    list.removeItem(3);
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(list.item(9), "");
    EXPECT_EQ(list.indexOf("oi"), 3);
}

TEST(Controls, AListsChangeHandlerAnswersThePlayerOnly) {
    ListControl list("falacombo");
    list.setEditable(true);
    list.setItems({"Oi", "Tchau"});
    int changes = 0;
    list.onChange = [&changes] { ++changes; };

    list.type("O");
    list.type("Oi");
    list.select(0);
    list.text().store("");
    // The text is empty by now, so this pick is the third change, after "O" and "Oi".
    list.select(1);

    // Picking the item already typed changes nothing; the program's emptying is not the player's.
    EXPECT_EQ(changes, 3);
}

TEST(Controls, ScrollBarsClampAndReportEveryMove) {
    ScrollBar bar("bar", 1, 100, 50);
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.position()); };
    bar.setPosition(100);
    // 500 clamps to 100, where the bar already stands, so nothing is reported. Next, 0 becomes 1,
    // and the new range lifts 1 to 10, which counts as a move.
    bar.setPosition(500);
    bar.setPosition(0);
    bar.setRange(10, 20);
    EXPECT_EQ(seen, (std::vector<int>{100, 1, 10}));
}

TEST(Controls, PagesChangeByIndexOrName) {
    PageControl book("booko", {"main", "bonus"});
    int changes = 0;
    book.onChange = [&] { ++changes; };
    book.setPage("bonus");
    book.setPage("nenhuma");
    book.setPageIndex(7);
    EXPECT_EQ(book.page(), "bonus");
    EXPECT_EQ(changes, 1);
}

TEST(Controls, MemoTextSplitsIntoLines) {
    Memo memo("dommemo");
    memo.setText("a\r\nb\nc\n");
    EXPECT_EQ(memo.lines(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(memo.text(), "a\nb\nc\n");
    // A line feed ends a line rather than separating two, so these lines become "nome\n\n\n" and
    // come back as three, blank ones included.
    memo.setLines({"nome", "", ""});
    memo.setText(memo.text());
    EXPECT_EQ(memo.lines(), (std::vector<std::string>{"nome", "", ""}));
    memo.setText("");
    EXPECT_TRUE(memo.lines().empty());
}

class SampleWindow : public Window {
  public:
    explicit SampleWindow(WindowHost& host) : Window("sample", "Amostra", host) {}
    // Passing the window lets find reach the button by name. Members are built after the Window
    // base, so the base is ready to take it.
    Button ok{*this, "ok", "OK"};
    int closings = 0;
};

TEST(Windows, ShowAndCloseGoThroughTheHostAndCloseRunsItsHandlerOnce) {
    fakes::FakeWindowHost host;
    SampleWindow window(host);
    window.onClose = [&] { ++window.closings; };
    EXPECT_EQ(window.find("ok"), &window.ok);
    EXPECT_EQ(window.find("nada"), nullptr);
    window.show();
    EXPECT_TRUE(window.showing());
    window.closedByPlayer();
    window.close();
    EXPECT_FALSE(window.showing());
    EXPECT_EQ(window.closings, 1);
    window.showModal();
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"show sample", "hide sample", "modal sample", "hide sample"}));
}

TEST(Windows, AWindowThatRefusesToCloseStaysOpenUntilTheRulesCloseIt) {
    fakes::FakeWindowHost host;
    SampleWindow window(host);
    window.onClose = [&] { ++window.closings; };
    int queries = 0;
    bool agrees = false;
    window.onCloseQuery = [&] {
        ++queries;
        return agrees;
    };
    window.close();  // not showing: nothing to ask
    window.show();
    window.closedByPlayer();
    // The program's close is asked about just like the player's, and a refusal leaves onClose
    // unrun.
    window.close();
    EXPECT_TRUE(window.showing());
    EXPECT_EQ(window.closings, 0);
    EXPECT_EQ(queries, 2);

    agrees = true;
    window.close();
    EXPECT_FALSE(window.showing());
    EXPECT_EQ(window.closings, 1);

    agrees = false;
    window.show();
    // This skips the question: the window closes although agrees is false, and queries stays at 3.
    // onClose still runs, bringing closings to 2.
    window.closeEvenIfHidden();
    EXPECT_FALSE(window.showing());
    EXPECT_EQ(window.closings, 2);
    EXPECT_EQ(queries, 3);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"show sample", "hide sample", "show sample", "hide sample"}));
}

}  // namespace
}  // namespace mrv
