// The theme: cream surfaces in light mode, a generated palette in dark mode, and a switch
// when the system palette turns dark.
#include "app/theme/Theme.h"
#include "common/LicenseRegistry.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;

TEST(TonalPalette, LightIsCreamAndDarkKeepsTheGeneratedColours)
{
    const QColor seed = QColor::fromRgba(0xFFEE4F78);
    const TonalPalette light = TonalPalette::fromSeed(seed, false);
    const TonalPalette dark = TonalPalette::fromSeed(seed, true);
    EXPECT_EQ(light.surface.rgba(), 0xFFFFFCF1u);
    EXPECT_EQ(light.background.rgba(), 0xFFFFFCF1u);
    EXPECT_LT(dark.background.lightnessF(), 0.15);
    // Text stays readable on its surface in both variants.
    EXPECT_GT(std::abs(light.onSurface.lightnessF() - light.surface.lightnessF()), 0.7);
    EXPECT_GT(std::abs(dark.onSurface.lightnessF() - dark.surface.lightnessF()), 0.7);
    EXPECT_GT(std::abs(light.onPrimary.lightnessF() - light.primary.lightnessF()), 0.45);
    // The primary keeps the seed's hue.
    EXPECT_NEAR(light.primary.hslHueF(), seed.hslHueF(), 0.01);
}

TEST(Theme, FollowsTheSystemPalette)
{
    const QPalette original = QGuiApplication::palette();
    QPalette lightPalette;
    lightPalette.setColor(QPalette::Window, Qt::white);
    lightPalette.setColor(QPalette::WindowText, Qt::black);
    QGuiApplication::setPalette(lightPalette);

    Theme theme;
    EXPECT_FALSE(theme.dark());
    QSignalSpy changed(&theme, &Theme::paletteChanged);

    QPalette darkPalette;
    darkPalette.setColor(QPalette::Window, QColor(30, 30, 30));
    darkPalette.setColor(QPalette::WindowText, Qt::white);
    QGuiApplication::setPalette(darkPalette);
    QCoreApplication::processEvents();

    EXPECT_TRUE(theme.dark());
    EXPECT_GE(changed.count(), 1);
    EXPECT_NE(theme.background().rgba(), 0xFFFFFCF1u);
    QGuiApplication::setPalette(original);
}

TEST(Licences, TheArtworkLicenceShipsWithTheApp)
{
    const auto text =
        LicenseRegistry::assetReader(QStringLiteral("assets/licenses/fluent-emoji-LICENSE.txt"))();
    EXPECT_TRUE(text.contains(QStringLiteral("MIT")));
    EXPECT_GT(LicenseRegistry::paragraphsOf(text).size(), 1);
}
