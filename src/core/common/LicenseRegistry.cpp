/*
 * Keeps package names paired with callbacks that yield their licence text, and on collect() turns
 * them into entries in the order they were added. A reader from assetReader() answers a failed
 * read with an empty text, so that package still gets an entry, with no paragraphs.
 */
#include "LicenseRegistry.h"

#include "content/AssetReader.h"

#include <QDebug>
#include <QRegularExpression>

namespace lunaroo {

void LicenseRegistry::add(QString package, TextReader reader)
{
    readers_.append({std::move(package), std::move(reader)});
}

QList<LicenseEntry> LicenseRegistry::collect() const
{
    QList<LicenseEntry> entries;
    for (const auto& [package, reader] : readers_)
        entries.append({package, paragraphsOf(reader())});
    return entries;
}

LicenseRegistry::TextReader LicenseRegistry::assetReader(const QString& path)
{
    // The path is captured by value because the reader runs later, when the caller's string may be
    // gone.
    return [path]() -> QString {
        try {
            return QString::fromUtf8(AssetReader::resources().read(path));
        } catch (const std::exception& e) {
            qWarning().noquote() << QStringLiteral("Licenze: testo non leggibile (%1)")
                                        .arg(QString::fromUtf8(e.what()));
            return {};
        }
    };
}

QStringList LicenseRegistry::paragraphsOf(const QString& text)
{
    // "a\n \nb" splits into two paragraphs; a lone line break stays inside its paragraph.
    static const QRegularExpression blankLines(QStringLiteral("\\n\\s*\\n"));
    QStringList paragraphs;
    for (const auto& part : text.split(blankLines)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            paragraphs.append(trimmed);
    }
    return paragraphs;
}

} // namespace lunaroo
