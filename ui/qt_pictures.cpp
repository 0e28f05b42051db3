#include "ui/qt_pictures.h"

#include "kit/picture_names.h"
#include "records/bitmap_pixels.h"
#include "records/failure.h"

#include <QFile>
#include <QImageReader>
#include <QRect>

#include <array>
#include <optional>
#include <span>

namespace mrv::ui {
namespace {

QByteArray formatFor(const std::string& path) {
    const QByteArray extension = QByteArray::fromStdString(pictureExtension(path)).toLower();
    if (extension == "dib") return "bmp";
    if (extension == "jpg") return "jpeg";
    return extension;
}

// The game's own pictures, which Qt's reader takes several times longer over, or `part` of one; nothing
// for any other file or a part outside the picture. What it gives is what that reader would: the same
// format, pixels and dots per meter.
std::optional<QImage> decodeUncompressedBitmap(std::span<const std::byte> bytes, std::optional<QRect> part) {
    const auto bitmap = uncompressedBitmap(bytes);
    if (!bitmap) return std::nullopt;
    const QRect whole(0, 0, bitmap->width, bitmap->height);
    const QRect wanted = part.value_or(whole);
    if (wanted.isEmpty() || !whole.contains(wanted)) return std::nullopt;
    QImage image(wanted.size(), QImage::Format_RGB32);
    // Out of memory, the picture fails as it would in Qt's reader.
    if (image.isNull()) return image;
    writeRgb32(*bitmap, PixelRect{wanted.x(), wanted.y(), wanted.width(), wanted.height()},
               std::as_writable_bytes(std::span(image.bits(), static_cast<std::size_t>(image.sizeInBytes()))),
               static_cast<std::size_t>(image.bytesPerLine()));
    image.setDotsPerMeterX(bitmap->dotsPerMeterX);
    image.setDotsPerMeterY(bitmap->dotsPerMeterY);
    return image;
}

// Mapped, not read: the bytes are passed over once, and fresh memory to copy them into costs the start
// more than the decoding does.
std::optional<QImage> decodeUncompressedBitmap(QFile& file, std::optional<QRect> part) {
    if (file.size() <= 0) return std::nullopt;
    const uchar* mapped = file.map(0, file.size());
    if (!mapped) return std::nullopt;
    return decodeUncompressedBitmap(std::as_bytes(std::span(mapped, static_cast<std::size_t>(file.size()))),
                                    part);
}

// The size of one of the game's own pictures, from its header, without Qt's readers: the first of
// them to be made looks through every image plugin on the system. Nothing for other files, nor for a
// bitmap stored top row first, which Qt refuses.
std::optional<QSize> uncompressedBitmapSize(QFile& file) {
    std::array<std::byte, kBitmapHeadersSize> headers{};
    const qint64 read = file.read(reinterpret_cast<char*>(headers.data()), headers.size());
    file.seek(0);
    if (read <= 0) return std::nullopt;
    const auto layout = uncompressedBitmapLayout(std::span(headers).first(static_cast<std::size_t>(read)),
                                                 static_cast<std::uint64_t>(file.size()));
    if (!layout || layout->topDown) return std::nullopt;
    return QSize(layout->width, layout->height);
}

QImage decode(const QString& path, const QByteArray& format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    if (format == "bmp") {
        if (std::optional<QImage> image = decodeUncompressedBitmap(file, std::nullopt))
            return *std::move(image);
    }
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QtPictureImage::QtPictureImage(QString path, QByteArray format, LateFailure lateFailure)
    : path(std::move(path)), format(std::move(format)), lateFailure(std::move(lateFailure)) {}

QtPictureImage::QtPictureImage(QImage image) : decoded(std::move(image)) {}

const QImage& QtPictureImage::image() const {
    if (!decoded) {
        decoded = decode(path, format);
        if (decoded->isNull() && lateFailure) lateFailure(failure_text::invalidBitmap());
    }
    return *decoded;
}

QImage QtPictureImage::part(const QRect& rect) const {
    if (!decoded && format == "bmp") {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            if (std::optional<QImage> image = decodeUncompressedBitmap(file, rect)) return *std::move(image);
        }
    }
    const QImage& whole = image();
    return whole.rect().contains(rect) ? whole.copy(rect) : QImage();
}

void QtPictureImage::release() const {
    if (!path.isEmpty()) decoded.reset();
}

const QImage* imageOf(const Picture& picture) {
    const auto* held = dynamic_cast<const QtPictureImage*>(picture.image.get());
    if (!held || held->image().isNull()) return nullptr;
    return &held->image();
}

QImage partOf(const Picture& picture, const QRect& part) {
    const auto* held = dynamic_cast<const QtPictureImage*>(picture.image.get());
    return held ? held->part(part) : QImage();
}

void releaseImage(const Picture& picture) {
    if (const auto* held = dynamic_cast<const QtPictureImage*>(picture.image.get())) held->release();
}

QtPictures::QtPictures(QtPictureImage::LateFailure lateFailure) : lateFailure(std::move(lateFailure)) {}

Picture QtPictures::load(const std::string& path) {
    requireKnownPictureType(path);
    const QString name = QString::fromStdString(path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) throw Failure(failure_text::cannotOpenFile(path));
    const QByteArray format = formatFor(path);
    std::optional<QSize> size = format == "bmp" ? uncompressedBitmapSize(file) : std::nullopt;
    if (!size) {
        QImageReader reader(&file, format);
        reader.setAutoDetectImageFormat(false);
        size = reader.canRead() ? reader.size() : QSize();
    }
    if (!size->isValid() || size->isEmpty()) throw Failure(failure_text::invalidBitmap());
    return Picture{path, size->width(), size->height(),
                   std::make_shared<QtPictureImage>(name, format, lateFailure)};
}

}  // namespace mrv::ui
