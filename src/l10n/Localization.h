// Picks the interface language (English or Italian) from the system's preferred languages
// and installs the matching translations.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include <QTranslator>
class QCoreApplication;

namespace lunaroo {

class Localization {
public:
    static inline const QStringList supported{QStringLiteral("en"), QStringLiteral("it")};

    // True when the locale's language (legacy codes mapped) is English or Italian.
    static bool isSupported(const QString& locale);
    // The first supported language of the list, else English.
    static QString choose(const QStringList& preferredLanguages);

    // Installs the toolkit's own texts first, then ours, for the chosen language.
    void install(QCoreApplication& app, const QString& language);
    QString language() const { return language_; }
    // The language installed last in this run ("en" before any).
    static QString current();

private:
    QString language_ = QStringLiteral("en");
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace lunaroo
