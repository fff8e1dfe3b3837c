#pragma once
// The game's style: the desktop's own, with the few changes the game's
// screens need.
#include <QProxyStyle>

namespace orv::ui {

// Makes the application's style the game's: the desktop's own, with the
// picture of a menu bar's overflow button made only when the button shows
// (it never does while the entries fit). Made at once, the style's picture
// files are read with a guess of their format, and the guess loads every
// image format plugin there is. Once, before the first window.
void UseGameStyle();

// The menu bar's entries open no menus, and the style marks an entry only
// while its menu is open: an entry reached from the keyboard would not show.
// Drawn as pressed while the bar holds the keyboard (never under the mouse).
class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace orv::ui
