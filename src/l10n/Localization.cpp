#include "Localization.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lunaroo {

namespace {
QString languageCode(const QString& locale)
{
    // QLocale maps deprecated codes ("iw", "in", ...) and ignores region and script.
    const QLocale parsed(QString(locale).replace(u'_', u'-'));
    if (parsed.language() == QLocale::English)
        return QStringLiteral("en");
    if (parsed.language() == QLocale::Italian)
        return QStringLiteral("it");
    return {};
}
} // namespace

bool Localization::isSupported(const QString& locale)
{
    return !languageCode(locale).isEmpty();
}

QString Localization::choose(const QStringList& preferredLanguages)
{
    for (const auto& locale : preferredLanguages) {
        const QString code = languageCode(locale);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

namespace {
QString installedLanguage = QStringLiteral("en");
} // namespace

QString Localization::current()
{
    return installedLanguage;
}

void Localization::install(QCoreApplication& app, const QString& language)
{
    language_ = supported.contains(language) ? language : QStringLiteral("en");
    installedLanguage = language_;
    const QString qtPath = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Installed later means searched first: the app's own texts win over the toolkit's.
    for (const QString& name : {QStringLiteral("qtbase_"), QStringLiteral("qtdeclarative_")}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name + language_, qtPath) && app.installTranslator(translator.get()))
            translators_.push_back(std::move(translator));
        else if (language_ != u"en" && name == u"qtbase_")
            qWarning().noquote()
                << QStringLiteral("Localization: traduzioni di Qt mancanti (%1 in %2), i testi "
                                  "del toolkit restano in inglese")
                       .arg(name + language_, qtPath);
    }
    // The toolkit file dialog's own labels, which Debian does not translate.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QStringLiteral(":/i18n/toolkit_") + language_) &&
        app.installTranslator(toolkit.get()))
        translators_.push_back(std::move(toolkit));
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/i18n/lunaroo_") + language_) &&
        app.installTranslator(own.get()))
        translators_.push_back(std::move(own));
}

} // namespace lunaroo
