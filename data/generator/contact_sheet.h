#pragma once

#include <QString>

namespace mrv::data {

class Catalogue;

// Lays the catalogue's pictures out on a few PNG sheets, each picture at its own size under its
// name, so that the whole set can be looked over at once. Returns the paths written.
QStringList writeContactSheets(const Catalogue& catalogue, const QString& folder);

}  // namespace mrv::data
