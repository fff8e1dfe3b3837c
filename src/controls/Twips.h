#pragma once
// Screen geometry is designed in twips, 15 to a (96 dpi) pixel of the design.
// The game's scale (controls/Scale.h) turns design pixels into the window's
// pixels, so a twip is GameScale() / 15 of a pixel here.
#include <QRect>
#include <cmath>

#include "controls/Scale.h"

namespace orv::ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips to the window's pixels at the game's scale, to the nearest pixel.
inline int Px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * GameScale() / kTwipsPerPixel));
}
inline int Twips(int px) {
    return static_cast<int>(std::lround(px * kTwipsPerPixel / GameScale()));
}
// The same for the screens' places on the desktop.
inline int PlacePx(int twips) {
    return static_cast<int>(
        std::lround(static_cast<double>(twips) * PlaceScale() / kTwipsPerPixel));
}
inline int PlaceTwips(int px) {
    return static_cast<int>(std::lround(px * kTwipsPerPixel / PlaceScale()));
}
// Design pixels (pictures, pens, margins) to the window's pixels.
inline int ScaledPx(double designPx) {
    return static_cast<int>(std::lround(designPx * GameScale()));
}

inline QRect PxRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

}  // namespace orv::ui
