#pragma once

#include "kit/ports.h"

#include <QStringList>

#include <string_view>

namespace mrv::ui {

// The game's filter "Bitmaps (*.bmp)|*.bmp|Todos|*.*" as Qt's name filters: one per pair, each the
// description followed by its patterns in parentheses, which is where Qt reads them from.
QStringList nameFilters(std::string_view filter);

// Qt's file dialogs, set up as the request asks: filter, filter chosen (counted from 1), folder and
// file name. Saving asks before overwriting; choosing a picture shows it beside the list.
class QtFileDialogs : public FileDialogs {
  public:
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> openPicture(const FileDialogRequest& request) override;
    std::optional<std::string> openFolder(const FileDialogRequest& request) override;
};

}  // namespace mrv::ui
