#pragma once

#include <QTranslator>

#include <memory>
#include <vector>

namespace mrv::ui {

// Qt's own texts in Brazilian Portuguese, as the game speaks it: the buttons of the standard boxes
// ("Sim", "Não", "Cancelar") and the file dialogs ("Abrir", "Salvar como"), for as long as it lives.
// Made after the application; where the system has no translations, Qt keeps its English.
class PortugueseTranslations {
  public:
    PortugueseTranslations();
    ~PortugueseTranslations();
    PortugueseTranslations(const PortugueseTranslations&) = delete;
    PortugueseTranslations& operator=(const PortugueseTranslations&) = delete;

    // Whether any of Qt's texts were found.
    bool loaded() const { return !translators.empty(); }

  private:
    std::vector<std::unique_ptr<QTranslator>> translators;
};

}  // namespace mrv::ui
