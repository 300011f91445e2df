/*
 * Turns a text into a code made of hex code points and looks that code up in the generated, sorted
 * table of shipped artwork. The path lookup builds its key with emojiArtCode, so the table must
 * use the same spelling.
 */
#include "EmojiArt.h"

#include "EmojiArtCodes.h"

#include <algorithm>

namespace lunaroo {

namespace {

constexpr uint kVariationSelector16 = 0xFE0F;

static_assert(std::is_sorted(generated::emojiArtCodes.begin(), generated::emojiArtCodes.end()),
              "the artwork codes must be sorted for the binary search");

} // namespace

QString emojiArtCode(const QString& text)
{
    QString code;
    // Going by UCS-4 code points keeps a surrogate pair together: the flag 🇮🇹 gives "1f1ee-1f1f9".
    for (const uint codePoint : text.toUcs4()) {
        if (codePoint == kVariationSelector16)
            continue;
        if (!code.isEmpty())
            code += u'-';
        code += QString::number(codePoint, 16);
    }
    return code;
}

std::optional<QString> emojiArtPath(const QString& text)
{
    const QString code = emojiArtCode(text);
    // The view handed to the search points into key, so key must outlive it.
    const QByteArray key = code.toLatin1();
    if (code.isEmpty() ||
        !std::binary_search(
            generated::emojiArtCodes.begin(), generated::emojiArtCodes.end(),
            std::string_view(key.constData(), static_cast<std::size_t>(key.size()))))
        return std::nullopt;
    return QStringLiteral("assets/emoji/") + code + QStringLiteral(".webp");
}

QStringList emojiArtCodes()
{
    QStringList codes;
    codes.reserve(static_cast<qsizetype>(generated::emojiArtCodes.size()));
    for (const std::string_view code : generated::emojiArtCodes)
        codes.append(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    return codes;
}

} // namespace lunaroo
