#pragma once

#include <QProxyStyle>

namespace mrv::ui {

// The desktop's style, but for a picture button with the keyboard's focus, which it draws as it draws any
// other: the game's picture buttons are flat, so the player moving with Tab would not see where they are.
class VisibleFocusStyle : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace mrv::ui
