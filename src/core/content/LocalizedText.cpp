/*
 * Searches a plain list from the front, so with duplicate codes the first entry wins.
 */
#include "LocalizedText.h"

namespace lunaroo {

QString LocalizedText::baseLanguage(const QString& code)
{
    const auto dash = code.indexOf(u'-');
    return dash < 0 ? code : code.left(dash);
}

std::optional<QString> LocalizedText::exact(const QString& code) const
{
    for (const auto& [key, text] : entries_) {
        if (key == code)
            return text;
    }
    return std::nullopt;
}

// The fallback goes one way: a stored "en-GB" is not found when "en" is asked for.
std::optional<QString> LocalizedText::lookup(const QString& code) const
{
    if (auto text = exact(code))
        return text;
    return exact(baseLanguage(code));
}

void LocalizedText::set(const QString& code, const QString& text)
{
    // Replacing in place keeps the entry's position.
    for (auto& entry : entries_) {
        if (entry.first == code) {
            entry.second = text;
            return;
        }
    }
    entries_.append({code, text});
}

} // namespace lunaroo
