/*
 * Collects the pictures as a list of paths, sizes and drawing functions, and turns one entry at a
 * time into an image. Adding an entry paints nothing; render calls its function on a fresh
 * painter, so no pen, clip or transform left by one picture reaches the next.
 */
#include "data/generator/catalogue.h"

#include <utility>

namespace mrv::data {

void Catalogue::add(const QString& path, int width, int height, Draw draw) {
    entries.push_back({path, width, height, std::move(draw)});
}

QImage render(const PictureEntry& entry) {
    QImage image(entry.width, entry.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    entry.draw(painter);
    // Painting ends before the image is returned, so no painter is active on it when it leaves.
    painter.end();
    return image;
}

Catalogue gameCatalogue() {
    Catalogue catalogue;
    addMainWindowPictures(catalogue);
    addBorders(catalogue);
    addSeasons(catalogue);
    addFaces(catalogue);
    addRacePictures(catalogue);
    addPeople(catalogue);
    addArenaPictures(catalogue);
    addLaboratoryPictures(catalogue);
    addPotionPictures(catalogue);
    addCirclePictures(catalogue);
    addWorldPictures(catalogue);
    addFamiliars(catalogue);
    addPlaces(catalogue);
    addSpells(catalogue);
    addCards(catalogue);
    addEditorPictures(catalogue);
    return catalogue;
}

}  // namespace mrv::data
