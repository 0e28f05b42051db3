/*
 * Routes number writes through the text store, so a sum that leaves the text as it was tells
 * neither the views nor the handler.
 */
#include "kit/value_cell.h"

#include "records/numbers.h"

namespace mrv {

void ValueCell::store(std::string_view text) {
    if (text == current) return;
    current.assign(text);
    changedSignal.notify();
    if (onChange) onChange();
}

std::int32_t ValueCell::number() const {
    return parseNumber(current);
}

void ValueCell::storeNumber(std::int32_t value) {
    store(numberText(value));
}

void ValueCell::addNumber(std::int32_t by) {
    storeNumber(add(number(), by));
}

}  // namespace mrv
