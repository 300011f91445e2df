#include "EmojiArtPaths.h"

#include "content/EmojiArt.h"

namespace lunaroo {

QString EmojiArtPaths::emojiArtPath(const QString& emoji) const
{
    return lunaroo::emojiArtPath(emoji).value_or(QString());
}

QUrl EmojiArtPaths::emojiArtUrl(const QString& emoji) const
{
    const auto path = lunaroo::emojiArtPath(emoji);
    return path ? QUrl(QStringLiteral("qrc:/") + *path) : QUrl();
}

} // namespace lunaroo
