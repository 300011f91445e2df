// The texts of the good-night screen and the parental gate in the Italian interface.
#include "l10n/Localization.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace lunaroo;

// Installs the Italian texts on the running application, looks up each English text under its
// context and compares the result with the expected words. QCoreApplication::translate returns the
// English text when it finds no entry, so a missing translation shows up as a mismatch.
TEST(SessionTexts, ItalianAsTheFamilySeesThem)
{
    Localization italian;
    italian.install(*QCoreApplication::instance(), QStringLiteral("it"));
    const struct {
        const char* context;
        const char* english;
        QString italian;
    } cases[] = {
        {"GoodNightScreen", "Time to say goodbye", QStringLiteral("È ora di salutarsi")},
        {"GoodNightScreen", "The mascot is going to sleep. See you tomorrow!",
         QStringLiteral("La mascotte va a dormire. A domani!")},
        {"GoodNightScreen", "Grown-ups only", QStringLiteral("Solo per adulti")},
        {"ParentalGate", "Grown-ups only", QStringLiteral("Solo per adulti")},
        {"ParentalGate", "Cancel", QStringLiteral("Annulla")},
        {"ParentalGateHold", "Hold for 3 seconds", QStringLiteral("Tieni premuto 3 secondi")},
        {"ParentalGateNumbers", "Tap the number %1", QStringLiteral("Tocca il numero %1")},
    };
    // "Grown-ups only" appears under two contexts because each context has its own entry.
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english), c.italian) << c.english;
}
