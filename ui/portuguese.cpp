/*
 * Loads Qt's Brazilian Portuguese catalogues and installs those found on the application, until
 * the object is destroyed.
 */
#include "ui/portuguese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace mrv::ui {

PortugueseTranslations::PortugueseTranslations() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // Qt keeps one catalogue a module: the widgets' texts are in the base one.
    for (const char* catalogue : {"qtbase", "qtmultimedia"}) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that will not load is skipped, and the other is still tried.
        if (!translator->load(brazil, QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) continue;
        // Qt keeps only the pointer, so the vector owns the translator until the destructor
        // removes it.
        QCoreApplication::installTranslator(translator.get());
        translators.push_back(std::move(translator));
    }
}

PortugueseTranslations::~PortugueseTranslations() {
    for (const auto& translator : translators) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace mrv::ui
