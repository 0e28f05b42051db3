/*
 * Wires the notebook's buttons and menu to a rich text editor and keeps its text in one RTF file.
 * The constructor attaches the handlers; FormCreate then applies the colours and reads the file,
 * and FormClose writes the document back. Between those two, edits live only in `livro`. The style
 * in `fonta` follows the selection and is what the font dialog starts from.
 */
#include "game/world/shadows_book_window.h"

#include "game/game.h"
#include "records/data_path.h"

namespace mrv {
namespace {

constexpr Color kYellow{0xFF, 0xFF, 0x00};

}  // namespace

ShadowsBookWindow::ShadowsBookWindow(Game& game)
    : GameWindow(game, kId, "Livro das Sombras"), file(dataPath(game.programFolder(), kFile)) {
    declareTheme({.panels = {&Panel1}, .ownText = {{&livro, kYellow}}, .borders = {&borders}});
    // The theme declaration above carries the same yellow, so the two must change together.
    livro.setFontColor(kYellow);
    livro.onSelectionChange = [this] { livroSelectionChange(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { align(Alignment::Left); };
    Button4.onClick = [this] { align(Alignment::Centre); };
    Button5.onClick = [this] { align(Alignment::Right); };
    Recortar1.onClick = [this] { livro.cut(); };
    Copiar1.onClick = [this] { livro.copy(); };
    Colar1.onClick = [this] { livro.paste(); };
    SelecionarTudo1.onClick = [this] { livro.selectAll(); };
    livro.setHint("Suas anotações: escreva aqui o que quiser guardar; o livro é salvo ao fechar a janela");
    Button1.setHint("Muda a fonte, o tamanho, o estilo e a cor do texto selecionado");
    Button2.setHint("Volta ao texto que o livro tinha quando foi salvo pela última vez");
    Button3.setHint("Alinha o parágrafo à esquerda");
    Button4.setHint("Centraliza o parágrafo");
    Button5.setHint("Alinha o parágrafo à direita");
    onClose = [this] { FormClose(); };
}

// The theme comes before the notebook, so that a book that cannot be read still shows in the
// element's colours.
void ShadowsBookWindow::FormCreate() {
    markCreated();
    ApplyTheme();
    load();
}

// Replaces the whole document, so edits made since the last save are gone once this returns.
void ShadowsBookWindow::load() {
    livro.setDocument(readRtf(file.loadBytes()));
}

void ShadowsBookWindow::FormClose() {
    saveKept(file, writeRtf(livro.document()));
}

void ShadowsBookWindow::livroSelectionChange() {
    fonta = livro.selectionStyle();
}

// An empty choice changes nothing. Otherwise the style is kept in `fonta` too, so the next dialog
// opens with it.
void ShadowsBookWindow::Button1Click() {
    if (const auto chosen = game.ports().fonts.chooseFont(fonta)) {
        fonta = *chosen;
        livro.styleSelection(*chosen);
    }
}

void ShadowsBookWindow::Button2Click() {
    load();
}

void ShadowsBookWindow::align(Alignment alignment) {
    livro.alignParagraph(alignment);
}

}  // namespace mrv
