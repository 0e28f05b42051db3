/*
 * Checks a help window that reads an RTF guide from a folder, lists its headings and moves a
 * read-only text view to a heading or a found word. The fixture writes a small guide, and the
 * tests read the view's last request to see where it was sent. Paragraphs count from 0, headings
 * included: here the headings are 0, 2 and 4 and the body texts 1, 3 and 5.
 */
#include "guide/guide_window.h"
#include "kit/fakes/fake_ports.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

using Place = RichText::Place;

// Headings, a deeper one the contents leave out, a link and accented words to look for.
constexpr const char* kGuide =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Sans;}}\n"
    "\\pard\\outlinelevel0\\b\\fs36 Come\\'e7ando\\b0\\fs22\\par\n"
    "\\pard\\fs22 Veja o {\\field{\\*\\fldinst HYPERLINK \\\\l \"Or\\'e1culo\"}{\\fldrslt Or\\'e1culo}} "
    "antes.\\par\n"
    "\\pard\\outlinelevel1\\b\\fs28 Editor de Dom\\'ednios\\b0\\fs22\\par\n"
    "\\pard\\fs22 A \\'e1gua e a \\'c1GUA.\\par\n"
    "\\pard\\outlinelevel2\\b\\fs24 Or\\'e1culo\\b0\\fs22\\par\n"
    "\\pard\\fs22 \\'c1gua de novo.\\par\n"
    "}\n";

class GuidePageTest : public ::testing::Test {
  protected:
    // Runs after the window member has been built, so the guide must be read on open(), not in the
    // constructor.
    void SetUp() override { folder.write(GuidePage::kFile, kGuide); }

    const RichText::Request& lastRequest() { return page().texto.lastRequest(); }
    GuidePage& page() { return window.page; }
    void search(const std::string& words) {
        page().procura.store(words);
        page().Localizar.click();
    }

    // The order of these members matters: window is built from host and folder, so both must come
    // before it.
    testing::TempFolder folder;
    fakes::FakeWindowHost host;
    GuideWindow window{host, folder.path("")};
};

TEST_F(GuidePageTest, OpensAtTheToolsSectionWithTheChaptersAndSectionsListed) {
    ASSERT_TRUE(window.open("Editor de Domínios"));
    EXPECT_TRUE(window.showing());
    EXPECT_TRUE(page().texto.readOnly());
    // A section is indented by three spaces under its chapter; the third-level heading is left
    // out.
    EXPECT_EQ(page().sumario.items(), (std::vector<std::string>{"Começando", "   Editor de Domínios"}));
    EXPECT_EQ(lastRequest().action, RichText::Action::Reveal);
    EXPECT_EQ(lastRequest().place, (Place{.paragraph = 2, .start = 0, .length = 0}));
    EXPECT_EQ(page().texto.pictureFolder(), folder.path(""));
}

TEST_F(GuidePageTest, ContentsAndLinksJumpToTheirHeading) {
    ASSERT_TRUE(window.open(""));
    // The list position is not the paragraph number: entry 1 leads to paragraph 2, as body text
    // lies between the headings.
    page().sumario.select(1);
    EXPECT_EQ(lastRequest().place.paragraph, 2);
    page().sumario.select(0);
    EXPECT_EQ(lastRequest().place.paragraph, 0);
    // A link can reach a heading that the contents leave out, and lands on the heading in
    // paragraph 4, not on the same word in paragraph 1.
    page().texto.followLink("Oráculo");
    EXPECT_EQ(lastRequest().place.paragraph, 4);
    const int before = lastRequest().number;
    // An unknown target sends no request, so the view stays where it was.
    page().texto.followLink("Nenhuma parte");
    EXPECT_EQ(lastRequest().number, before);
}

// Places are counted in UTF-16 units, as the view counts them, and the case of accented letters is
// no matter.
TEST_F(GuidePageTest, SearchFindsWordsWhateverTheirCaseGoingOnAndRound) {
    ASSERT_TRUE(window.open(""));
    search("água");
    // In "A água e a ÁGUA." the words start at units 2 and 11 and are 4 long; counted in UTF-8
    // bytes, the length would be 5.
    EXPECT_EQ(lastRequest().place, (Place{.paragraph = 3, .start = 2, .length = 4}));
    page().Localizar.click();
    EXPECT_EQ(lastRequest().place, (Place{.paragraph = 3, .start = 11, .length = 4}));
    page().Localizar.click();
    EXPECT_EQ(lastRequest().place, (Place{.paragraph = 5, .start = 0, .length = 4}));
    page().Localizar.click();
    EXPECT_EQ(lastRequest().place, (Place{.paragraph = 3, .start = 2, .length = 4}));
    EXPECT_EQ(page().achado.caption(), "");

    search("ORÁCULO");
    // New words are searched from the top. Going on from paragraph 3 would have found the heading
    // in paragraph 4 first.
    EXPECT_EQ(lastRequest().place, (Place{.paragraph = 1, .start = 7, .length = 7}));

    const int before = lastRequest().number;
    search("dragão");
    EXPECT_EQ(lastRequest().number, before);
    EXPECT_EQ(page().achado.caption(), GuidePage::kNothingFound);
    // Changing the words is enough to clear the message, before any new search.
    page().procura.store("drag");
    EXPECT_EQ(page().achado.caption(), "");
}

TEST_F(GuidePageTest, AGuideThatCannotBeReadShowsNothing) {
    const struct {
        const char* name;
        bool folderInstead;
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"a folder of that name", true, ""},
        {"empty", false, " "},
        {"markup and no text", false, "{\\rtf1\\ansi{\\fonttbl{\\f0 Sans;}}\\par\\par}"},
    };
    for (const auto& [name, folderInstead, bytes] : cases) {
        SCOPED_TRACE(name);
        testing::TempFolder other;
        if (folderInstead) std::filesystem::create_directory(other.path(GuidePage::kFile));
        // Empty bytes mean that no file is written, so the "empty" row holds a single space to get
        // a file at all.
        if (!folderInstead && !bytes.empty()) other.write(GuidePage::kFile, bytes);
        GuideWindow unreadable(host, other.path(""));
        EXPECT_FALSE(unreadable.open("Começando"));
        EXPECT_FALSE(unreadable.showing());
        EXPECT_EQ(unreadable.page.sumario.count(), 0);
    }
}

}  // namespace
}  // namespace mrv
