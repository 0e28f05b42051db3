#pragma once

#include "kit/ports.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace mrv::ui {

// The picture that QtPictures hangs on a Picture. Its file's header was read when it was loaded; the
// picture itself is decoded the first time a view asks for it, since most windows are never shown in a
// game and the rest only later.
class QtPictureImage : public PictureImage {
  public:
    // Called with the game's failure text when the file, read well up to its header, does not decode.
    using LateFailure = std::function<void(const std::string& text)>;

    QtPictureImage(QString path, QByteArray format, LateFailure lateFailure);
    // An image already in memory.
    explicit QtPictureImage(QImage image);

    // Null when the picture does not decode; the failure is then told once.
    const QImage& image() const;
    // The pixels of `rect`, which lies within the picture: read alone from the file for the game's own
    // bitmaps, without the whole being decoded. Null when the picture does not decode or is smaller.
    QImage part(const QRect& rect) const;
    // Lets the decoded image go, to be decoded again when next asked for. An image made in memory has
    // no file to come back from and stays.
    void release() const;

  private:
    QString path;
    QByteArray format;
    LateFailure lateFailure;
    mutable std::optional<QImage> decoded;
};

// The image a picture carries, decoded now if it was not yet; nullptr for an empty picture, one that no
// Qt loader made or one that does not decode.
const QImage* imageOf(const Picture& picture);
// The part of the image a picture carries inside `part`; a null image when there is none.
QImage partOf(const Picture& picture, const QRect& part);
// Lets go of the image a picture carries until it is next asked for; what was made of it is unchanged.
void releaseImage(const Picture& picture);

// Loads pictures with Qt's image readers. The extension decides the format, as the game's desktop
// did, so a file whose content is another format fails as an invalid bitmap. Loading reads the file's
// header only: a file that cannot be opened or whose header is not a picture of its format fails at
// once; one that fails further in is told through `lateFailure` when it is first shown.
class QtPictures : public Pictures {
  public:
    explicit QtPictures(QtPictureImage::LateFailure lateFailure = {});

    Picture load(const std::string& path) override;

  private:
    QtPictureImage::LateFailure lateFailure;
};

}  // namespace mrv::ui
