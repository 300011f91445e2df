#include "VoiceRecorder.h"

#include <QDebug>
#include <QPointer>
#include <qcoro/qcorosignal.h>

namespace lunaroo {

namespace {
QString describe(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}
// A start that neither succeeds nor fails within this time is not waited for by a second caller.
constexpr std::chrono::milliseconds kStartBound{8000};
} // namespace

VoiceRecorder::VoiceRecorder(std::unique_ptr<Microphone> microphone, QObject* parent)
    : QObject(parent), microphone_(std::move(microphone))
{}

VoiceRecorder::~VoiceRecorder()
{
    unsubscribe();
    if (microphone_)
        microphone_->release();
}

QCoro::Task<bool> VoiceRecorder::hasPermission()
{
    try {
        co_return co_await microphone_->hasPermission();
    } catch (const std::exception& e) {
        qWarning().noquote()
            << QStringLiteral("VoiceRecorder: microfono non disponibile (%1)").arg(describe(e));
    }
    co_return false;
}

QCoro::Task<bool> VoiceRecorder::start()
{
    if (recording_)
        co_return true;
    QPointer<VoiceRecorder> self(this);
    if (starting_) {
        // A start is under way: its outcome is ours too.
        const auto outcome = co_await qCoro(this, &VoiceRecorder::startSettled, kStartBound);
        co_return self&& outcome&&* outcome;
    }
    starting_ = true;
    buffer_.clear();
    subscription_ = connect(microphone_.get(), &Microphone::chunk, this,
                            [this](const QByteArray& pcm) { buffer_.append(pcm); });
    QString error;
    try {
        co_await microphone_->start();
    } catch (const std::exception& e) {
        error = describe(e);
    }
    if (!self)
        co_return false;
    starting_ = false;
    if (!error.isEmpty()) {
        unsubscribe();
        qWarning().noquote()
            << QStringLiteral("VoiceRecorder: registrazione non avviata (%1)").arg(error);
        Q_EMIT startSettled(false);
        co_return false;
    }
    recording_ = true;
    Q_EMIT startSettled(true);
    co_return true;
}

QCoro::Task<std::optional<QByteArray>> VoiceRecorder::stop()
{
    if (!recording_)
        co_return std::nullopt;
    recording_ = false;
    QPointer<VoiceRecorder> self(this);
    try {
        co_await microphone_->stop(); // delivers what it still holds
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("VoiceRecorder: stop fallito (%1)").arg(describe(e));
    }
    if (!self)
        co_return std::nullopt;
    unsubscribe();
    QByteArray pcm;
    pcm.swap(buffer_);
    if (pcm.size() <= minimumBytes)
        co_return std::nullopt;
    co_return wavFromPcm16(pcm);
}

QCoro::Task<> VoiceRecorder::dispose()
{
    unsubscribe();
    recording_ = false;
    microphone_->release();
    co_return;
}

void VoiceRecorder::unsubscribe()
{
    if (subscription_)
        disconnect(subscription_);
    subscription_ = {};
}

} // namespace lunaroo
