#pragma once

#include "data/generator/midi.h"

#include <string_view>

namespace mrv::data {

// Note text, the way the tunes are written down. Tokens are separated by blanks or by "|", which
// marks a bar. A token is a pitch, a chord of pitches joined by "+", or "r" for a rest, optionally
// followed by ":" and a length. A pitch is a letter a to g, any number of "#" or "b", and an octave
// (c4 is middle C, key 60), or a key number (drums). A length is a run of w, h, q, e, s (whole to
// sixteenth), each optionally dotted; the lengths add up ("h.e" is seven eighths). A token without a
// length keeps the previous one; the first defaults to a quarter.
//
// Appends the notes to the part from `tick` on and gives the tick after the last token. Raises
// std::invalid_argument naming the token that cannot be read.
int appendNotes(Part& part, std::string_view text, int tick, int velocity, int ticksPerQuarter = 480);

}  // namespace mrv::data
