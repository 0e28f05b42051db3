#pragma once

#include "kit/ports.h"

#include <QString>

namespace mrv::ui {

// Message boxes over the active window, every one titled with the program's name.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QString title) : title(std::move(title)) {}

    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;

  private:
    QString title;
};

// The desktop's font dialog, with no limits on the size.
class QtFontDialogs : public FontDialogs {
  public:
    std::optional<TextStyle> chooseFont(const TextStyle& font) override;
};

}  // namespace mrv::ui
