/*
 * Checks the shipped guide against the programs it describes: its quotes must occur in their
 * texts, its links must lead to its own headings, and its pictures must exist. The quote check
 * gathers string literals from the source folders and lines from the text sources into one long
 * string, then searches it for each quote. The minimum counts in the tests keep a guide that was
 * read as empty from passing.
 */
#include "batbuilder/bat_builder_window.h"
#include "domeditor/domain_editor_window.h"
#include "guide/guide_page.h"
#include "racemaker/race_workshop_window.h"
#include "records/data_path.h"
#include "records/file_io.h"
#include "records/rich_text.h"
#include "tests/data/shipped/game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mrv::gamedata {
namespace {

namespace fs = std::filesystem;

const std::string kSourceFolder = MRV_SOURCE_FOLDER;

RichDocument shippedGuide() {
    return readRtf(readWholeFile(shippedPath(GuidePage::kFile)));
}

// The string literals of a C++ source, those written side by side joined into one, as the compiler
// joins them; comments and character literals are passed over.
std::vector<std::string> stringLiterals(std::string_view code) {
    std::vector<std::string> literals;
    bool joinNext = false;
    std::size_t at = 0;
    while (at < code.size()) {
        if (code.substr(at, 2) == "//") {
            // The line break is left for the next round, where it counts as white space. Without
            // one, find() gives npos, which ends the loop.
            at = code.find('\n', at);
            continue;
        }
        if (code.substr(at, 2) == "/*") {
            const std::size_t end = code.find("*/", at + 2);
            at = end == std::string_view::npos ? code.size() : end + 2;
            continue;
        }
        const char c = code[at];
        if (c == '\'') {
            // A character literal takes 3 characters, or 4 when a backslash follows the quote.
            // Stepping over it whole keeps '"' from opening a string.
            at += code.substr(at, 4) == "'\\''" ? 4 : code.substr(at + 1, 1) == "\\" ? 4 : 3;
            continue;
        }
        if (c != '"') {
            // Any other code between two literals keeps them apart; white space and comments do
            // not.
            if (c != ' ' && c != '\n' && c != '\t' && c != '\r') joinNext = false;
            ++at;
            continue;
        }
        std::string literal;
        for (++at; at < code.size() && code[at] != '"'; ++at) {
            if (code[at] == '\\' && at + 1 < code.size()) {
                const char escaped = code[++at];
                // Apart from \n and \t an escape gives the character after the backslash, so \"
                // becomes a plain quote.
                literal += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
            } else {
                literal += code[at];
            }
        }
        ++at;
        if (joinNext && !literals.empty()) {
            literals.back() += literal;
        } else {
            literals.push_back(literal);
        }
        joinNext = true;
    }
    return literals;
}

// A caption as the player reads it: "&" marks the letter the keyboard reaches it by, "&&" is an "&".
std::string withoutAccelerator(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the "&" and copies what follows without looking at it: "&Salvar" gives "Salvar"
        // and "A && B" gives "A & B". An "&" at the very end stays.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// Every text the game and its tools can show: the literals of their code, the lines of their data.
const std::string& textsThePlayerSees() {
    // Built on the first call and kept, because the tests ask for it once per quote and building
    // it reads whole folders.
    static const std::string texts = [] {
        std::string all;
        for (const char* folder :
             {"game", "guide", "domeditor", "batbuilder", "racemaker", "apps", "ui", "records", "kit"}) {
            for (const auto& entry : fs::recursive_directory_iterator(fs::path(kSourceFolder) / folder)) {
                const std::string extension = entry.path().extension().string();
                if (extension != ".cpp" && extension != ".h") continue;
                for (const std::string& literal : stringLiterals(readWholeFile(entry.path().string()))) {
                    all += withoutAccelerator(literal);
                    // The zero byte keeps a quote from matching across the end of one text and the
                    // start of the next.
                    all += '\0';
                }
            }
        }
        for (const auto& entry : fs::recursive_directory_iterator(kTextSources)) {
            // Rich text is left out, so a quote in an .rtf document cannot vouch for itself.
            if (entry.is_regular_file() && entry.path().extension() != ".rtf") {
                all += readWholeFile(entry.path().string());
                all += '\0';
            }
        }
        return all;
    }();
    return texts;
}

// The guide quotes between straight double quotes only what the player sees on the screen.
std::vector<std::string> quotesOf(const RichDocument& document) {
    std::vector<std::string> quotes;
    for (const Paragraph& paragraph : document.paragraphs) {
        const std::string text = plainText(paragraph);
        // Quotes are paired within a paragraph: a "b" c "d" gives b and d. One left open is
        // reported and ends that paragraph only, so it cannot shift the pairs of the next.
        for (std::size_t open = text.find('"'); open != std::string::npos;) {
            const std::size_t close = text.find('"', open + 1);
            if (close == std::string::npos) {
                ADD_FAILURE() << "a quote left open: " << text.substr(open);
                break;
            }
            quotes.push_back(text.substr(open + 1, close - open - 1));
            open = text.find('"', close + 1);
        }
    }
    return quotes;
}

TEST(Guide, QuotesOnlyCaptionsAndMessagesTheProgramsHave) {
    const std::vector<std::string> quotes = quotesOf(shippedGuide());
    EXPECT_GT(quotes.size(), 100u);
    for (const std::string& quote : quotes) {
        // A quote may be just a part of a longer text.
        EXPECT_NE(textsThePlayerSees().find(quote), std::string::npos)
            << "the guide quotes \"" << quote << "\", which no window or message of the game shows";
    }
}

TEST(Guide, TheCaptionCheckTellsACaptionThatIsNotThere) {
    EXPECT_NE(textsThePlayerSees().find("Usar o Feitiço!"), std::string::npos);
    EXPECT_NE(textsThePlayerSees().find("Conteúdo"), std::string::npos);
    // The tests are not among the folders searched, so this literal does not find itself.
    EXPECT_EQ(textsThePlayerSees().find("Usar o Feitiço?"), std::string::npos);
    // The first two literals join across the comment, the commas and the bracket keep the others
    // apart, and the quote inside '"' opens nothing.
    EXPECT_EQ(stringLiterals("f(\"Salvar \" // x\n  \"&Como...\", 'x', '\"', \"b\\\"c\"); \"d\""),
              (std::vector<std::string>{"Salvar &Como...", "b\"c", "d"}));
}

TEST(Guide, EveryLinkAndEveryToolLeadsToASectionAndSectionsAreOneOfAKind) {
    const RichDocument guide = shippedGuide();
    std::set<std::string> headings;
    for (const Paragraph& paragraph : guide.paragraphs) {
        if (!paragraph.headingLevel) continue;
        // insert() reports false for a heading already in the set.
        EXPECT_TRUE(headings.insert(plainText(paragraph)).second) << "two sections " << plainText(paragraph);
    }
    EXPECT_GT(headings.size(), 50u);
    int links = 0;
    // Links are checked in a second pass because they may point to a section further down.
    for (const Paragraph& paragraph : guide.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (run.link.empty()) continue;
            ++links;
            EXPECT_TRUE(headings.contains(run.link)) << "a link to no section: " << run.link;
        }
    }
    EXPECT_GT(links, 9);
    EXPECT_TRUE(headings.contains(DomainEditorWindow::kGuideSection));
    EXPECT_TRUE(headings.contains(BatBuilderWindow::kGuideSection));
    EXPECT_TRUE(headings.contains(RaceWorkshopWindow::kGuideSection));
}

TEST(Guide, EveryPictureItShowsShipsInsideTheGameFolder) {
    int pictures = 0;
    // Binding the loop to a member of the returned document keeps the whole document alive until
    // the loop ends.
    for (const Paragraph& paragraph : shippedGuide().paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (run.picture.empty()) continue;
            ++pictures;
            EXPECT_TRUE(fs::is_regular_file(pathInFolder(kProgramFolder, "", run.picture))) << run.picture;
        }
    }
    EXPECT_GT(pictures, 5);
}

}  // namespace
}  // namespace mrv::gamedata
