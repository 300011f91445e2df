// The platform microphone as the voice recorder uses it: a stream of raw PCM chunks,
// signed 16-bit little-endian, 22050 samples per second, one channel.
#pragma once

#include <QByteArray>
#include <QObject>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace lunaroo {

struct MicrophoneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Microphone : public QObject {
    Q_OBJECT
public:
    static constexpr int sampleRate = 22050;

    using QObject::QObject;

    // Every operation may throw MicrophoneError.
    // Whether an input device exists and can be used (no permission prompt on this platform).
    virtual QCoro::Task<bool> hasPermission() = 0;
    virtual QCoro::Task<> start() = 0;
    // Delivers what is still buffered, then ends the stream.
    virtual QCoro::Task<> stop() = 0;
    virtual void release() = 0;

Q_SIGNALS:
    void chunk(const QByteArray& pcm);
};

} // namespace lunaroo
