#include "ui/font_warm_up.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace mrv::ui {

// Qt's font database may be used from any thread; what it learns (the families, which fonts stand in
// for which) it keeps for all of them.
FontWarmUp::FontWarmUp()
    : worker([] {
          QFontDatabase::families();
          QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont))
              .horizontalAdvance(QStringLiteral("Morvelo"));
      }) {}

FontWarmUp::~FontWarmUp() {
    worker.join();
}

}  // namespace mrv::ui
