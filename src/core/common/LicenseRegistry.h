// Extra licences for the licences page; each text is read only when the list is collected.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace lunaroo {

struct LicenseEntry {
    QString package;
    QStringList paragraphs;
};

class LicenseRegistry {
public:
    using TextReader = std::function<QString()>;

    void add(QString package, TextReader reader);
    // Reads every registered text now; paragraphs are separated by blank lines.
    QList<LicenseEntry> collect() const;

    // A reader for an asset file, e.g. "assets/licenses/fluent-emoji-LICENSE.txt".
    static TextReader assetReader(const QString& path);
    static QStringList paragraphsOf(const QString& text);

private:
    QList<QPair<QString, TextReader>> readers_;
};

} // namespace lunaroo
