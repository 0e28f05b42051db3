#pragma once

#include "kit/controls.h"
#include "kit/window.h"
#include "records/rich_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// The player's guide read in a window: the text as written, read-only, with the pictures it names from
// the game's folder; a table of contents made of its headings that jumps to a section; and a search
// through the text whatever the case of its letters. The game's window and each tool's hold one.
class GuidePage {
  public:
    static constexpr const char* kFile = "MRVAjuda.rtf";
    static constexpr const char* kNothingFound = "Não há mais nada com essas palavras no guia.";
    // The contents show the chapters and their sections; deeper headings are reached from the text.
    static constexpr int kDeepestListedHeading = 1;

    struct Section {
        int paragraph;
        int level;
        std::string heading;
    };

    GuidePage(Window& owner, std::string programFolder);

    // Reads the guide from the game's folder, once; false when it is missing, cannot be read or holds no
    // text, and then nothing is shown.
    bool load();
    bool loaded() const { return texto.documentNumber() > 0; }
    // Reads the guide and shows `window` in front at the section of that heading (none: where the player
    // left it); false, with nothing shown, when the guide cannot be read.
    bool openIn(Window& window, std::string_view section);
    // Scrolls the section of that heading to the top; false when the guide has none.
    bool showSection(std::string_view heading);

    void sumarioSelect();
    // Finds the words of "procura" after the last place found, going round to the beginning.
    void LocalizarClick();

    RichText texto;
    ListControl sumario;
    Edit procura;
    Button Localizar;
    Label achado;

    // The box that takes the guide's place where it cannot be read.
    static constexpr const char* kUnreadable =
        "Esta função por enquanto está desativada nesta função. Leia o arquivo MRVAjuda.rtf que acompanha o "
        "jogo.";

  private:
    static bool listed(const Section& section) { return section.level <= kDeepestListedHeading; }

    std::string folder;
    std::vector<Section> contents;
    // Where the last search stopped, in bytes of its paragraph's text: the next one goes on from there.
    int searchParagraph = 0;
    std::size_t searchFrom = 0;
};

}  // namespace mrv
