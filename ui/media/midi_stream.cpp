/*
 * Lets a reader pull the tune from the renderer as a Qt device, in whole frames.
 */
#include "ui/media/midi_stream.h"

#include "ui/media/midi_renderer.h"

#include <cstring>

namespace mrv {

namespace {

constexpr qint64 kFrameBytes = MidiRenderer::kChannels * sizeof(std::int16_t);
// A tenth of a second: 4410 frames of 4 bytes, 17640 bytes.
constexpr qint64 kPromisedBytes = MidiRenderer::kSampleRate / 10 * kFrameBytes;

}  // namespace

MidiStream::MidiStream(MidiRenderer& renderer, QObject* parent) : QIODevice(parent), renderer(renderer) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 MidiStream::bytesAvailable() const {
    // A fixed amount is promised until the tune ends, whatever is really left of it.
    return QIODevice::bytesAvailable() + (renderer.finished() ? 0 : kPromisedBytes);
}

qint64 MidiStream::readData(char* data, qint64 maxSize) {
    // Rounds down: room for 10 bytes gives 2 frames, 8 bytes, and less than 4 gives none.
    const auto frames = static_cast<std::size_t>(maxSize / kFrameBytes);
    block.resize(frames * MidiRenderer::kChannels);
    const qint64 bytes = static_cast<qint64>(renderer.render(block)) * kFrameBytes;
    if (bytes > 0) std::memcpy(data, block.data(), static_cast<std::size_t>(bytes));
    return bytes;
}

qint64 MidiStream::writeData(const char*, qint64) {
    return -1;
}

}  // namespace mrv
