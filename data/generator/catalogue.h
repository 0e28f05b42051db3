#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

namespace mrv::data {

using Draw = std::function<void(QPainter&)>;

// One picture the game ships: where it goes below the data folder, its size, and how to draw it.
struct PictureEntry {
    QString path;
    int width;
    int height;
    Draw draw;
};

// Every picture of the game and its tools, in the order they were added.
class Catalogue {
  public:
    void add(const QString& path, int width, int height, Draw draw);
    const std::vector<PictureEntry>& pictures() const { return entries; }

  private:
    std::vector<PictureEntry> entries;
};

// Draws a picture on an opaque white canvas, antialiased, as the game will show it.
QImage render(const PictureEntry& entry);

void addMainWindowPictures(Catalogue& catalogue);
void addBorders(Catalogue& catalogue);
void addSeasons(Catalogue& catalogue);
void addFaces(Catalogue& catalogue);
void addRacePictures(Catalogue& catalogue);
void addPeople(Catalogue& catalogue);
void addArenaPictures(Catalogue& catalogue);
void addLaboratoryPictures(Catalogue& catalogue);
void addPotionPictures(Catalogue& catalogue);
void addCirclePictures(Catalogue& catalogue);
void addWorldPictures(Catalogue& catalogue);
void addFamiliars(Catalogue& catalogue);
void addPlaces(Catalogue& catalogue);
void addSpells(Catalogue& catalogue);
void addCards(Catalogue& catalogue);
void addEditorPictures(Catalogue& catalogue);

// The whole catalogue, as the build writes it.
Catalogue gameCatalogue();

}  // namespace mrv::data
