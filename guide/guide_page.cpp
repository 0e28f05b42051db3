/*
 * Reads the player's guide once and keeps its text, the list of its upper headings and the search
 * in step. load() gathers the headings into contents and must succeed before the rest has anything
 * to work on. A choice in the list and a link in the text both end in showSection, which scrolls
 * to the section and moves the search place there, so the next search goes on from what the player
 * sees.
 */
#include "guide/guide_page.h"

#include "records/codec.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/file_io.h"

namespace mrv {
namespace {

// Places count characters as the view does, in UTF-16 units.
int utf16Units(std::string_view utf8) {
    // Continuation bytes (10xxxxxx) add nothing and the lead of a four-byte character (0xF0 up)
    // adds two, for its surrogate pair: "É" is two bytes but one unit.
    int units = 0;
    for (const char byte : utf8) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value & 0xC0) != 0x80) ++units;
        if (value >= 0xF0) ++units;
    }
    return units;
}

bool holdsText(const RichDocument& document) {
    for (const Paragraph& paragraph : document.paragraphs) {
        if (plainText(paragraph).find_first_not_of(" \t") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

GuidePage::GuidePage(Window& owner, std::string programFolder)
    : texto(owner, "texto"),
      sumario(owner, "sumario"),
      procura(owner, "procura"),
      Localizar(owner, "Localizar", "Localizar"),
      achado(owner, "achado", ""),
      folder(std::move(programFolder)) {
    texto.setReadOnly(true);
    Localizar.setDefault(true);
    texto.setPictureFolder(folder);
    texto.setHint("O guia do jogador: os nomes sublinhados levam à parte de que falam");
    sumario.setHint("As partes do guia: escolha uma para ir até ela");
    procura.setHint("As palavras que você procura no guia");
    Localizar.setHint("Procura as palavras no guia, a partir do último lugar encontrado");
    sumario.onSelect = [this] { sumarioSelect(); };
    Localizar.onClick = [this] { LocalizarClick(); };
    procura.text().setOnChange([this] {
        searchParagraph = 0;
        searchFrom = 0;
        achado.setCaption("");
    });
    texto.onLink = [this](const std::string& heading) { showSection(heading); };
}

bool GuidePage::load() {
    if (loaded()) return true;
    RichDocument document;
    try {
        document = readRtf(readWholeFile(dataPath(folder, kFile)));
    } catch (const Failure&) {
        return false;
    }
    // Tested before contents is filled, so a failed load leaves the page as it was and a later
    // call can try again.
    if (!holdsText(document)) return false;
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        const Paragraph& paragraph = document.paragraphs[i];
        const std::string heading = plainText(paragraph);
        if (!paragraph.headingLevel || heading.empty()) continue;
        contents.push_back({static_cast<int>(i), *paragraph.headingLevel, heading});
    }
    std::vector<std::string> items;
    for (const Section& section : contents) {
        // Three spaces of indent per level: level 0 stands at the edge, level 1 gets three.
        if (listed(section))
            items.push_back(std::string(3 * static_cast<std::size_t>(section.level), ' ') + section.heading);
    }
    sumario.setItems(std::move(items));
    // Comes last: setDocument raises the document number, which is what loaded() tests.
    texto.setDocument(std::move(document));
    return true;
}

bool GuidePage::openIn(Window& window, std::string_view section) {
    if (!load()) return false;
    window.show();
    window.bringToFront();
    if (!section.empty()) showSection(section);
    return true;
}

bool GuidePage::showSection(std::string_view heading) {
    for (const Section& section : contents) {
        if (section.heading != heading) continue;
        texto.reveal({.paragraph = section.paragraph, .start = 0, .length = 0});
        searchParagraph = section.paragraph;
        searchFrom = 0;
        return true;
    }
    return false;
}

void GuidePage::sumarioSelect() {
    const int index = sumario.itemIndex();
    if (index < 0) return;
    int listedIndex = -1;
    // The list leaves out deeper headings, so its index counts listed sections only: with levels
    // 0, 1, 2, 1 in contents, item 2 is the fourth section.
    for (const Section& section : contents) {
        if (listed(section) && ++listedIndex == index) {
            showSection(section.heading);
            return;
        }
    }
}

void GuidePage::LocalizarClick() {
    const std::string words = upperCase(procura.value());
    const std::vector<Paragraph>& paragraphs = texto.document().paragraphs;
    if (words.empty() || paragraphs.empty()) return;
    const int count = static_cast<int>(paragraphs.size());
    // Every paragraph once, from where the last search stopped round to it again.
    for (int step = 0; step <= count; ++step) {
        // With three paragraphs and the last place in paragraph 1, the order is 1, 2, 0, 1; the
        // second visit to 1 starts at its beginning and so finds words before the last place.
        const int index = (searchParagraph + step) % count;
        const std::string text = plainText(paragraphs[static_cast<std::size_t>(index)]);
        const std::size_t from = step == 0 ? searchFrom : 0;
        // Upper case keeps the length of every letter of the code page, so places in it are places in the
        // text.
        const std::size_t found = from <= text.size() ? upperCase(text).find(words, from) : std::string::npos;
        if (found == std::string::npos) continue;
        searchParagraph = index;
        // Past the match, so the next search goes on to the following one.
        searchFrom = found + words.size();
        achado.setCaption("");
        // Places in text are bytes: in "É fogo" the word starts at byte 3, which becomes unit 2.
        texto.reveal({.paragraph = index,
                      .start = utf16Units(std::string_view(text).substr(0, found)),
                      .length = utf16Units(std::string_view(text).substr(found, words.size()))});
        return;
    }
    achado.setCaption(kNothingFound);
}

}  // namespace mrv
