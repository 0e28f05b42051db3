#pragma once

#include <QIODevice>

#include <cstdint>
#include <vector>

namespace mrv {

class MidiRenderer;

// The tune of a MidiRenderer as a read-only stream of PCM bytes for an audio sink to pull from. Every
// read gives whole frames, so the channels never slip, and the stream ends when the tune does.
class MidiStream : public QIODevice {
  public:
    explicit MidiStream(MidiRenderer& renderer, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    // Sinks that ask before they pull are told a block is waiting for as long as the tune goes on.
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

  private:
    MidiRenderer& renderer;
    std::vector<std::int16_t> block;
};

}  // namespace mrv
