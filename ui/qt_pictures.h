#pragma once

#include "kit/ports.h"

#include <QImage>

namespace mrv::ui {

// The decoded picture that QtPictures hangs on a Picture; views turn it into a pixmap.
struct QtPictureImage : PictureImage {
    explicit QtPictureImage(QImage image) : image(std::move(image)) {}
    QImage image;
};

// The image a picture carries, or nullptr for an empty picture or one that no Qt loader made.
const QImage* imageOf(const Picture& picture);

// Loads pictures with Qt's image readers. The extension decides the format, as the game's desktop
// did, so a file whose content is another format fails as an invalid bitmap.
class QtPictures : public Pictures {
  public:
    Picture load(const std::string& path) override;
};

}  // namespace mrv::ui
