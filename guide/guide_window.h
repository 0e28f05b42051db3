#pragma once

#include "guide/guide_page.h"
#include "kit/ports.h"
#include "kit/window.h"

#include <string>
#include <string_view>

namespace mrv {

// The guide in a tool: the same window as the game's, opened at the tool's own section.
class GuideWindow : public Window {
  public:
    static constexpr const char* kForm = "AjudaForm";
    static constexpr const char* kCaption = "Guia do Jogador";

    GuideWindow(WindowHost& host, std::string programFolder);

    // Shows the guide at the section of that heading; false, with nothing shown, when the guide cannot
    // be read.
    bool open(std::string_view section);

    GuidePage page;
};

}  // namespace mrv
