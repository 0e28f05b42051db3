#pragma once

#include <istream>

namespace mrv {

// Qt Multimedia decodes a sound only after it has been opened, too late to stop the handler that asked
// for it; these judge a sound by its headers at open. Each reads the stream from where it stands.

// A RIFF/WAVE file whose "fmt " chunk, before its "data" chunk, holds a format the sound back end
// decodes: PCM, IEEE float, A-law, mu-law, MPEG audio, or the extensible form of PCM or float. Samples cut
// short are no reason to refuse: what is there still plays.
bool isPlayableWave(std::istream& in);

// An MPEG audio frame header at the start, or right after an ID3v2 tag.
bool startsWithMpegAudioFrame(std::istream& in);

}  // namespace mrv
