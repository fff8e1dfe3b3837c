#include "controls/GameStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>

namespace orv::ui {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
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
    QIcon& icon() {
        if (!made_ && style_) icon_ = style_->standardIcon(which_, nullptr, widget_);
        made_ = true;
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;  // whose direction the arrows follow
    QIcon icon_;
    bool made_ = false;
};

// The desktop's style, but for the overflow button's picture (UseGameStyle).
class GameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new IconWhenDrawn(baseStyle(), which, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

void UseGameStyle() {
    QApplication::setStyle(new GameStyle(QApplication::style()));
}

}  // namespace orv::ui
