#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "records/kept_file.h"
#include "records/line_record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

// The music window: which sound file plays in each place of the game (the main theme, the circle,
// encounters, the school, the laboratory, combat, magic, and a theme per race and per domain), and a
// small player with a list of recent files. The other windows switch themes through it.
class MusicWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Music;

    static constexpr const char* kNone = "(nenhum)";
    static constexpr const char* kFile = "texto\\musica.dat";
    // The settings file: the switch, the seven place themes, then pairs of a key and its theme.
    static constexpr int kSwitchLine = 0;
    static constexpr int kFirstKeyLine = 8;
    static constexpr const char* kSoundFilter =
        "Arquivo MP3 (*.mp3)|*.mp3|Som WAV (*.wav)|*.wav|Música MIDI (*.mid)|*.mid";

    // A theme kept under a key: a race's name or a domain's name.
    struct KeyedTheme {
        Label caption;
        Edit field;
        Button open;
        Button none;
        Button define;
        const char* prompt;
        const char* filter;
        // The line of the chosen file that holds the key.
        int nameLine;
        const char* defined;
    };

    explicit MusicWindow(Game& game);

    void FormCreate() override;
    void ApplyTheme() override;

    // Plays `atual` from the start, when the soundtrack is on and there is a track.
    void PlayCurrentTrack();
    // Opens a file in the player and plays it, whether the soundtrack is on or not.
    void playFile(std::string_view file);
    // Makes a place's theme the current track and plays it.
    void playTheme(std::string_view file);
    // Leaving a place: back to the main theme, unless it is already the one the player holds.
    void returnToMainTheme();
    // The theme kept under a key, looked up only among the keys after the seven place themes.
    std::optional<std::string> LookUpTheme(std::string_view key) const;
    void SaveMusicSettings();
    // The file the player holds; "(nenhum)" before any.
    const std::string& playerFile() const { return media.caption(); }

    void tipoClick();
    void ativarClick();
    void desativarClick();
    void arquivoClick();
    void listaClick();
    void listaDblClick();
    void abrirListaClick();
    void salvarListaClick();
    void restaurarClick();
    void openKeyClick(KeyedTheme& theme);
    void defineKeyClick(KeyedTheme& theme);
    void encChange();

    LineRecord musimemo;

    // The seven place themes, in the order of their lines in the settings file.
    Edit tema{*this, "tema", kNone};
    Edit circulo{*this, "circulo", kNone};
    Edit enc{*this, "enc", kNone};
    Edit escola{*this, "escola", kNone};
    Edit lab{*this, "lab", kNone};
    Edit combate{*this, "combate", kNone};
    Edit magia{*this, "magia", kNone};
    std::array<Button, 7> noneButtons;
    Edit atual{*this, "atual", kNone};
    CheckBox onoff{*this, "onoff", "Ativar trilha sonora"};
    Button restaurar{*this, "restaurar", "Restaurar Trilha Sonora"};
    Panel area{*this, "area"};

    KeyedTheme raca;
    KeyedTheme domo;

    // The player: the file it holds, its buttons, the kind of music and the recent files.
    Label media{*this, "media"};
    Button mediaPlay{*this, "mediaPlay", "Tocar"};
    Button mediaPause{*this, "mediaPause", "Pausa"};
    Button mediaStop{*this, "mediaStop", "Parar"};
    Button mediaPrevious{*this, "mediaPrevious", "Início"};
    Button mediaNext{*this, "mediaNext", "Fim"};
    Button mediaEject{*this, "mediaEject", "Ejetar"};
    RadioGroup tipo;
    Button ativar{*this, "ativar", "Ativar"};
    Button desativar{*this, "desativar", "Desativar"};
    Button arquivo{*this, "arquivo", "Arquivo"};
    Panel recentes{*this, "recentes"};
    ListControl lista{*this, "lista"};
    MenuItem AbrirLista{*this, "AbrirLista", "&Abrir lista de músicas"};
    MenuItem SalvarLista{*this, "SalvarLista", "&Salvar lista de músicas"};

    BorderPieces borders{*this};

  private:
    std::array<Edit*, 7> placeThemes();
    void wireControls();
    void fillPlaceThemes();
    void enablePlayer(bool enabled);
    // The path of a stored file name: names relative to the program folder resolve against it.
    std::string pathOf(std::string_view file) const;
    // The line of the first key that holds `key`, from the key lines on; -1 when none does.
    int keyLine(std::string_view key) const;

    int soundFilterIndex = 2;
    std::string listFileName;
    KeptFile settings;
};

}  // namespace mrv
