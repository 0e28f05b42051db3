/*
 * Checks a rich-text notebook window inside a running game: its text is read from an RTF file when
 * the game starts and written back when the window closes or the game quits. The tests prepare the
 * file before the start, edit through the livro control, then compare documents read back from
 * disk or from a restarted game. Editor commands are checked by the last request livro recorded,
 * and failures by the boxes the fake dialogs collected.
 */
#include "game/world/shadows_book_window.h"

#include "game/main/main_window.h"
#include "records/rich_text.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

// Font, size, bold, colour and alignment all differ from plain text on purpose of the comparison:
// documents are compared with their styles, so a save that dropped one of them would fail. Sizes
// are in half points, so 28 is 14 points.
RichDocument note(const std::string& text, Alignment alignment = Alignment::Left) {
    TextStyle style;
    style.font = "Serif";
    style.halfPoints = 28;
    style.bold = true;
    style.color = TextColor{0x80, 0x20, 0xC0};
    return RichDocument{{Paragraph{alignment, {TextRun{text, style}}}}};
}

class ShadowsBookTest : public testing::GameTest {
  protected:
    // Looked up through game on each call, so it still finds the right window after restart() has
    // replaced the game.
    ShadowsBookWindow& book() { return game->lds(); }
    void open() { game->main().but(11).click(); }
    RichDocument saved() const { return readRtf(folder.read(kNotebook)); }
    void restart() {
        // The old game must be gone before the new one starts, and start(false) must leave the
        // folder as it is, or the saved notebook would not be there to read.
        game.reset();
        start(false);
    }
};

TEST_F(ShadowsBookTest, TheNotebookOpensAsItWasWritten) {
    notebook =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Sans;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "\\pard\\qc\\f0\\fs36\\b\\cf1 T\\'edtulo\\b0\\par\\pard\\fs20 linha\\par}";
    start();
    TextStyle title;
    title.font = "Sans";
    title.halfPoints = 36;
    title.bold = true;
    title.color = TextColor{255, 0, 0};
    TextStyle line;
    line.font = "Sans";
    line.halfPoints = 20;
    // In RTF \pard resets only the paragraph, so the second line loses the centring but keeps font
    // and red colour; \b0 ended the bold and \fs20 set the new size.
    line.color = title.color;
    EXPECT_EQ(book().livro.document(), (RichDocument{{Paragraph{Alignment::Centre, {{"Título", title}}},
                                                      Paragraph{Alignment::Left, {{"linha", line}}}}}));
    EXPECT_TRUE(game->main().created(WindowFlag::lds));
}

TEST_F(ShadowsBookTest, EditsSurviveClosingReopeningAndRestartingTheGame) {
    start();
    open();
    ASSERT_TRUE(book().showing());
    book().livro.edit(note("Meu segredo", Alignment::Right));
    book().close();
    EXPECT_EQ(saved(), note("Meu segredo", Alignment::Right));

    game->main().LivrodasSombras1.click();
    EXPECT_EQ(book().livro.document(), note("Meu segredo", Alignment::Right));

    restart();
    EXPECT_EQ(book().livro.document(), note("Meu segredo", Alignment::Right));
}

TEST_F(ShadowsBookTest, RevertingDiscardsTheEditsSinceTheBookWasLastClosed) {
    start();
    open();
    book().livro.edit(note("Primeira"));
    book().close();
    open();
    book().livro.edit(note("Segunda"));
    book().Button2.click();
    EXPECT_EQ(book().livro.document(), note("Primeira"));
    EXPECT_GT(book().livro.documentNumber(), 1);
}

TEST_F(ShadowsBookTest, QuittingWithTheBookOpenKeepsWhatWasWritten) {
    start();
    open();
    book().livro.edit(note("Antes de sair"));
    // Nothing calls close() here, so quitting itself has to write the open book.
    game->main().Sair1.click();
    EXPECT_EQ(saved(), note("Antes de sair"));
}

TEST_F(ShadowsBookTest, AMissingNotebookLeavesTheBookEmptyAndClosingCreatesIt) {
    // The argument names the file to leave out, and start(false) does not put it back.
    writeDataFiles(kNotebook);
    start(false);
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot open file " + folder.path("texto/lds.rtf")});
    EXPECT_EQ(book().livro.document(), RichDocument{});
    EXPECT_TRUE(game->main().created(WindowFlag::lds));

    open();
    // Run by the dispatcher so that the failed reload ends as a second error box instead of an
    // exception in the test.
    dispatcher.run([this] { book().Button2.click(); });
    EXPECT_EQ(fakes.dialogs.errors().size(), 2u);
    book().livro.edit(note("Novo"));
    book().close();
    EXPECT_EQ(saved(), note("Novo"));
}

TEST_F(ShadowsBookTest, ANotebookThatCouldNotBeReadIsNeverWrittenOver) {
    writeDataFiles(kNotebook);
    // A folder under the notebook's name exists but cannot be read as a file. Unlike a missing
    // notebook, this must block the save on close, and the last box warns about it.
    std::filesystem::create_directory(folder.path(kNotebook));
    start(false);
    EXPECT_EQ(fakes.dialogs.errors().size(), 1u);
    open();
    book().livro.edit(note("Perdido?"));
    book().close();
    EXPECT_TRUE(std::filesystem::is_directory(folder.path(kNotebook)));
    EXPECT_EQ(fakes.dialogs.shown.back().kind, fakes::FakeDialogs::Shown::Kind::Warning);
}

TEST_F(ShadowsBookTest, TheFontDialogOpensWithTheSelectionsFontAndStylesTheSelection) {
    start();
    open();
    const TextStyle selection = note("x").paragraphs[0].runs[0].style;
    book().livro.select(selection);
    TextStyle chosen = selection;
    chosen.font = "Mono";
    chosen.italic = true;
    // The first dialog is accepted with the chosen style and the second is cancelled.
    fakes.fonts.answers = {chosen, std::nullopt};

    book().Button1.click();
    EXPECT_EQ(fakes.fonts.offered, std::vector<TextStyle>{selection});
    EXPECT_EQ(book().livro.lastRequest().action, RichText::Action::StyleSelection);
    EXPECT_EQ(book().livro.lastRequest().style, chosen);

    const int requests = book().livro.lastRequest().number;
    book().Button1.click();
    // The style just applied is what the next dialog offers; cancelling it adds no request, so the
    // number stands still.
    EXPECT_EQ(fakes.fonts.offered.back(), chosen);
    EXPECT_EQ(book().livro.lastRequest().number, requests);
}

TEST_F(ShadowsBookTest, ButtonsAndThePopUpMenuActOnTheEditor) {
    start();
    open();
    using A = RichText::Action;
    // Neighbouring rows differ, so a click that did nothing would leave the previous row's request
    // and fail. Cut follows an alignment to the right yet expects Left, so a request must not
    // inherit the alignment of the one before.
    const struct {
        Control& control;
        A action;
        Alignment alignment;
    } cases[] = {
        {book().Button3, A::Align, Alignment::Left},
        {book().Button4, A::Align, Alignment::Centre},
        {book().Button5, A::Align, Alignment::Right},
        {book().Recortar1, A::Cut, Alignment::Left},
        {book().Copiar1, A::Copy, Alignment::Left},
        {book().Colar1, A::Paste, Alignment::Left},
        {book().SelecionarTudo1, A::SelectAll, Alignment::Left},
    };
    for (const auto& [control, action, alignment] : cases) {
        SCOPED_TRACE(control.name());
        if (auto* button = dynamic_cast<Button*>(&control)) button->click();
        if (auto* item = dynamic_cast<MenuItem*>(&control)) item->click();
        EXPECT_EQ(book().livro.lastRequest().action, action);
        EXPECT_EQ(book().livro.lastRequest().alignment, alignment);
    }
    EXPECT_EQ(book().SelecionarTudo1.shortcut(), "Ctrl+T");
}

}  // namespace
}  // namespace mrv
