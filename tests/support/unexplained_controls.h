#pragma once

#include "kit/controls.h"
#include "kit/window.h"

#include <set>
#include <string>
#include <vector>

// The controls of a window that the player can use and that say nothing when pointed at.
namespace mrv::testing {

// What the player can click, type into, pick from or drag. Read-only texts and the pictures that only
// follow the mouse are there to be looked at.
inline bool playerUses(Control& control) {
    if (dynamic_cast<Button*>(&control) || dynamic_cast<CheckBox*>(&control) ||
        dynamic_cast<RadioGroup*>(&control) || dynamic_cast<Edit*>(&control) ||
        dynamic_cast<ListControl*>(&control) || dynamic_cast<ScrollBar*>(&control) ||
        dynamic_cast<RichText*>(&control))
        return true;
    if (auto* memo = dynamic_cast<Memo*>(&control)) return !memo->readOnly() || memo->onDoubleClick;
    if (auto* picture = dynamic_cast<PictureBox*>(&control))
        return picture->onClick || picture->draggable() || picture->takesDrops();
    if (auto* label = dynamic_cast<Label*>(&control)) return static_cast<bool>(label->onClick);
    if (auto* shape = dynamic_cast<Shape*>(&control)) return static_cast<bool>(shape->onMouseDown);
    if (auto* panel = dynamic_cast<Panel*>(&control)) return static_cast<bool>(panel->onClick);
    return false;
}

// Shown ones only, on or off: an off control says why, or at least what it is for. `exempt` names
// controls whose silence is meant.
inline std::vector<std::string> unexplainedControls(const Window& window,
                                                    const std::set<std::string>& exempt = {}) {
    std::vector<std::string> names;
    for (Control* control : window.controls()) {
        if (!control->visible() || !playerUses(*control) || exempt.contains(control->name())) continue;
        if (control->hint().empty()) names.push_back(control->name());
    }
    return names;
}

}  // namespace mrv::testing
