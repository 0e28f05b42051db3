#include "data/generator/contact_sheet.h"

#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace mrv::data {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 10;
constexpr int kCaption = 16;
constexpr int kMaxPerSheet = 48;

// Creature pictures go one race to a sheet; everything else one folder to a sheet.
QString groupOf(const QString& path) {
    const QString folder = path.section('/', 0, 0);
    const QString file = path.section('/', 1);
    const bool racePicture = folder == "img1" && file.size() > 2 && file.at(2).isDigit();
    return racePicture ? folder + "-" + file.left(2) : folder;
}

QImage layOut(const std::vector<const PictureSpec*>& specs) {
    struct Placed {
        const PictureSpec* spec;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const PictureSpec* spec : specs) {
        const int cellWidth = std::max(spec->width, 96);
        if (x + cellWidth > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kCaption + kGap;
            rowHeight = 0;
        }
        placed.push_back({spec, {x, y}});
        x += cellWidth + kGap;
        rowHeight = std::max(rowHeight, spec->height);
    }
    QImage sheet(kSheetWidth, y + rowHeight + kCaption + kGap, QImage::Format_RGB32);
    sheet.fill(QColor("#3A3A44"));
    QPainter painter(&sheet);
    painter.setFont(artFont(11, false));
    for (const Placed& item : placed) {
        painter.drawImage(item.at, render(*item.spec));
        painter.setPen(QColor("#F0F0F0"));
        painter.drawText(
            QRect(item.at.x(), item.at.y() + item.spec->height, std::max(item.spec->width, 96), kCaption),
            Qt::AlignLeft | Qt::AlignVCenter, item.spec->path.section('/', 1));
    }
    return sheet;
}

}  // namespace

QStringList writeContactSheets(const Catalogue& catalogue, const QString& folder) {
    std::map<QString, std::vector<const PictureSpec*>> groups;
    for (const PictureSpec& spec : catalogue.pictures()) groups[groupOf(spec.path)].push_back(&spec);
    QDir().mkpath(folder);
    QStringList written;
    for (const auto& [group, specs] : groups) {
        for (std::size_t start = 0; start < specs.size(); start += kMaxPerSheet) {
            const std::size_t end = std::min(specs.size(), start + kMaxPerSheet);
            const std::vector<const PictureSpec*> page(specs.begin() + start, specs.begin() + end);
            const QString name =
                QString("%1/folha-%2-%3.png").arg(folder, group).arg(start / kMaxPerSheet + 1);
            if (!layOut(page).save(name, "PNG")) return {};
            written << name;
        }
    }
    return written;
}

}  // namespace mrv::data
