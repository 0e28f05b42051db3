/*
 * Sorts the catalogue into groups, cuts each group into pages and saves each page as a PNG.
 * groupOf names the group from the path, and layOut first places a page's pictures in rows and
 * then renders them. The groups hold pointers into the catalogue, so it must stay unchanged until
 * the function returns.
 */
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
    // The size test comes first because at(2) needs a third character. "img1/ab3.bmp" goes to
    // group "img1-ab", and "img1/abc.bmp" to "img1".
    const bool racePicture = folder == "img1" && file.size() > 2 && file.at(2).isDigit();
    return racePicture ? folder + "-" + file.left(2) : folder;
}

QImage layOut(const std::vector<const PictureEntry*>& entries) {
    struct Placed {
        const PictureEntry* entry;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const PictureEntry* entry : entries) {
        const int cellWidth = std::max(entry->width, 96);
        // A cell that would cross the right margin starts a new row, so seven pictures 200 wide
        // fit in one. The second test keeps an overwide picture at the start of its row instead of
        // leaving an empty row above it.
        if (x + cellWidth > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kCaption + kGap;
            rowHeight = 0;
        }
        placed.push_back({entry, {x, y}});
        x += cellWidth + kGap;
        rowHeight = std::max(rowHeight, entry->height);
    }
    // The height is known only once everything is placed, hence the separate passes for placing
    // and painting.
    QImage sheet(kSheetWidth, y + rowHeight + kCaption + kGap, QImage::Format_RGB32);
    sheet.fill(QColor("#3A3A44"));
    QPainter painter(&sheet);
    painter.setFont(artFont(11, false));
    for (const Placed& item : placed) {
        painter.drawImage(item.at, render(*item.entry));
        painter.setPen(QColor("#F0F0F0"));
        painter.drawText(
            QRect(item.at.x(), item.at.y() + item.entry->height, std::max(item.entry->width, 96), kCaption),
            Qt::AlignLeft | Qt::AlignVCenter, item.entry->path.section('/', 1));
    }
    return sheet;
}

}  // namespace

QStringList writeContactSheets(const Catalogue& catalogue, const QString& folder) {
    std::map<QString, std::vector<const PictureEntry*>> groups;
    for (const PictureEntry& entry : catalogue.pictures()) groups[groupOf(entry.path)].push_back(&entry);
    QDir().mkpath(folder);
    QStringList written;
    for (const auto& [group, entries] : groups) {
        // A group of 100 pictures gives pages of 48, 48 and 4, numbered from 1.
        for (std::size_t start = 0; start < entries.size(); start += kMaxPerSheet) {
            const std::size_t end = std::min(entries.size(), start + kMaxPerSheet);
            const std::vector<const PictureEntry*> page(entries.begin() + start, entries.begin() + end);
            const QString name =
                QString("%1/folha-%2-%3.png").arg(folder, group).arg(start / kMaxPerSheet + 1);
            // One failed save gives an empty list, although sheets saved earlier stay on disk. An
            // empty catalogue gives an empty list too.
            if (!layOut(page).save(name, "PNG")) return {};
            written << name;
        }
    }
    return written;
}

}  // namespace mrv::data
