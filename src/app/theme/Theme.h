// The visual theme: a tonal palette from the pink seed, cream surfaces in the light variant,
// and light or dark following the system palette.
#pragma once

#include "Palette.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace lunaroo {

struct TonalPalette {
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiaryContainer, onTertiaryContainer;
    QColor surface, onSurface, surfaceVariant, onSurfaceVariant, background, outline;
    QColor error, onError;

    static TonalPalette fromSeed(const QColor& seed, bool dark);
    // A tone (0 black … 100 white) of the seed's hue at the given chroma share.
    static QColor tone(const QColor& seed, double chroma, int tone);
};

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY paletteChanged)
    Q_PROPERTY(QColor seed READ seed CONSTANT)
    Q_PROPERTY(QColor primary READ primary NOTIFY paletteChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY paletteChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY paletteChanged)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY paletteChanged)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY paletteChanged)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY paletteChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY paletteChanged)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY paletteChanged)
    Q_PROPERTY(QColor surfaceVariant READ surfaceVariant NOTIFY paletteChanged)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY paletteChanged)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY paletteChanged)
    Q_PROPERTY(QColor error READ error NOTIFY paletteChanged)
    // The shared palette that recurs in content.
    Q_PROPERTY(QColor berry MEMBER berry_ CONSTANT)
    Q_PROPERTY(QColor sky MEMBER sky_ CONSTANT)
    Q_PROPERTY(QColor sun MEMBER sun_ CONSTANT)
    Q_PROPERTY(QColor leaf MEMBER leaf_ CONSTANT)
    Q_PROPERTY(QColor lilac MEMBER lilac_ CONSTANT)
    Q_PROPERTY(QColor tangerine MEMBER tangerine_ CONSTANT)
    Q_PROPERTY(QColor cream MEMBER cream_ CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink_ CONSTANT)
    Q_PROPERTY(QColor white MEMBER white_ CONSTANT)
    // The good-night screen: a deep night veil and moonlit text.
    Q_PROPERTY(QColor night MEMBER night_ CONSTANT)
    Q_PROPERTY(QColor moonlight MEMBER moonlight_ CONSTANT)
    // The keyboard focus ring: a dark band inside a white one, so that one of them stands out
    // (3:1 or more) on every background, light or dark.
    Q_PROPERTY(QColor focusRing MEMBER focusRing_ CONSTANT)
    Q_PROPERTY(QColor focusHalo MEMBER focusHalo_ CONSTANT)
    Q_PROPERTY(int focusRingWidth MEMBER focusRingWidth_ CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(int bodySize MEMBER bodySize_ CONSTANT)
    Q_PROPERTY(int bodyLargeSize MEMBER bodyLargeSize_ CONSTANT)
    Q_PROPERTY(int switchDuration MEMBER switchDuration_ CONSTANT)

public:
    explicit Theme(QObject* parent = nullptr);

    bool dark() const { return dark_; }
    QColor seed() const { return seed_; }
    QColor primary() const { return palette_.primary; }
    QColor onPrimary() const { return palette_.onPrimary; }
    QColor primaryContainer() const { return palette_.primaryContainer; }
    QColor onPrimaryContainer() const { return palette_.onPrimaryContainer; }
    QColor secondaryContainer() const { return palette_.secondaryContainer; }
    QColor onSecondaryContainer() const { return palette_.onSecondaryContainer; }
    QColor surface() const { return palette_.surface; }
    QColor onSurface() const { return palette_.onSurface; }
    QColor surfaceVariant() const { return palette_.surfaceVariant; }
    QColor onSurfaceVariant() const { return palette_.onSurfaceVariant; }
    QColor background() const { return palette_.background; }
    QColor outline() const { return palette_.outline; }
    QColor error() const { return palette_.error; }
    static QString fontFamily();

    // The font family the app draws with; set once the shipped fonts are registered.
    static void setFontFamily(const QString& family);
    // The colour with its opacity replaced (0..1), for veils and pressed states.
    Q_INVOKABLE static QColor fade(const QColor& color, qreal alpha);
    static bool systemIsDark();

Q_SIGNALS:
    void paletteChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    bool dark_ = false;
    QColor seed_ = QColor::fromRgba(0xFFEE4F78);
    TonalPalette palette_;
    QColor berry_ = QColor::fromRgba(palette::berry);
    QColor sky_ = QColor::fromRgba(palette::sky);
    QColor sun_ = QColor::fromRgba(palette::sun);
    QColor leaf_ = QColor::fromRgba(palette::leaf);
    QColor lilac_ = QColor::fromRgba(palette::lilac);
    QColor tangerine_ = QColor::fromRgba(palette::tangerine);
    QColor cream_ = QColor::fromRgba(palette::cream);
    QColor ink_ = QColor::fromRgba(palette::ink);
    QColor white_ = QColor::fromRgba(0xFFFFFFFF);
    QColor night_ = QColor::fromRgba(0xF21B1B33);
    QColor moonlight_ = QColor::fromRgba(0xFFFFF6DA);
    QColor focusRing_ = QColor::fromRgba(palette::focusRing);
    QColor focusHalo_ = QColor::fromRgba(palette::focusHalo);
    int focusRingWidth_ = 3;
    int bodySize_ = 18;
    int bodyLargeSize_ = 20;
    int switchDuration_ = 200;
};

} // namespace lunaroo
