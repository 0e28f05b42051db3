#include "game/world/music_window.h"

#include "game/game.h"
#include "game/main/main_window.h"
#include "game/readable_text.h"
#include "game/text_search.h"
#include "records/data_path.h"
#include "records/domain_file.h"
#include "records/markers.h"
#include "records/race_record.h"

#include <filesystem>
#include <string>

namespace mrv {
namespace {

constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";
constexpr const char* kHint = "Clique duas vezes para ajustar o tema para a música atual.";
constexpr const char* kListFilter = "Documentos de texto|*.txt";
// The position of "Música de CD" in the tipo group, which the device choice depends on.
constexpr int kCdAudio = 0;

}  // namespace

// raca and domo are the same structure filled with different prompts, file filters, name lines and
// messages, so openKeyClick and defineKeyClick serve both. The noneButtons must stand in the order
// of placeThemes, because wireControls pairs them by index.
MusicWindow::MusicWindow(Game& game)
    : GameWindow(game, kId, "Música"),
      noneButtons{Button(*this, "temaNenhum", "nenhum"), Button(*this, "circuloNenhum", "nenhum"),
                  Button(*this, "encNenhum", "nenhum"),  Button(*this, "escolaNenhum", "nenhum"),
                  Button(*this, "labNenhum", "nenhum"),  Button(*this, "combateNenhum", "nenhum"),
                  Button(*this, "magiaNenhum", "nenhum")},
      raca{Label(*this, "racacaption"),
           Edit(*this, "raca", kNone),
           Button(*this, "racaAbrir", "Abrir"),
           Button(*this, "racaNenhum", "nenhum"),
           Button(*this, "definirRaca", "Definir Tema da Raça"),
           "Escolha uma Raça",
           race::kFileFilter,
           race::kName,
           "Tema da raça definido!"},
      domo{Label(*this, "domocaption"),
           Edit(*this, "domo", kNone),
           Button(*this, "domoAbrir", "Abrir"),
           Button(*this, "domoNenhum", "nenhum"),
           Button(*this, "definirDomo", "Definir Tema do Domínio"),
           "Escolha um Domínio",
           domain::kFileFilter,
           domain::kName,
           "Tema do domínio definido!"},
      tipo(*this, "tipo", "Selecione o tipo de Música",
           {"Música de CD", "Arquivo MP3", "Música MIDI", "Som WAV"}, 3),
      settings(dataPath(game.programFolder(), kFile)) {
    declareTheme({.panels = {&area, &tipo, &recentes},
                  .textFields = {&lista, &tema, &circulo, &enc, &escola, &lab, &combate, &magia, &raca.field,
                                 &domo.field},
                  .borders = {&borders}});
    wireControls();
}

std::array<Edit*, 7> MusicWindow::placeThemes() {
    return {&tema, &circulo, &enc, &escola, &lab, &combate, &magia};
}

void MusicWindow::wireControls() {
    const std::array<Edit*, 7> places = placeThemes();
    for (std::size_t i = 0; i < places.size(); ++i) {
        Edit& field = *places[i];
        // The captured reference names a member control, not the loop's array, so it stays good
        // after this function returns.
        noneButtons[i].onClick = [&field] { field.store(kNone); };
    }
    for (KeyedTheme* theme : {&raca, &domo}) {
        theme->caption.setCaption(theme->prompt);
        theme->open.onClick = [this, theme] { openKeyClick(*theme); };
        theme->none.onClick = [theme] { theme->field.store(kNone); };
        theme->define.onClick = [this, theme] { defineKeyClick(*theme); };
    }
    for (Edit* field : {&tema, &circulo, &enc, &escola, &lab, &combate, &magia, &raca.field, &domo.field}) {
        field->setHint(kHint);
        // Double-clicking a theme field gives it the file now in the player.
        field->onDoubleClick = [this, field] { field->store(playerFile()); };
    }
    for (Button& none : noneButtons) none.setHint("Deixa este lugar do jogo sem música");
    const auto keyedHints = [](KeyedTheme& theme, const char* any, const char* chosen) {
        theme.open.setHint(std::string("Escolha ") + any + " para ver ou mudar seu tema");
        theme.none.setHint(std::string("Deixa ") + chosen + " sem tema");
        theme.define.setHint(std::string("Guarda este tema para ") + chosen);
    };
    keyedHints(raca, "uma raça", "a raça escolhida");
    keyedHints(domo, "um domínio", "o domínio escolhido");
    onoff.setHint("Liga ou desliga a trilha sonora do jogo");
    restaurar.setHint("Volta os temas dos lugares aos que estão salvos");
    mediaPlay.setHint("Toca a música do tocador");
    mediaPause.setHint("Pausa a música");
    mediaStop.setHint("Para a música");
    mediaPrevious.setHint("Volta ao começo da música");
    mediaNext.setHint("Vai ao fim da música");
    mediaEject.setHint("Fecha a música do tocador");
    for (Button* button : {&mediaPlay, &mediaPause, &mediaStop, &mediaPrevious, &mediaNext, &mediaEject})
        button->setDisabledHint("Escolha uma música em Arquivo e clique em Ativar");
    tipo.setHint("O tipo de música que o tocador abre");
    ativar.setHint("Abre no tocador a música escolhida");
    desativar.setHint("Fecha a música do tocador");
    arquivo.setHint("Escolha um arquivo de música para o tocador");
    lista.setHint("As músicas abertas há pouco: clique duas vezes para levar uma ao tocador");
    atual.hide();
    media.setCaption(kNone);
    onoff.setChecked(true);
    recentes.setCaption("Arquivos recentes");
    // The player's buttons stay disabled until a file has been opened.
    enablePlayer(false);

    enc.text().setOnChange([this] { encChange(); });
    restaurar.onClick = [this] { restaurarClick(); };
    mediaPlay.onClick = [this] { game.ports().media.play(); };
    mediaPause.onClick = [this] { game.ports().media.pause(); };
    mediaStop.onClick = [this] { game.ports().media.stop(); };
    // A single file has no other tracks: the ends of the one held are where these go.
    mediaPrevious.onClick = [this] {
        game.ports().media.stop();
        game.ports().media.play();
    };
    mediaNext.onClick = [this] { game.ports().media.stop(); };
    mediaEject.onClick = [this] { desativarClick(); };
    tipo.onClick = [this] { tipoClick(); };
    ativar.onClick = [this] { ativarClick(); };
    desativar.onClick = [this] { desativarClick(); };
    arquivo.onClick = [this] { arquivoClick(); };
    lista.onSelect = [this] { listaClick(); };
    lista.onDoubleClick = [this] { listaDblClick(); };
    AbrirLista.onClick = [this] { abrirListaClick(); };
    SalvarLista.onClick = [this] { salvarListaClick(); };
}

void MusicWindow::FormCreate() {
    game.ports().media.setDevice(SoundDevice::Automatic);
    markCreated();
    musimemo = settings.load();
    // Only the exact text "ON" switches the music on; anything else counts as off.
    onoff.setChecked(musimemo.line(kSwitchLine) == kOn);
    fillPlaceThemes();
    // The main theme becomes the current track even with the switch off, so atual already names a
    // file if the music is turned on later.
    atual.store(tema.value());
    if (onoff.checked()) PlayCurrentTrack();
}

// Puts the race and domain parts back to their prompts, which defineKeyClick takes to mean that
// nothing is chosen. A theme picked there but not yet defined is dropped.
void MusicWindow::ApplyTheme() {
    GameWindow::ApplyTheme();
    for (KeyedTheme* theme : {&raca, &domo}) {
        theme->caption.setCaption(theme->prompt);
        theme->field.store(kNone);
    }
}

void MusicWindow::fillPlaceThemes() {
    const std::array<Edit*, 7> places = placeThemes();
    for (std::size_t i = 0; i < places.size(); ++i) places[i]->store(musimemo.line(static_cast<int>(i) + 1));
}

void MusicWindow::PlayCurrentTrack() {
    if (onoff.checked() && atual.value() != kNone) playFile(atual.value());
}

// The buttons are disabled before the old file's successor is opened and enabled only afterwards,
// so if open throws they stay disabled. The caption has by then already changed to the new file.
void MusicWindow::playFile(std::string_view file) {
    MediaPlayer& player = game.ports().media;
    player.close();
    enablePlayer(false);
    media.setCaption(file);
    player.open(pathOf(file));
    enablePlayer(true);
    player.play();
}

// The file is noted even when the switch is off and nothing plays.
void MusicWindow::playTheme(std::string_view file) {
    atual.store(file);
    PlayCurrentTrack();
}

// The comparison keeps the main theme from starting over when it is already the player's file.
void MusicWindow::returnToMainTheme() {
    if (playerFile() != tema.value()) playTheme(tema.value());
}

// Steps by two so that only names are tested, never the theme files between them. A stored name
// matches if it contains the key, and the first match wins; an empty key gives -1.
int MusicWindow::keyLine(std::string_view key) const {
    for (int line = kFirstKeyLine; line < musimemo.count(); line += 2) {
        if (holds(musimemo.line(line), key)) return line;
    }
    return -1;
}

std::optional<std::string> MusicWindow::LookUpTheme(std::string_view key) const {
    const int line = keyLine(key);
    if (line < 0 || line + 1 >= musimemo.count()) return std::nullopt;
    return musimemo.line(line + 1);
}

void MusicWindow::SaveMusicSettings() {
    // A settings file shorter than the place themes (or none at all) grows to hold them.
    while (musimemo.count() < kFirstKeyLine) musimemo.append(kNone);
    // The lines written from here on must already exist, which the padding above ensures.
    musimemo.setLine(kSwitchLine, onoff.checked() ? kOn : kOff);
    const std::array<Edit*, 7> places = placeThemes();
    for (std::size_t i = 0; i < places.size(); ++i)
        musimemo.setLine(static_cast<int>(i) + 1, places[i]->value());
    // Writes the whole of musimemo, so pairs added or removed by defineKeyClick are saved here
    // too.
    saveKept(settings, musimemo);
}

void MusicWindow::enablePlayer(bool enabled) {
    for (Button* button : {&mediaPlay, &mediaPause, &mediaStop, &mediaPrevious, &mediaNext, &mediaEject})
        button->setEnabled(enabled);
    media.setEnabled(enabled);
}

// Files picked in a dialog may carry a full path and are used as they are; relative names are
// taken from the program's folder.
std::string MusicWindow::pathOf(std::string_view file) const {
    if (std::filesystem::path(file).is_absolute()) return std::string(file);
    return dataPath(game.programFolder(), file);
}

void MusicWindow::tipoClick() {
    const int kind = tipo.itemIndex();
    game.ports().media.setDevice(kind == kCdAudio ? SoundDevice::CdAudio : SoundDevice::Automatic);
    // The sound files' filter lists MP3, WAV and MIDI in that order.
    constexpr int kFilterOfKind[] = {0, 1, 3, 2};
    // The list and the filter differ in their last two places: MIDI is item 2 but filter 3, and
    // WAV is item 3 but filter 2. CD audio has no files, so it leaves the filter as it was.
    if (kind > kCdAudio) soundFilterIndex = kFilterOfKind[kind];
}

// Opens the file without playing it and without asking the on/off switch; the play button does the
// rest.
void MusicWindow::ativarClick() {
    game.ports().media.open(pathOf(playerFile()));
    enablePlayer(true);
}

void MusicWindow::desativarClick() {
    game.ports().media.close();
    enablePlayer(false);
}

// Names the file in the player and adds it to the recent list, but does not open it: that waits
// for ativarClick. Cancelling the dialog changes nothing.
void MusicWindow::arquivoClick() {
    const auto chosen = game.ports().files.openFile({kSoundFilter, soundFilterIndex, "", "", ""});
    if (!chosen) return;
    media.setCaption(*chosen);
    lista.addItem(*chosen);
}

void MusicWindow::listaClick() {
    lista.setHint(lista.item(lista.itemIndex()));
}

void MusicWindow::listaDblClick() {
    // A double click with no item selected gives a negative index and is ignored.
    if (lista.itemIndex() >= 0) media.setCaption(lista.item(lista.itemIndex()));
}

void MusicWindow::abrirListaClick() {
    const auto chosen = game.ports().files.openFile({kListFilter, 1, "", listFileName, ""});
    if (!chosen) return;
    // The name is remembered so that the next open or save dialog is offered the same file.
    listFileName = *chosen;
    LineRecord files;
    files.load(*chosen);
    // The loaded list replaces the recent files; it is not added to them.
    lista.setItems(files.lines());
}

void MusicWindow::salvarListaClick() {
    const auto chosen = game.ports().files.saveFile({kListFilter, 1, "", listFileName, ""});
    if (!chosen) return;
    listFileName = *chosen;
    // Writes the entries as lines, the form that abrirListaClick reads back.
    LineRecord(lista.items()).save(*chosen);
}

// Refills from musimemo, not from the disk, so the fields return to the last values loaded or
// saved. The race and domain fields are left alone.
void MusicWindow::restaurarClick() {
    fillPlaceThemes();
}

void MusicWindow::openKeyClick(KeyedTheme& theme) {
    const auto chosen = game.ports().files.openFile({theme.filter, 1, game.programFolder(), "", ""});
    if (!chosen) return;
    LineRecord file;
    file.load(*chosen);
    const std::string& key = file.line(theme.nameLine);
    // The caption also serves as storage: defineKeyClick reads the chosen name back from it.
    theme.caption.setCaption(key);
    theme.field.store(LookUpTheme(key).value_or(kNone));
}

// Changes the pairs in musimemo for the chosen name: an existing theme is replaced, a new name is
// appended with its theme, and kNone removes the pair. A name without a pair that is given kNone
// adds nothing.
void MusicWindow::defineKeyClick(KeyedTheme& theme) {
    const std::string key = theme.caption.caption();
    if (key == theme.prompt) return;
    game.ports().dialogs.information(theme.defined);
    const std::string& file = theme.field.value();
    const int line = keyLine(key);
    if (line >= 0) {
        if (line + 1 < musimemo.count()) {
            musimemo.setLine(line + 1, file);
        } else {
            // The name was the last line, so appending puts its theme directly after it.
            musimemo.append(file);
        }
        if (file == kNone) {
            musimemo.removeLine(line + 1);
            musimemo.removeLine(line);
        }
    } else if (file != kNone) {
        // Name first, then theme, which keeps the alternation that keyLine steps through.
        musimemo.append(key);
        musimemo.append(file);
    }
}

// An emptied field is turned into kNone, since PlayCurrentTrack skips only kNone and would try to
// open an empty name.
void MusicWindow::encChange() {
    if (enc.value().empty()) enc.store(kNone);
}

}  // namespace mrv
