// A microphone fed by the test: chunks are pushed by hand.
#pragma once

#include "audio/Microphone.h"

#include <qcoro/qcorosignal.h>

namespace lunaroo {

class FakeMicrophone : public Microphone {
    Q_OBJECT
public:
    using Microphone::Microphone;

    // Knobs.
    bool permitted = true;
    QString permissionError;
    QString startError;
    QString stopError;
    // A start that waits for finishStart(), as a device that takes a moment to open.
    bool holdsStart = false;

    // What happened.
    int starts = 0;
    int stops = 0;
    bool released = false;
    bool isStreaming() const { return streaming_; }

    // Delivers a chunk as the platform stream would, while streaming.
    void push(const QByteArray& pcm)
    {
        if (streaming_)
            Q_EMIT chunk(pcm);
    }

    QCoro::Task<bool> hasPermission() override
    {
        if (!permissionError.isEmpty())
            throw MicrophoneError(permissionError.toStdString());
        co_return permitted;
    }
    void finishStart() { Q_EMIT startFinished(); }

    QCoro::Task<> start() override
    {
        if (holdsStart)
            co_await qCoro(this, &FakeMicrophone::startFinished);
        if (!startError.isEmpty())
            throw MicrophoneError(startError.toStdString());
        ++starts;
        streaming_ = true;
        co_return;
    }
    QCoro::Task<> stop() override
    {
        ++stops;
        streaming_ = false;
        if (!stopError.isEmpty())
            throw MicrophoneError(stopError.toStdString());
        co_return;
    }
    void release() override
    {
        streaming_ = false;
        released = true;
    }

Q_SIGNALS:
    void startFinished();

private:
    bool streaming_ = false;
};

} // namespace lunaroo
