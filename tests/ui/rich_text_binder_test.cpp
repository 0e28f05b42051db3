/*
 * Checks the two-way binding between a RichText control, which holds the document for the rules,
 * and the Qt editor that shows it. One fixture binds a QTextEdit and loads kNote; a second derives
 * from it and adds a read-only QTextBrowser with a picture folder on disk. The tests drive one
 * side, by key events, cursor moves or calls on the control, and look at the other. Requests that
 * act on the editor's selection are followed by settle() before their result is read.
 */
#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "kit/window.h"
#include "tests/support/temp_folder.h"
#include "ui/binder.h"
#include "ui/qt_rich_text.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// Holds what a round trip could lose: two runs that differ only in bold, a paragraph with no runs,
// letters outside ASCII, a tab, and U+2028, which breaks the line without starting a new
// paragraph.
const RichDocument kNote = {{Paragraph{Alignment::Centre, {{"Título ", serif(true)}, {"e texto", serif()}}},
                             Paragraph{Alignment::Left, {}},
                             Paragraph{Alignment::Right, {{"a\tb\u2028c", serif()}}}}};

class RichTextBinderTest : public ::testing::Test {
  protected:
    RichTextBinderTest() {
        // Set before the document is loaded, so a change reported by the load itself would be
        // counted too; the first test expects none.
        text.onChange = [this] { ++changes; };
        ui::bind(&editor, text, dispatcher);
        text.setDocument(kNote);
    }
    // What the binding sends once Qt has carried out a request.
    void settle() { QCoreApplication::processEvents(); }

    // Members are destroyed in reverse order, so the editor goes before the text it is bound to,
    // and both go before the dispatcher and the window. Keep the editor declared last of these.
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
        // Runs that come to share a style read back as one, so the two runs of the first paragraph
        // are expected as a single run of 14 characters.
        if (paragraph.runs.size() > 1) paragraph.runs = {{"Título e texto", italic}};
    }
    EXPECT_EQ(text.document(), styled);
    EXPECT_EQ(text.selectionStyle(), italic);

    // Moving the caret drops the selection, so the alignment reaches paragraph 0 alone and
    // paragraph 2 stays on the right.
    editor.moveCursor(QTextCursor::Start);
    text.alignParagraph(Alignment::Justified);
    settle();
    EXPECT_EQ(text.document().paragraphs[0].alignment, Alignment::Justified);
    EXPECT_EQ(text.document().paragraphs[2].alignment, Alignment::Right);
}

TEST_F(RichTextBinderTest, TheSelectionsStyleIsReported) {
    QTextCursor cursor = editor.textCursor();
    // The bold run is 7 characters long, so a caret at 2 is inside it and one at 10 is inside the
    // plain run after it.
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

// The guide: headings, links followed by the rules and pictures of the game's folder only.
class GuideBrowserTest : public RichTextBinderTest {
  protected:
    GuideBrowserTest() {
        // One picture is saved inside img1 and one beside it, so a name that climbs out of the
        // folder points to a file that does exist.
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        std::filesystem::create_directory(folder.path("img1"));
        picture.save(QString::fromStdString(folder.path("img1/fx01.bmp")), "BMP");
        picture.save(QString::fromStdString(folder.path("fora.bmp")), "BMP");
        guide.setReadOnly(true);
        guide.setPictureFolder(folder.path("img1/"));
        guide.onLink = [this](const std::string& heading) { followed.push_back(heading); };
        browser.resize(300, 120);
        ui::bind(&browser, guide, dispatcher);
    }
    void show(std::vector<Paragraph> paragraphs) { guide.setDocument({std::move(paragraphs)}); }
    int picturesShown() {
        int pictures = 0;
        // Counts fragments with an image format, block by block. Neighbouring characters of equal
        // format share a fragment, so the same picture twice in a row could count once.
        for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().charFormat().isImageFormat()) ++pictures;
            }
        }
        return pictures;
    }

    testing::TempFolder folder;
    RichText guide{window, "texto"};
    QTextBrowser browser;
    std::vector<std::string> followed;
};

TEST_F(GuideBrowserTest, HeadingsLinksAndPicturesShowAndReadBack) {
    const RichDocument document = {
        {Paragraph{Alignment::Left, {{"Oráculo", serif(true)}}, 1},
         Paragraph{Alignment::Centre, {{.text = {}, .style = {}, .picture = "fx01.bmp"}}},
         Paragraph{Alignment::Left,
                   {{"Veja ", serif()}, {.text = "o Oráculo", .style = serif(), .link = "Oráculo"}}}}};
    guide.setDocument(document);
    // Heading 1 of the document is heading level 2 in Qt, and documentOf has to undo that shift
    // for the last comparison to hold.
    EXPECT_EQ(browser.document()->begin().blockFormat().headingLevel(), 2);
    EXPECT_EQ(picturesShown(), 1);
    EXPECT_EQ(ui::documentOf(*browser.document()), document);
}

TEST_F(GuideBrowserTest, APictureOutsideTheFolderOrUnreadableIsLeftOut) {
    for (const char* name : {"../fora.bmp", "/etc/passwd", "nenhum.bmp", "", "img1"}) {
        SCOPED_TRACE(name);
        show({Paragraph{Alignment::Left, {{.text = {}, .style = {}, .picture = name}, {"texto", serif()}}}});
        EXPECT_EQ(picturesShown(), 0);
        EXPECT_EQ(browser.toPlainText(), QStringLiteral("texto"));
    }
    guide.setPictureFolder("");
    show({Paragraph{Alignment::Left, {{.text = {}, .style = {}, .picture = "fx01.bmp"}}}});
    EXPECT_EQ(picturesShown(), 0);
}

TEST_F(GuideBrowserTest, AClickedLinkGoesToTheRulesAndARevealScrollsToItsParagraph) {
    std::vector<Paragraph> paragraphs;
    for (int i = 0; i < 40; ++i)
        paragraphs.push_back({Alignment::Left, {{"linha " + std::to_string(i), serif()}}});
    paragraphs.push_back({Alignment::Left, {{.text = "ir", .style = serif(), .link = "Começo e fim"}}});
    show(paragraphs);
    EXPECT_EQ(browser.textCursor().position(), 0);
    EXPECT_EQ(browser.verticalScrollBar()->value(), 0);

    // Emitting the signal spares the test from aiming a click. The URL carries the heading as a
    // percent-encoded fragment, and the handler must get it decoded and without the #.
    emit browser.anchorClicked(QUrl(QStringLiteral("#Come%C3%A7o%20e%20fim")));
    EXPECT_EQ(followed, std::vector<std::string>{"Começo e fim"});

    // "linha " takes 6 characters, so start 6 and length 2 select the number in paragraph 30.
    // Paragraph 99 is past the 41 there are, and that reveal leaves the selection as it was.
    guide.reveal({.paragraph = 30, .start = 6, .length = 2});
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);
    EXPECT_EQ(browser.textCursor().selectedText(), QStringLiteral("30"));
    guide.reveal({.paragraph = 99, .start = 0, .length = 0});
    EXPECT_EQ(browser.textCursor().selectedText(), QStringLiteral("30"));
}

}  // namespace
}  // namespace mrv
