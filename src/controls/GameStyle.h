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

// The desktop's style at the game's scale: check boxes, menus, the boxes'
// margins, buttons and icons grow with the game as its words do; a box's
// buttons stand centred under its words; and the picture of a menu bar's
// overflow button is made only when it shows.
class GameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// The menu bar's entries open no menus, and the style marks an entry only
// while its menu is open: an entry reached from the keyboard would not show.
// Drawn as pressed while the bar holds the keyboard (never under the mouse).
class MenuBarStyle : public GameStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace orv::ui
