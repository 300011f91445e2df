// The microphone on Qt Multimedia's QAudioSource: the default input at 22050 Hz, mono, Int16.
#pragma once

#include "audio/Microphone.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <memory>

class QIODevice;

namespace lunaroo {

class QtMicrophone : public Microphone {
    Q_OBJECT
public:
    using Microphone::Microphone;
    ~QtMicrophone() override;

    static QAudioFormat format();

    QCoro::Task<bool> hasPermission() override;
    QCoro::Task<> start() override;
    QCoro::Task<> stop() override;
    void release() override;

private:
    void drain();

    std::unique_ptr<QAudioSource> source_;
    QIODevice* stream_ = nullptr;
};

} // namespace lunaroo
