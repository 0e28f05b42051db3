#include "data/generator/score.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace mrv::data {
namespace {

// Ticks of the lengths at 480 a quarter.
constexpr int kQuarter = 480;

struct Expected {
    int tick;
    int key;
};

std::vector<Expected> notesOf(const std::string& text, int* end = nullptr) {
    Part part;
    const int after = appendNotes(part, text, 0, 90);
    if (end != nullptr) *end = after;
    std::vector<Expected> notes;
    for (const Note& note : part.notes) notes.push_back({note.tick, note.key});
    return notes;
}

TEST(NoteText, PitchesAndLengths) {
    struct Case {
        const char* text;
        int key;
        int end;
    };
    const Case cases[] = {
        {"c4", 60, kQuarter},              // middle C, a quarter by default
        {"a4:e", 69, kQuarter / 2},        // concert A
        {"c#4:s", 61, kQuarter / 4},       // a sharp raises a semitone
        {"bb3:h.", 58, kQuarter * 3},      // B flat: letter b, then a flat; dotted half = 3 quarters
        {"f##2:w", 43, kQuarter * 4},      // F double sharp in octave 2 = 41 + 2
        {"e5:h.e", 76, kQuarter * 7 / 2},  // lengths add up: 3 + 1/2 quarters
        {"36:q.", 36, kQuarter * 3 / 2},   // a key number, as the drums are written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int end = 0;
        const auto notes = notesOf(c.text, &end);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].key, c.key);
        EXPECT_EQ(end, c.end);
    }
}

TEST(NoteText, TokensFollowEachOtherAndKeepTheirLength) {
    int end = 0;
    // The quarter of "c4:q" carries over to "d4"; the rest takes an eighth and sounds nothing; the
    // chord's three keys start together; a bar mark may touch a token.
    const auto notes = notesOf("c4:q d4 |r:e c4+e4+g4:h|b3", &end);
    const std::vector<std::pair<int, int>> expected{{0, 60},    {480, 62},  {1200, 60},
                                                    {1200, 64}, {1200, 67}, {2160, 59}};
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(notes[i].tick, expected[i].first) << i;
        EXPECT_EQ(notes[i].key, expected[i].second) << i;
    }
    EXPECT_EQ(end, 3120);
}

TEST(NoteText, NotesSoundAlmostTheirWholeLength) {
    Part part;
    appendNotes(part, "c4:q c4:q", 0, 90);
    ASSERT_EQ(part.notes.size(), 2u);
    // A breath before the next note lets the repeated key speak again.
    EXPECT_LT(part.notes[0].tick + part.notes[0].duration, part.notes[1].tick);
    EXPECT_GT(part.notes[0].duration, kQuarter * 3 / 4);
}

TEST(NoteText, UnreadableTokensAreNamed) {
    const char* const cases[] = {"h4", "c", "c#", "c4:x", "c4:", "c10", "200", "c4++e4", "x4:q", "b#9"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Part part;
        try {
            appendNotes(part, std::string("c4 ") + text, 0, 90);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(text), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace mrv::data
