#pragma once

#include "kit/signal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mrv {

// One piece of live state held as text. Storing a different text tells the views and then runs the
// change handler at once, to its end, before the store returns; chains of stores are nested calls.
// Storing the same text does nothing.
class ValueCell {
  public:
    explicit ValueCell(std::string initial = {}) : current(std::move(initial)) {}
    ValueCell(const ValueCell&) = delete;
    ValueCell& operator=(const ValueCell&) = delete;

    const std::string& text() const { return current; }
    void store(std::string_view text);

    // Raises the number failure when the text is not an integer.
    std::int32_t number() const;
    void storeNumber(std::int32_t value);
    // Stores the number it holds plus `by`, wrapping as all the game's arithmetic does.
    void addNumber(std::int32_t by);

    void setOnChange(std::function<void()> handler) { onChange = std::move(handler); }
    Signal& changed() { return changedSignal; }

  private:
    std::string current;
    std::function<void()> onChange;
    Signal changedSignal;
};

}  // namespace mrv
