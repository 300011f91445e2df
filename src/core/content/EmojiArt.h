// Which emoji the app draws as shipped artwork instead of with the system's emoji font.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lunaroo {

// The text's code points without U+FE0F, in lowercase hex, joined by "-" ("❤️" → "2764").
QString emojiArtCode(const QString& text);

// "assets/emoji/{code}.webp" when artwork for the text's code is shipped.
std::optional<QString> emojiArtPath(const QString& text);

// Every artwork code shipped, sorted.
QStringList emojiArtCodes();

} // namespace lunaroo
