/*
 * Keeps a chart's state and passes it to the view: changes to hidden keys and numbered requests
 * raise changed(), while a pointed mark goes the other way, through onPointAtMark.
 */
#include "kit/chart.h"

#include <algorithm>

namespace mrv {

bool Chart::keyShown(std::string_view key) const {
    return std::find(hiddenKeys.begin(), hiddenKeys.end(), key) == hiddenKeys.end();
}

void Chart::showKey(std::string_view key, bool shown) {
    if (keyShown(key) == shown) return;
    if (shown) {
        hiddenKeys.erase(std::find(hiddenKeys.begin(), hiddenKeys.end(), key));
    } else {
        hiddenKeys.emplace_back(key);
    }
    changed().notify();
}

void Chart::saveImage(std::string path) {
    // Set before the request goes out, so that an answer the view gives through reportImage
    // replaces it.
    failedImage = "Não há gráfico na tela para salvar.";
    request({.action = Action::SaveImage, .path = std::move(path)});
}

void Chart::pointAtMark(int index) {
    const int count = static_cast<int>(shown.marks.size());
    const int at = index >= 0 && index < count ? index : -1;
    if (at == pointedMark) return;
    pointedMark = at;
    if (onPointAtMark) onPointAtMark();
}

void Chart::request(Request next) {
    next.number = requested.number + 1;
    requested = std::move(next);
    changed().notify();
}

}  // namespace mrv
