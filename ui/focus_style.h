#pragma once

#include <QProxyStyle>

namespace mrv::ui {

// The desktop's style, but for a picture button with the keyboard's focus, which it draws as it draws any
// other: the game's picture buttons are flat, so the player moving with Tab would not see where they are.
// And the arrow of a menu bar too narrow for its menus comes without loading every image plugin.
class VisibleFocusStyle : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace mrv::ui
