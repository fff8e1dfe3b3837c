/*
 * Fits the desktop's style to the game's scale by wrapping it in a proxy. pixelMetric and
 * sizeFromContents multiply the base style's measures by styleFactor, the game's scale over the
 * desktop's. standardIcon hands the overflow picture out as an IconWhenDrawn engine that asks the
 * base style only when first painted. MenuBarStyle adds pressed drawing for a keyboard-selected
 * entry, and UseGameStyle installs the wrapper over the current style.
 */
#include "controls/GameStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QScreen>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "controls/Scale.h"

namespace orv::ui {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    // Only a selected entry of a bar holding keyboard focus changes: a copy of the option gets
    // State_Sunken, so the base style draws it pressed and the caller's option stays as it was.
    if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
        (option->state & State_Selected)) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem marked = *item;
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// A picture of the style's, asked of it the first time it is drawn.
class IconWhenDrawn : public QIconEngine {
public:
    IconWhenDrawn(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(const_cast<QWidget*>(widget)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    bool isNull() override { return !style_; }
    QIconEngine* clone() const override { return new IconWhenDrawn(*this); }

private:
    // Built on first use and kept. made_ is set even when the style is gone, so the style is asked
    // at most once.
    QIcon& icon() {
        if (!made_ && style_) icon_ = style_->standardIcon(which_, nullptr, widget_);
        made_ = true;
        return icon_;
    }

    // Empties itself if the style is deleted, and isNull then reports the icon as null.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;  // whose direction the arrows follow
    QIcon icon_;
    bool made_ = false;
};

namespace {

// The style's own measures are for the desktop's resolution; the game's
// scale may be another (fullscreen, a scale chosen on the command line).
double styleFactor() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96;
    // At 96 dpi the factor is GameScale() itself; at 144 dpi and game scale 2 it is 2 / 1.5 =
    // 1.33. A DPI of zero or below counts as 96.
    return GameScale() / (dpi > 0 ? dpi / 96 : 1.0);
}

bool grows(QStyle::PixelMetric metric) {
    switch (metric) {
        case QStyle::PM_IndicatorWidth:
        case QStyle::PM_IndicatorHeight:
        case QStyle::PM_ExclusiveIndicatorWidth:
        case QStyle::PM_ExclusiveIndicatorHeight:
        case QStyle::PM_CheckBoxLabelSpacing:
        case QStyle::PM_MenuBarPanelWidth:
        case QStyle::PM_MenuBarItemSpacing:
        case QStyle::PM_MenuBarHMargin:
        case QStyle::PM_MenuBarVMargin:
        case QStyle::PM_MenuHMargin:
        case QStyle::PM_MenuVMargin:
        case QStyle::PM_LayoutLeftMargin:
        case QStyle::PM_LayoutTopMargin:
        case QStyle::PM_LayoutRightMargin:
        case QStyle::PM_LayoutBottomMargin:
        case QStyle::PM_LayoutHorizontalSpacing:
        case QStyle::PM_LayoutVerticalSpacing:
        case QStyle::PM_MessageBoxIconSize:
        case QStyle::PM_ButtonIconSize:
        case QStyle::PM_ScrollBarExtent:
        case QStyle::PM_ScrollBarSliderMin:
            return true;
        default:
            return false;
    }
}

}  // namespace

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    // Zero and negative results pass through unchanged, and std::max keeps a positive measure from
    // rounding to zero. At factor 1.33 a 13-pixel indicator becomes lround(17.3) = 17.
    if (!grows(metric) || size <= 0) return size;
    return std::max(1, static_cast<int>(std::lround(size * styleFactor())));
}

QSize GameStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const {
    // Buttons and menu entries: the style's padding and least width, grown
    // as the words inside them grew.
    const double f = styleFactor();
    if (f == 1.0 || (type != CT_PushButton && type != CT_MenuBarItem && type != CT_MenuItem))
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The contents arrive already grown with the game's text. They are shrunk back by f, padded by
    // the base style at its own measures, then the whole is grown again. With f = 2, contents of
    // 100x20 go in as 50x10, and a base answer of 80x30 comes out as 160x60.
    const QSize designed(static_cast<int>(std::lround(contents.width() / f)),
                         static_cast<int>(std::lround(contents.height() / f)));
    const QSize size = QProxyStyle::sizeFromContents(type, option, designed, widget);
    return {static_cast<int>(std::lround(size.width() * f)),
            static_cast<int>(std::lround(size.height() * f))};
}

QIcon GameStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                              const QWidget* widget) const {
    // The engine asks baseStyle(), not this proxy, so drawing it cannot come back here and wrap
    // the icon again.
    if (which == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new IconWhenDrawn(baseStyle(), which, widget));
    return QProxyStyle::standardIcon(which, option, widget);
}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    // The game's boxes keep their buttons in the middle, on every desktop.
    if (hint == SH_MessageBox_CenterButtons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void UseGameStyle() {
    // The check keeps a second call from wrapping a GameStyle inside another.
    if (!dynamic_cast<GameStyle*>(QApplication::style()))
        QApplication::setStyle(new GameStyle(QApplication::style()));
}

}  // namespace orv::ui
