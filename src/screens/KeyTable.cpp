/*
 * Lists every key the game answers to, grouped by place, each with the words the help gives it.
 * Answers matches a key press against the entries of one place; KeyNames and PadNames turn an
 * entry into the text of the help's key table. The table is built once, on the first call of
 * KeyTable, and the same object is returned from then on.
 */
#include "screens/KeyTable.h"

#include <QKeyEvent>
#include <QStringList>

#include "files/Language.h"
#include "pad/PadButtons.h"

namespace orv::ui {

// Only marks strings for the translation tool; the help translates them where it shows them.
#define ORV_SAY(text) QT_TRANSLATE_NOOP("Orvalis", text)

const QList<KeyUse>& KeyTable() {
    using K = QKeySequence;
    // Entries of one place stay together, in KeyPlace's order, because the help starts a new
    // heading whenever the place changes. Shift+Tab is written as Shift with Backtab because Qt
    // reports that key that way, and Answers builds its sequence from the event as reported.
    static const QList<KeyUse> table = {
        {KeyPlace::Everywhere, {K(Qt::Key_F1)}, ORV_SAY("この遊び方を開く")},
        {KeyPlace::Everywhere,
         {K(Qt::Key_F11), K(Qt::ALT | Qt::Key_Return)},
         ORV_SAY("全画面表示とウィンドウを切り替える")},
        {KeyPlace::Title,
         {K(Qt::Key_Tab), K(Qt::SHIFT | Qt::Key_Backtab), K(Qt::Key_Up), K(Qt::Key_Down),
          K(Qt::Key_Left), K(Qt::Key_Right)},
         ORV_SAY("ボタンとオプションを移る")},
        {KeyPlace::Title,
         {K(Qt::Key_Return), K(Qt::Key_Space)},
         ORV_SAY("選んだボタンを押す、オプションを切り替える")},
        {KeyPlace::Battle,
         {K(Qt::Key_Left), K(Qt::Key_Right), K(Qt::Key_Up), K(Qt::Key_Down)},
         ORV_SAY("カーソルを動かす")},
        {KeyPlace::Battle, {K(Qt::Key_Home), K(Qt::Key_End)}, ORV_SAY("行の端へ")},
        {KeyPlace::Battle, {K(Qt::Key_PageUp), K(Qt::Key_PageDown)}, ORV_SAY("列の端へ")},
        {KeyPlace::Battle,
         {K(Qt::Key_Return), K(Qt::Key_Enter), K(Qt::Key_Space)},
         ORV_SAY("カーソルのマスに配置する、攻撃する")},
        {KeyPlace::Battle, {K(Qt::Key_Escape)}, ORV_SAY("終了するか尋ねる")},
        {KeyPlace::Battle, {K(Qt::Key_F10), K(Qt::Key_Alt)}, ORV_SAY("メニューへ")},
        {KeyPlace::Battle,
         {K(Qt::ALT | Qt::Key_Q), K(Qt::ALT | Qt::Key_T), K(Qt::ALT | Qt::Key_S)},
         ORV_SAY("メニューの「ゲーム終了」「タイトルに戻る」「降伏する」")},
        {KeyPlace::Continue,
         {K(Qt::Key_Return), K(Qt::Key_Enter), K(Qt::Key_Y)},
         ORV_SAY("コンティニューする")},
        {KeyPlace::Continue, {K(Qt::Key_Escape), K(Qt::Key_N)}, ORV_SAY("タイトルへ戻る")},
        {KeyPlace::BonusMenu,
         {K(Qt::Key_Tab), K(Qt::SHIFT | Qt::Key_Backtab), K(Qt::Key_Left), K(Qt::Key_Right)},
         ORV_SAY("絵とボタンを移る")},
        {KeyPlace::BonusMenu, {K(Qt::Key_Return), K(Qt::Key_Space)}, ORV_SAY("選んだ絵を見る")},
        {KeyPlace::BonusMenu, {K(Qt::Key_Escape)}, ORV_SAY("タイトルへ戻る")},
        {KeyPlace::Viewer,
         {K(Qt::Key_Return), K(Qt::Key_Enter), K(Qt::Key_Space), K(Qt::Key_Left), K(Qt::Key_Right),
          K(Qt::Key_Up), K(Qt::Key_Down)},
         ORV_SAY("次へ進む (クリックと同じ)")},
        {KeyPlace::Viewer, {K(Qt::Key_Escape)}, ORV_SAY("絵を閉じる")},
        {KeyPlace::Box,
         {K(Qt::Key_Return), K(Qt::Key_Space), K(Qt::Key_Y)},
         ORV_SAY("はい、または OK")},
        {KeyPlace::Box, {K(Qt::Key_Escape), K(Qt::Key_N)}, ORV_SAY("いいえ")},
        {KeyPlace::Box, {K(Qt::Key_Tab), K(Qt::SHIFT | Qt::Key_Backtab)}, ORV_SAY("次のボタンへ")},
    };
    return table;
}

// Scans the whole table for the given place; a key is answered when any entry there holds it.
bool Answers(KeyPlace place, const QKeyEvent& event) {
    // The keypad flag is dropped so keypad keys match their table entries: keypad Enter comes as
    // Key_Enter with the keypad flag and becomes plain Key_Enter, which the battle's place holds.
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    for (const KeyUse& use : KeyTable())
        if (use.place == place && use.keys.contains(pressed)) return true;
    return false;
}

QString KeyNames(const KeyUse& use) {
    QStringList names;
    // NativeText names each key the way the platform shows it.
    for (const QKeySequence& key : use.keys) names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

// `padType` is passed to SDL as its controller type, which picks the names printed on that kind of
// pad.
QString PadNames(const KeyUse& use, int padType) {
    // Translated where shown: the directions' names are words.
    static const char* const kWords[] = {QT_TRANSLATE_NOOP("Orvalis", "十字キー"),
                                         QT_TRANSLATE_NOOP("Orvalis", "左スティック")};
    (void)kWords;
    QStringList names;
    for (const pad::PadKey& control : pad::PadKeys()) {
        // A pad control is listed only when the key it sends is one of this entry's keys.
        if (!use.keys.contains(QKeySequence(control.key))) continue;
        const QString name = Tr(pad::ControlName(control.control, SDL_GameControllerType(padType))
                                    .toUtf8()
                                    .constData());
        // Several controls can share one name, and each name appears once.
        if (!names.contains(name)) names << name;
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace orv::ui
