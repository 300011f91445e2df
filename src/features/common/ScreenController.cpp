#include "ScreenController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "family/Profile.h"

#include <QDebug>

namespace lunaroo {

ScreenController::~ScreenController()
{
    stopSpeaking();
}

void ScreenController::componentComplete()
{
    if (auto* app = appFacadeFor(this))
        attach(ScreenServices::of(app->registry()), app->language());
    else
        qWarning().noquote() << QStringLiteral("Schermata: nessun registro per %1")
                                    .arg(QString::fromUtf8(metaObject()->className()));
}

void ScreenController::attach(ScreenServices services, QString language)
{
    services_ = std::move(services);
    language_ = std::move(language);
    onAttached();
}

void ScreenController::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    if (!shown)
        stopSpeaking();
    Q_EMIT shownChanged();
    onShownChanged();
}

QString ScreenController::profileId() const
{
    return attached() ? services_.profileId() : kAnonymousProfileId;
}

void ScreenController::watch(std::initializer_list<Change> changes,
                             const std::function<void()>& react)
{
    if (attached())
        services_.watchAll(changes, this, react);
}

SpeechService& ScreenController::speech()
{
    spoke_ = true;
    return services_.speech();
}

void ScreenController::stopSpeaking()
{
    if (spoke_ && attached()) {
        spoke_ = false;
        startDetached(services_.speech().stop(), "Schermata: voce non fermata");
    }
}

} // namespace lunaroo
