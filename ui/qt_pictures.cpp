#include "ui/qt_pictures.h"

#include "kit/picture_names.h"
#include "records/failure.h"

#include <QFile>
#include <QImageReader>

namespace mrv::ui {
namespace {

QByteArray formatFor(const std::string& path) {
    const QByteArray extension = QByteArray::fromStdString(pictureExtension(path)).toLower();
    if (extension == "dib") return "bmp";
    if (extension == "jpg") return "jpeg";
    return extension;
}

}  // namespace

const QImage* imageOf(const Picture& picture) {
    const auto* held = dynamic_cast<const QtPictureImage*>(picture.image.get());
    return held ? &held->image : nullptr;
}

Picture QtPictures::load(const std::string& path) {
    requireKnownPictureType(path);
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw Failure(failure_text::cannotOpenFile(path));
    QImageReader reader(&file, formatFor(path));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) throw Failure(failure_text::invalidBitmap());
    const int width = image.width();
    const int height = image.height();
    return Picture{path, width, height, std::make_shared<QtPictureImage>(std::move(image))};
}

}  // namespace mrv::ui
