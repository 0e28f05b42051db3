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

QtPictureImage::QtPictureImage(QString path, QByteArray format, LateFailure lateFailure)
    : path(std::move(path)), format(std::move(format)), lateFailure(std::move(lateFailure)) {}

QtPictureImage::QtPictureImage(QImage image) : decoded(std::move(image)) {}

const QImage& QtPictureImage::image() const {
    if (!decoded) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        decoded = reader.read();
        if (decoded->isNull() && lateFailure) lateFailure(failure_text::invalidBitmap());
    }
    return *decoded;
}

const QImage* imageOf(const Picture& picture) {
    const auto* held = dynamic_cast<const QtPictureImage*>(picture.image.get());
    if (!held || held->image().isNull()) return nullptr;
    return &held->image();
}

QtPictures::QtPictures(QtPictureImage::LateFailure lateFailure) : lateFailure(std::move(lateFailure)) {}

Picture QtPictures::load(const std::string& path) {
    requireKnownPictureType(path);
    const QString name = QString::fromStdString(path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) throw Failure(failure_text::cannotOpenFile(path));
    const QByteArray format = formatFor(path);
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid() || size.isEmpty()) throw Failure(failure_text::invalidBitmap());
    return Picture{path, size.width(), size.height(),
                   std::make_shared<QtPictureImage>(name, format, lateFailure)};
}

}  // namespace mrv::ui
