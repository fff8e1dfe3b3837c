/*
 * Shown gives the player the engine's text: unchanged in Japanese, otherwise looked up through Tr,
 * where the two counted prompts are looked up without their number and get it back as %1.
 */
#include "screens/Wording.h"

#include <cstring>

#include "files/Language.h"
#include "rules/Texts.h"

namespace orv::ui {

QString Shown(const std::string& engineText) {
    if (CurrentLanguage() == Language::Japanese) return QString::fromStdString(engineText);
    // A prompt is "<words><count><unit>"; its English is looked up as
    // "<words>%1<unit>" and given the count.
    const std::string unit = text::kPromptUnit;
    for (const char* words : {text::kCommandPrompt, text::kCombatPrompt}) {
        const std::size_t start = std::strlen(words);
        // The size check keeps the length at 184 from going negative when the prompt's words and
        // the unit overlap in a short text.
        if (!engineText.starts_with(words) || !engineText.ends_with(unit) ||
            engineText.size() < start + unit.size())
            continue;
        // For words + "3" + unit the count is "3", the bytes left between the two.
        const std::string count = engineText.substr(start, engineText.size() - start - unit.size());
        return Tr((words + std::string("%1") + unit).c_str()).arg(QString::fromStdString(count));
    }
    return Tr(engineText.c_str());
}

}  // namespace orv::ui
