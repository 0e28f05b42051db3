#pragma once

#include "kit/ports.h"

namespace mrv::ui {

// Opens addresses and documents with the desktop's default programs.
class QtShell : public Shell {
  public:
    void open(const std::string& address) override;
};

}  // namespace mrv::ui
