#include "SoundToyControllers.h"

#include "audio/AudioService.h"
#include "common/Detached.h"
#include "music/NoteNames.h"
#include "music/SoundToys.h"

#include <QColor>
#include <vector>

namespace lunaroo {

XylophoneController::XylophoneController(QObject* parent)
    : GameController(catalog::activity("xylophone"), parent)
{}

XylophoneController::XylophoneController(Registry& registry, QObject* parent)
    : GameController(catalog::activity("xylophone"), parent)
{
    attach(GameServices::of(registry), QStringLiteral("en"));
}

QVariantList XylophoneController::bars() const
{
    QVariantList list;
    for (int i = 0; i < xylophone::barCount; ++i) {
        const int midi = xylophone::notes[std::size_t(i)];
        list.append(QVariantMap{
            {QStringLiteral("midi"), midi},
            {QStringLiteral("name"), notes::name(midi)},
            {QStringLiteral("fullName"), notes::fullName(midi)},
            {QStringLiteral("colour"), QColor::fromRgba(notes::colour(midi))},
            {QStringLiteral("keyLabel"), QString::fromLatin1(xylophone::keyLabels[std::size_t(i)])},
            {QStringLiteral("widthShare"), xylophone::widthShare(i)},
        });
    }
    return list;
}

int XylophoneController::optionCount() const
{
    return xylophone::barCount;
}

int XylophoneController::barAt(double y, double height) const
{
    return xylophone::barAt(y, height);
}

void XylophoneController::playBar(int index)
{
    if (attached() && index >= 0 && index < xylophone::barCount)
        services().audio().play(Instrument::xylophone, xylophone::notes[std::size_t(index)]);
}

void XylophoneController::startGame()
{
    startDetached(
        services().audio().prewarm(Instrument::xylophone, std::vector<int>(xylophone::notes.begin(),
                                                                           xylophone::notes.end())),
        "Xilofono: note non preparate");
}

DrumsController::DrumsController(QObject* parent)
    : GameController(catalog::activity("drums"), parent)
{}

DrumsController::DrumsController(Registry& registry, QString language, QObject* parent)
    : GameController(catalog::activity("drums"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

QVariantList DrumsController::pads() const
{
    QVariantList list;
    for (const drums::Pad& pad : drums::pads)
        list.append(QVariantMap{
            {QStringLiteral("key"), QString::number(list.size())},
            {QStringLiteral("emoji"), QString::fromUtf8(pad.emoji)},
            {QStringLiteral("label"), phrase(pad.english, pad.italian)},
            {QStringLiteral("color"), QColor::fromRgba(pad.colour)},
            {QStringLiteral("keyLabel"), QString::fromLatin1(pad.keyLabel)},
        });
    return list;
}

int DrumsController::optionCount() const
{
    return int(drums::pads.size());
}

void DrumsController::hit(int index)
{
    if (attached() && index >= 0 && index < optionCount()) {
        const drums::Pad& pad = drums::pads[std::size_t(index)];
        services().audio().play(pad.instrument, pad.midi);
    }
}

} // namespace lunaroo
