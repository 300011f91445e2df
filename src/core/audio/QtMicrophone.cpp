#include "QtMicrophone.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

namespace lunaroo {

QtMicrophone::~QtMicrophone()
{
    // This class's own: a derived microphone is already gone.
    QtMicrophone::release();
}

QAudioFormat QtMicrophone::format()
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Qt 6.4 has no microphone permission on this platform: usable means an input device exists and
// takes the recording format.
QCoro::Task<bool> QtMicrophone::hasPermission()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    co_return !device.isNull() && device.isFormatSupported(format());
}

QCoro::Task<> QtMicrophone::start()
{
    release();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        throw MicrophoneError("nessun dispositivo di ingresso");
    source_ = std::make_unique<QAudioSource>(device, format());
    stream_ = source_->start();
    if (!stream_ || source_->error() != QAudio::NoError) {
        const int error = source_->error();
        release();
        throw MicrophoneError("ingresso non aperto (errore " + std::to_string(error) + ")");
    }
    connect(stream_, &QIODevice::readyRead, this, &QtMicrophone::drain);
    co_return;
}

void QtMicrophone::drain()
{
    if (!stream_)
        return;
    const QByteArray pcm = stream_->readAll();
    if (!pcm.isEmpty())
        Q_EMIT chunk(pcm);
}

QCoro::Task<> QtMicrophone::stop()
{
    if (!source_)
        co_return;
    drain();
    source_->stop();
    const auto error = source_->error();
    stream_ = nullptr;
    if (error != QAudio::NoError && error != QAudio::UnderrunError)
        throw MicrophoneError("stop con errore " + std::to_string(int(error)));
}

void QtMicrophone::release()
{
    if (stream_)
        disconnect(stream_, nullptr, this, nullptr);
    stream_ = nullptr;
    if (source_)
        source_->stop();
    source_.reset();
}

} // namespace lunaroo
