#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "kit/window.h"
#include "ui/binder.h"
#include "ui/qt_rich_text.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace mrv {
namespace {

TextStyle serif(bool bold = false) {
    TextStyle style;
    style.font = "Serif";
    style.halfPoints = 28;
    style.bold = bold;
    style.color = TextColor{200, 10, 10};
    return style;
}

const RichDocument kNote = {{Paragraph{Alignment::Centre, {{"Título ", serif(true)}, {"e texto", serif()}}},
                             Paragraph{Alignment::Left, {}},
                             Paragraph{Alignment::Right, {{"a\tb\u2028c", serif()}}}}};

class RichTextBinderTest : public ::testing::Test {
  protected:
    RichTextBinderTest() {
        text.onChange = [this] { ++changes; };
        ui::bind(&editor, text, dispatcher);
        text.setDocument(kNote);
    }
    // What the binding sends once Qt has carried out a request.
    void settle() { QCoreApplication::processEvents(); }

    fakes::FakeDialogs dialogs;
    VirtualScheduler scheduler;
    Dispatcher dispatcher{dialogs, scheduler};
    fakes::FakeWindowHost host;
    Window window{"Livro", "Livro", host};
    RichText text{window, "livro"};
    QTextEdit editor;
    int changes = 0;
};

TEST_F(RichTextBinderTest, TheEditorShowsTheDocumentWithItsFormatting) {
    EXPECT_EQ(ui::documentOf(*editor.document()), kNote);
    EXPECT_EQ(changes, 0);
}

TEST_F(RichTextBinderTest, TypingReachesTheRules) {
    editor.moveCursor(QTextCursor::End);
    QTest::sendKeyEvent(QTest::Press, &editor, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    RichDocument expected = kNote;
    expected.paragraphs[2].runs[0].text += "é";
    EXPECT_EQ(text.document(), expected);
    EXPECT_EQ(changes, 1);
}

TEST_F(RichTextBinderTest, RequestsActOnTheSelectionAndTheirResultReachesTheRules) {
    text.selectAll();
    settle();
    EXPECT_TRUE(editor.textCursor().hasSelection());

    TextStyle italic = serif();
    italic.italic = true;
    italic.font = "Mono";
    text.styleSelection(italic);
    settle();
    RichDocument styled = kNote;
    for (Paragraph& paragraph : styled.paragraphs) {
        for (TextRun& run : paragraph.runs) run.style = italic;
        if (paragraph.runs.size() > 1) paragraph.runs = {{"Título e texto", italic}};
    }
    EXPECT_EQ(text.document(), styled);
    EXPECT_EQ(text.selectionStyle(), italic);

    editor.moveCursor(QTextCursor::Start);
    text.alignParagraph(Alignment::Justified);
    settle();
    EXPECT_EQ(text.document().paragraphs[0].alignment, Alignment::Justified);
    EXPECT_EQ(text.document().paragraphs[2].alignment, Alignment::Right);
}

TEST_F(RichTextBinderTest, TheSelectionsStyleIsReported) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(2);
    editor.setTextCursor(cursor);
    EXPECT_EQ(text.selectionStyle(), serif(true));
    cursor.setPosition(10);
    editor.setTextCursor(cursor);
    EXPECT_EQ(text.selectionStyle(), serif());
}

TEST_F(RichTextBinderTest, ANewDocumentFromTheRulesReplacesTheEdits) {
    editor.moveCursor(QTextCursor::End);
    QTest::sendKeyEvent(QTest::Press, &editor, Qt::Key_unknown, QStringLiteral("x"), Qt::NoModifier);
    text.setDocument(kNote);
    EXPECT_EQ(ui::documentOf(*editor.document()), kNote);
}

}  // namespace
}  // namespace mrv
