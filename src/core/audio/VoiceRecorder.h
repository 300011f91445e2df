// Records one utterance from the microphone and hands it back as a WAV file in memory.
#pragma once

#include "audio/Microphone.h"
#include "audio/WavFile.h"

#include <QObject>
#include <memory>
#include <optional>

namespace lunaroo {

class VoiceRecorder : public QObject {
    Q_OBJECT
public:
    // Recordings of this many PCM bytes or fewer (about 50 ms) are a tap, not a word.
    static constexpr qsizetype minimumBytes = 2204;

    explicit VoiceRecorder(std::unique_ptr<Microphone> microphone, QObject* parent = nullptr);
    ~VoiceRecorder() override;

    QCoro::Task<bool> hasPermission();
    // Yields true when recording runs (also when it already did).
    QCoro::Task<bool> start();
    // The WAV bytes of the recording, or none (not recording, too short).
    QCoro::Task<std::optional<QByteArray>> stop();
    QCoro::Task<> dispose();

    bool isRecording() const { return recording_; }

Q_SIGNALS:
    void startSettled(bool running);

private:
    void unsubscribe();

    std::unique_ptr<Microphone> microphone_;
    QByteArray buffer_;
    QMetaObject::Connection subscription_;
    bool recording_ = false;
    bool starting_ = false;
};

} // namespace lunaroo
