#include "PianoController.h"

#include "audio/AudioService.h"
#include "common/Detached.h"
#include "input/PhysicalKey.h"
#include "music/KeyboardMapping.h"

#include <algorithm>

namespace lunaroo {

AudioService* PianoController::audio() const
{
    return attached() ? &services().audio() : nullptr;
}

void PianoController::setWide(bool wide)
{
    if (wide == wide_)
        return;
    wide_ = wide;
    Q_EMIT keyboardChanged();
}

QVariantMap PianoController::labels() const
{
    QVariantMap map;
    const auto labels = keyboard::labelsFor(base_);
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        map.insert(QString::number(it.key()), it.value());
    return map;
}

void PianoController::start()
{
    prewarm();
}

void PianoController::prewarm()
{
    if (auto* sound = audio()) {
        std::vector<int> notes;
        for (int midi = base_; midi <= base_ + 24; ++midi)
            notes.push_back(midi);
        startDetached(sound->prewarm(Instrument::piano, std::move(notes)),
                      "Pianoforte: note non preparate");
    }
}

void PianoController::shiftOctave(int direction)
{
    const int shifted = std::clamp(base_ + 12 * direction, lowest, highest - 24);
    if (shifted != base_) {
        base_ = shifted;
        Q_EMIT keyboardChanged();
    }
    prewarm();
}

void PianoController::play(int midi)
{
    if (auto* sound = audio())
        sound->play(Instrument::piano, midi);
}

int PianoController::playKey(int key)
{
    const auto midi = keyboard::midiFor(static_cast<PhysicalKey>(key), base_);
    if (!midi)
        return -1;
    const int note = std::clamp(*midi, lowest, highest);
    play(note);
    return note;
}

} // namespace lunaroo
