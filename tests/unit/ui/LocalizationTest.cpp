// The interface language follows the system's preferred languages; the app's texts exist
// in both languages.
#include "l10n/Localization.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace lunaroo;

// Checks that the first English or Italian entry in the preferred languages decides, with English
// when there is none, and that installing Italian makes translate() return Italian text.
TEST(Localization, FirstEnglishOrItalianLanguageWins)
{
    // Region and separator don't matter: it-CH and it_IT both give "it". Order does, so en-AU
    // before it-IT gives "en", and an empty list falls to English too.
    const struct {
        QStringList preferred;
        const char* expected;
    } cases[] = {
        {{"fr-FR", "it-IT"}, "it"},
        {{"de-DE"}, "en"},
        {{"it-CH"}, "it"},
        {{"en-AU", "it-IT"}, "en"},
        {{"es-ES", "pt-BR", "en-GB"}, "en"},
        {{"it_IT"}, "it"},
        {{}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::choose(c.preferred), QString::fromLatin1(c.expected))
            << c.preferred.join(u',').toStdString();
    // A script between language and region must not get in the way.
    EXPECT_TRUE(Localization::isSupported(QStringLiteral("en-Latn-US")));
    EXPECT_FALSE(Localization::isSupported(QStringLiteral("iw")));
}

TEST(Localization, ItalianTranslationsAreInstalled)
{
    Localization italian;
    italian.install(*QCoreApplication::instance(), QStringLiteral("it"));
    EXPECT_EQ(italian.language(), QStringLiteral("it"));
    EXPECT_EQ(QCoreApplication::translate("RouterErrorPage", "Back home"),
              QStringLiteral("Torna a casa"));
}

// The toolkit's file dialog, where the desktop offers none, speaks the interface language: its
// buttons from Qt's own translations (qt6-translations-l10n), its labels from the app.
TEST(Localization, TheToolkitsFileDialogIsInItalianToo)
{
    Localization italian;
    italian.install(*QCoreApplication::instance(), QStringLiteral("it"));
    const struct {
        const char* context;
        const char* source;
        const char* expected;
    } cases[] = {
        {"QPlatformTheme", "Cancel", "Annulla"},  {"QPlatformTheme", "Save", "Salva"},
        {"QPlatformTheme", "Open", "Apri"},       {"FileDialog", "File name", "Nome del file"},
        {"FileDialog", "Filter", "Tipo di file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.expected))
            << c.context << " " << c.source;
}
