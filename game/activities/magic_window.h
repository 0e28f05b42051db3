#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "records/kept_file.h"
#include "records/line_record.h"

#include <string_view>

namespace mrv {

// The magic window. For now it takes part in start-up and in the theme and keeps the world's spell
// book, which the main window saves with every close; casting comes with its work.
class MagicWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Magic;

    static constexpr const char* kBookFile = "texto\\magia.mg3";

    explicit MagicWindow(Game& game);

    void FormCreate() override;
    // Whether the book's text holds `word`, which spans no line break.
    bool bookHolds(std::string_view word) const;
    void saveBook();

    PictureBox Image1{*this, "Image1"};
    LineRecord magimemo;

  private:
    KeptFile book;
};

}  // namespace mrv
