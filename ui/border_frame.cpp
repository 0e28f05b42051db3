#include "ui/border_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace mrv::ui {
namespace {

constexpr int kBand = 16;

// One piece of the frame. It is a QLabel so that the binder shows the element's picture in it, but it
// paints that picture itself: the leading corner (where the piece has one) at its drawn size, then the
// rest of the band repeated to the piece's length.
class FramePiece : public QLabel {
  public:
    enum class Run { Across, Down, Corner };

    FramePiece(Run run, bool leadingCorner) : run(run), leadingCorner(leadingCorner) {
        setMinimumSize(kBand, kBand);
        if (run != Run::Down) setFixedHeight(kBand);
        if (run != Run::Across) setFixedWidth(kBand);
    }

    QSize sizeHint() const override { return {kBand, kBand}; }
    QSize minimumSizeHint() const override { return {kBand, kBand}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        const QPixmap picture = pixmap();
        if (picture.isNull()) return;
        QPainter painter(this);
        if (run == Run::Corner) {
            painter.drawPixmap(rect(), picture);
            return;
        }
        const bool across = run == Run::Across;
        const QPixmap band = across ? picture.scaledToHeight(kBand, Qt::SmoothTransformation)
                                    : picture.scaledToWidth(kBand, Qt::SmoothTransformation);
        const int corner = leadingCorner ? kBand : 0;
        const int bandLength = across ? band.width() : band.height();
        if (bandLength <= corner) {
            painter.drawPixmap(rect(), band);
            return;
        }
        const QRect cornerArea = across ? QRect(0, 0, corner, kBand) : QRect(0, 0, kBand, corner);
        painter.drawPixmap(cornerArea, band, cornerArea);
        const QPixmap repeated = across ? band.copy(corner, 0, bandLength - corner, kBand)
                                        : band.copy(0, corner, kBand, bandLength - corner);
        const QRect rest =
            across ? QRect(corner, 0, width() - corner, kBand) : QRect(0, corner, kBand, height() - corner);
        painter.drawTiledPixmap(rest, repeated);
    }

  private:
    Run run;
    bool leadingCorner;
};

QLabel* piece(char letter, int number, FramePiece::Run run, bool leadingCorner) {
    auto* label = new FramePiece(run, leadingCorner);
    label->setObjectName(QString(QLatin1Char(letter)) + QString::number(number));
    return label;
}

}  // namespace

QWidget* framed(QWidget* content, char letter) {
    // The pieces as the main window lays them: the top one holds the top-left corner, the right one
    // the top-right corner, the bottom one the bottom-left corner, and b3 is the last corner alone.
    auto* frame = new QWidget;
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(piece(letter, 1, FramePiece::Run::Across, true), 0, 0, 1, 2);
    grid->addWidget(piece(letter, 2, FramePiece::Run::Down, true), 0, 2, 2, 1);
    grid->addWidget(piece(letter, 5, FramePiece::Run::Down, false), 1, 0);
    grid->addWidget(content, 1, 1);
    grid->addWidget(piece(letter, 4, FramePiece::Run::Across, true), 2, 0, 1, 2);
    grid->addWidget(piece(letter, 3, FramePiece::Run::Corner, false), 2, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

}  // namespace mrv::ui
