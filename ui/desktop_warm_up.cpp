#include "ui/desktop_warm_up.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace mrv::ui {

// Loaded once for the whole program: Qt then finds the configuration already there.
FontConfigurationLoad::FontConfigurationLoad()
    : loaded(std::async(std::launch::async, [] { FcInit(); }).share()) {}

void FontConfigurationLoad::wait() const {
    loaded.wait();
}

// Qt's bus connections and font database may be used from any thread, and what they open (the session
// bus, the families, the fonts and which stand in for which) they keep for all of them. Without a
// session bus, looking for one can take as long as the rest together, which is why it goes first. The
// main window's message box is a plain text box, which writes in the fixed-width font.
DesktopWarmUp::DesktopWarmUp(const FontConfigurationLoad& fonts)
    : worker([&fonts] {
          QDBusConnection::sessionBus();
          // Two loads at once would each build the configuration, and one be thrown away.
          fonts.wait();
          QFontDatabase::families();
          for (const auto font : {QFontDatabase::GeneralFont, QFontDatabase::FixedFont}) {
              QFontMetrics(QFontDatabase::systemFont(font)).horizontalAdvance(QStringLiteral("Morvelo"));
          }
      }) {}

DesktopWarmUp::~DesktopWarmUp() {
    worker.join();
}

}  // namespace mrv::ui
