/*
 * Builds the help page and the About page as HTML from translatable tables, paints the title's
 * help line, and opens both pages in message boxes. ShowHowToPlay registers the four answer
 * pictures from answerPicture under the names "cell:0" to "cell:3" before it hands HowToPlayText's
 * HTML to a text browser. The key part of that HTML comes from KeyTable, KeyNames and PadNames.
 * PaintHelpHint keeps one drawn HelpHint in a static and redraws it only when its text, the game
 * scale or the device pixel ratio changes.
 */
#include "screens/HowToPlay.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QFontMetrics>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

#include "assets/AssetTable.h"
#include "controls/Controls.h"
#include "controls/Scale.h"
#include "controls/Twips.h"
#include "files/GameFiles.h"
#include "files/Language.h"
#include "rules/Texts.h"
#include "screens/KeyTable.h"
#include "window/MessageBox.h"

namespace orv::ui {
namespace {

// Only marks a string for the translation tool and leaves it in Japanese; Tr translates it where
// it is shown.
#define ORV_SAY(text) QT_TRANSLATE_NOOP("Orvalis", text)

constexpr const char* kTitle = ORV_SAY("遊び方");
constexpr const char* kAboutButton = ORV_SAY("このゲームについて");
constexpr const char* kAboutTitle = ORV_SAY("Orvalis について");

// The rules, the screens and the mouse, a heading and its paragraph each.
constexpr const char* kSections[][2] = {
    {ORV_SAY("勝ち負け"),
     ORV_SAY("相手より先に、敵の指令車を２台、または戦闘車を２台撃破すれば勝ちです。"
             "先に自分の指令車２台か戦闘車２台を撃破されると負けです。")},
    {ORV_SAY("配置"),
     ORV_SAY("双方が指令車３台と戦闘車４台を、縦９マス横１９マスの陣地に隠します。"
             "戦闘が始まったら、自分の陣地 (下の陣地) のマスをクリックして、まず指令車を３台、"
             "続けて戦闘車を４台置きます。")},
    {ORV_SAY("攻撃"),
     ORV_SAY("自分の番には、残っている戦闘車と同じ数だけ、敵の陣地 (上の陣地) のマスを"
             "クリックして撃ちます。相手も同じように撃ち返してきます。撃つたびに答えが出ます:")},
    {ORV_SAY("相手"), ORV_SAY("右の絵の少女が相手です。撃たれると怒り、当てると笑います。"
                              "下のメッセージ欄で話しかけてきます。")},
    {ORV_SAY("コンティニュー"),
     ORV_SAY("負けるとコンティニュー画面になります。「はい」で同じステージをやり直し、"
             "「いいえ」でタイトルへ戻ります。")},
    {ORV_SAY("おまけの絵"),
     ORV_SAY(
         "ステージに勝つと、おまけの絵が見られます。絵をクリックすると先へ進みます。"
         "３人の相手すべてに勝つと、タイトルに「おまけモード」が現れ、いつでも絵を見られます。")},
    {ORV_SAY("マウス"),
     ORV_SAY("タイトル: ボタンとオプションをクリック。戦闘: 陣地のマスをクリック、"
             "メニューから「ゲーム終了」「タイトルに戻る」「降伏する」。コンティニュー: "
             "「はい」か「いいえ」を"
             "クリック。おまけモード: 見たい絵をクリック。おまけの絵: クリックで先へ。")},
};

// The four answers a shot gets, with the picture its cell then shows.
constexpr const char* kAnswers[][2] = {
    {text::kMiss, ORV_SAY("何もなかった")},
    {text::kAdjacent, ORV_SAY("まわりの８マスのどこかに車両がある (撃破されたものも含む)")},
    {text::kCombatHit, ORV_SAY("戦闘車を撃破した: 相手の撃てる数が１つ減る")},
    {text::kCommandHit, ORV_SAY("指令車を撃破した")},
};

// One heading for each place, in the order of KeyPlace's values: HowToPlayText indexes this array
// by int(use.place).
constexpr const char* kPlaces[] = {
    ORV_SAY("どこでも"),       ORV_SAY("タイトル"),     ORV_SAY("戦闘"),
    ORV_SAY("コンティニュー"), ORV_SAY("おまけモード"), ORV_SAY("おまけの絵"),
    ORV_SAY("確認などの小窓"),
};

// Translated first, then escaped, so a "<" or "&" in any translation stays text and does not break
// the page's markup.
QString escaped(const char* source) {
    return Tr(source).toHtmlEscaped();
}

// The sprite of an answer's cell, its see-through blue on white.
QImage answerPicture(int sprite) {
    // The strip holds the sprites side by side in equal cells; a picture that fails to load gives
    // an empty image, and its row then shows no picture.
    const QImage strip(ResolveAppPath("\\img\\×▲爆発[指]爆発[戦].bmp"));
    if (strip.isNull()) return {};
    // Cell width is the strip's width over the cell count: with a 120-pixel strip and 6 cells,
    // side is 20, and sprite 3 is cut from x = 60.
    const int side = strip.width() / assets::kSpriteCells;
    QImage cell =
        strip.copy(sprite * side, 0, side, strip.height()).convertToFormat(QImage::Format_RGB32);
    // Only pure blue (0, 0, 255) becomes white; every other colour is kept as drawn.
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixel(x, y) == qRgb(0, 0, 255)) cell.setPixel(x, y, qRgb(255, 255, 255));
    // At the game's scale, as the cells on the fields are drawn.
    return SharpScaled(cell, QSize(ScaledPx(cell.width()), ScaledPx(cell.height())));
}

}  // namespace

QString HowToPlayText(int padType) {
    QString html;
    for (const auto& [heading, text] : kSections) {
        html += QStringLiteral("<h3>%1</h3><p>%2</p>").arg(escaped(heading), escaped(text));
        // The answers' table goes only after the third section, the one on attacking, whose
        // paragraph ends by leading into it.
        if (QLatin1String(heading) != QLatin1String(kSections[2][0])) continue;
        html += QStringLiteral("<table cellspacing=\"4\">");
        // Rows 0 to 3 name the pictures "cell:0" to "cell:3", the same sprite indexes that
        // ShowHowToPlay registers.
        for (int i = 0; i < 4; ++i)
            html += QStringLiteral(
                        "<tr><td><img src=\"cell:%1\"></td><td><b>%2</b></td><td>%3</td></tr>")
                        .arg(i)
                        .arg(escaped(kAnswers[i][0]), escaped(kAnswers[i][1]));
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("<h3>%1</h3>").arg(escaped(ORV_SAY("キー")));
    // -1 means no table is open yet, so the first entry opens one without closing anything.
    int place = -1;
    for (const KeyUse& use : KeyTable()) {
        // A new heading starts each time the place changes, so KeyTable must list each place's
        // entries together or a place's heading repeats.
        if (int(use.place) != place) {
            if (place >= 0) html += QStringLiteral("</table>");
            place = int(use.place);
            html += QStringLiteral("<p><b>%1</b></p><table cellspacing=\"2\">")
                        .arg(escaped(kPlaces[place]));
        }
        // Empty when no pad control sends any of this entry's keys, which leaves the pad column
        // blank.
        const QString pad = PadNames(use, padType);
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(KeyNames(use).toHtmlEscaped(), pad.toHtmlEscaped(), escaped(use.what));
    }
    // Closes the last place's table.
    return html + QStringLiteral("</table>");
}

// The version comes from the build's ORVALIS_VERSION macro and is escaped like the translated
// paragraphs.
QString AboutText() {
    return QStringLiteral("<h2>Orvalis %1</h2><p>%2</p><p>%3</p><h3>%4</h3><p>%5</p>")
        .arg(QStringLiteral(ORVALIS_VERSION).toHtmlEscaped(),
             escaped(ORV_SAY("一人で遊ぶ戦略ゲーム。")),
             escaped(ORV_SAY("Copyright 2026 The Orvalis developers. All rights reserved. "
                             "このゲームとその絵と音は、インストールして遊ぶことができます。"
                             "開発者の許可なく変更したり配布したりすることはできません。")),
             escaped(ORV_SAY("使っているもの")),
             escaped(ORV_SAY(
                 "Qt 6 (LGPL 3), The Qt Company ほか / SDL2 (zlib "
                 "ライセンス), Sam Lantinga ほか / IPA P ゴシック (IPA フォントライセンス), "
                 "情報処理推進機構 (IPA)")));
}

namespace {

// The help line's words in a dark rim: drawn once per text and scale, then
// copied on each paint. The rim is the words drawn in black around their
// place, which takes neither outlines nor the stroker (at large scales those
// took milliseconds a paint, and their tables memory the title can spare).
struct HelpHint {
    QString text;
    double scale = 0;
    qreal ratio = 0;
    QImage image;
    QPoint at;
};

HelpHint DrawHelpHint(const QString& text, qreal ratio) {
    QFont font = GameFont(9, false);
    font.setPixelSize(ScaledPx(14));
    // The tight box fits the inked pixels, so the placement below follows the visible words rather
    // than the font's line height.
    const QRect words = QFontMetrics(font).tightBoundingRect(text);
    // Left-aligned, its middle on the design's line 586 of the ground.
    const QPoint origin(ScaledPx(14) - words.left(), ScaledPx(586) - words.center().y());
    // At least one pixel of rim, so the rim never vanishes at small scales.
    const int rim = std::max(1, ScaledPx(1.5));
    // The image reaches rim + 2 pixels past the words on every side, enough to hold every shifted
    // copy.
    const QRect bounds = words.translated(origin).adjusted(-rim - 2, -rim - 2, rim + 2, rim + 2);
    // The image is sized in device pixels and given the ratio below, so it is drawn in logical
    // coordinates yet stays sharp on high-density screens.
    HelpHint hint{text, GameScale(), ratio,
                  QImage(bounds.size() * ratio, QImage::Format_ARGB32_Premultiplied),
                  bounds.topLeft()};
    hint.image.setDevicePixelRatio(ratio);
    hint.image.fill(Qt::transparent);
    QPainter p(&hint.image);
    // Shifts the painter so that the origin, given in the title's coordinates, lands inside the
    // image.
    p.translate(-bounds.topLeft());
    p.setFont(font);
    p.setPen(Qt::black);
    // Copies lie within a disc of radius rim: with rim 1 the bound is 2 and all nine offsets
    // count; with rim 2 it is 5, which takes (2, 1) but not (2, 2).
    for (int dy = -rim; dy <= rim; ++dy)
        for (int dx = -rim; dx <= rim; ++dx)
            if (dx * dx + dy * dy <= rim * rim + 1) p.drawText(origin + QPoint(dx, dy), text);
    // The light words go on last, over the black copies.
    p.setPen(QColor(240, 236, 200));
    p.drawText(origin, text);
    return hint;
}

}  // namespace

void PaintHelpHint(QWidget& title, const QString& control) {
    // One cache for the process; a change of language, scale or screen density replaces it on the
    // next paint.
    static HelpHint hint;
    const QString text = Tr("%1: 遊び方").arg(control);
    const qreal ratio = title.devicePixelRatioF();
    if (hint.text != text || hint.scale != GameScale() || hint.ratio != ratio)
        hint = DrawHelpHint(text, ratio);
    // hint.at is the image's top left in the title's coordinates.
    QPainter(&title).drawImage(hint.at, hint.image);
}

void ShowHowToPlay(QWidget* window, int padType) {
    // Also keeps F1 from stacking a second help box over the first.
    if (OpenBoxCount() > 0) return;
    bool about = false;
    // The About button only sets this flag; the About page opens after this call returns.
    ShowRichBox(window, Tr(kTitle), [&about, padType](QMessageBox& box) {
        auto* text = new QTextBrowser(&box);
        text->setObjectName(QStringLiteral("HowToPlay"));
        text->setFont(GameFont(9, false));
        // Registered before setHtml, so the page's "cell:N" images resolve when the document is
        // laid out.
        for (int i = 0; i < 4; ++i)
            text->document()->addResource(QTextDocument::ImageResource,
                                          QUrl(QStringLiteral("cell:%1").arg(i)), answerPicture(i));
        text->setHtml(HowToPlayText(padType));
        text->setAccessibleName(Tr(kTitle));
        text->setFixedSize(ScaledPx(520), ScaledPx(380));
        // In place of the box's own words and icon, which stay empty: the
        // page starts right under the title, the buttons below it.
        for (const char* empty : {"qt_msgbox_label", "qt_msgboxex_icon_label"})
            if (auto* label = box.findChild<QLabel*>(QLatin1String(empty))) label->hide();
        // The browser takes row 0 across every column of the box's grid layout.
        auto* grid = static_cast<QGridLayout*>(box.layout());
        grid->addWidget(text, 0, 0, 1, grid->columnCount());
        box.setStandardButtons(QMessageBox::Close);
        QAbstractButton* aboutButton = box.addButton(Tr(kAboutButton), QMessageBox::ActionRole);
        QObject::connect(aboutButton, &QAbstractButton::clicked, [&about] { about = true; });
        // Enter and Escape both close the help, so neither key opens the About page.
        box.setDefaultButton(QMessageBox::Close);
        box.setEscapeButton(QMessageBox::Close);
    });
    if (about)
        ShowRichBox(window, Tr(kAboutTitle), [](QMessageBox& box) {
            box.setTextFormat(Qt::RichText);
            box.setText(AboutText());
            box.setStandardButtons(QMessageBox::Ok);
        });
}

}  // namespace orv::ui
