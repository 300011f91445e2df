#include "Theme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace lunaroo {

namespace {
QString& fontFamilyStorage()
{
    static QString family = QStringLiteral("Baloo 2");
    return family;
}
} // namespace

QColor TonalPalette::tone(const QColor& seed, double chroma, int tone)
{
    float hue = 0, saturation = 0, lightness = 0;
    seed.getHslF(&hue, &saturation, &lightness);
    // Very light and very dark tones lose saturation, as in any tonal ramp.
    const double edge = std::min(tone, 100 - tone) / 50.0;
    const double s = std::clamp(saturation * chroma * (0.55 + 0.45 * edge), 0.0, 1.0);
    return QColor::fromHslF(std::max(hue, 0.0f), static_cast<float>(s),
                            static_cast<float>(tone / 100.0));
}

TonalPalette TonalPalette::fromSeed(const QColor& seed, bool dark)
{
    const auto primary = [&](int t) { return tone(seed, 1.0, t); };
    const auto secondary = [&](int t) { return tone(seed, 0.35, t); };
    const QColor tertiarySeed = QColor::fromHslF(
        std::fmod(std::max(seed.hslHueF(), 0.0f) + 0.12f, 1.0f), seed.hslSaturationF(), 0.5f);
    const auto tertiary = [&](int t) { return tone(tertiarySeed, 0.6, t); };
    const auto neutral = [&](int t) { return tone(seed, 0.08, t); };
    const auto neutralVariant = [&](int t) { return tone(seed, 0.16, t); };
    const QColor errorSeed = QColor::fromRgb(0xB3, 0x26, 0x1E);
    const auto error = [&](int t) { return tone(errorSeed, 1.0, t); };

    TonalPalette p;
    if (!dark) {
        p.primary = primary(40);
        p.onPrimary = primary(100);
        p.primaryContainer = primary(90);
        p.onPrimaryContainer = primary(10);
        p.secondary = secondary(40);
        p.onSecondary = secondary(100);
        p.secondaryContainer = secondary(90);
        p.onSecondaryContainer = secondary(10);
        p.tertiaryContainer = tertiary(90);
        p.onTertiaryContainer = tertiary(10);
        p.surface = QColor::fromRgba(0xFFFFFCF1);
        p.background = QColor::fromRgba(0xFFFFFCF1);
        p.onSurface = neutral(10);
        p.surfaceVariant = neutralVariant(90);
        p.onSurfaceVariant = neutralVariant(30);
        p.outline = neutralVariant(50);
        p.error = error(40);
        p.onError = error(100);
    } else {
        p.primary = primary(80);
        p.onPrimary = primary(20);
        p.primaryContainer = primary(30);
        p.onPrimaryContainer = primary(90);
        p.secondary = secondary(80);
        p.onSecondary = secondary(20);
        p.secondaryContainer = secondary(30);
        p.onSecondaryContainer = secondary(90);
        p.tertiaryContainer = tertiary(30);
        p.onTertiaryContainer = tertiary(90);
        p.surface = neutral(6);
        p.background = neutral(6);
        p.onSurface = neutral(90);
        p.surfaceVariant = neutralVariant(30);
        p.onSurfaceVariant = neutralVariant(80);
        p.outline = neutralVariant(60);
        p.error = error(80);
        p.onError = error(20);
    }
    return p;
}

Theme::Theme(QObject* parent) : QObject(parent)
{
    refresh();
    if (qApp)
        qApp->installEventFilter(this);
}

QString Theme::fontFamily()
{
    return fontFamilyStorage();
}

void Theme::setFontFamily(const QString& family)
{
    fontFamilyStorage() = family;
}

bool Theme::systemIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightnessF() <
           palette.color(QPalette::WindowText).lightnessF();
}

bool Theme::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        refresh();
    return QObject::eventFilter(watched, event);
}

void Theme::refresh()
{
    const bool dark = systemIsDark();
    if (dark == dark_ && palette_.primary.isValid())
        return;
    dark_ = dark;
    palette_ = TonalPalette::fromSeed(seed_, dark_);
    Q_EMIT paletteChanged();
}

QColor Theme::fade(const QColor& color, qreal alpha)
{
    QColor faded = color;
    faded.setAlphaF(static_cast<float>(std::clamp<qreal>(alpha, 0.0, 1.0)));
    return faded;
}

} // namespace lunaroo
