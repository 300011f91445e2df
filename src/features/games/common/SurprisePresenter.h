// The sticker surprise of a game screen: shows the dialog for a grant that won a sticker and
// completes when the child closes it ("Look!").
#pragma once

#include "rewards/Surprise.h"

#include <QObject>
#include <QQmlEngine>
#include <coroutine>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class SurprisePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a game controller")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(bool sticker READ sticker NOTIFY changed)
    Q_PROPERTY(QString emoji READ emoji NOTIFY changed)
    Q_PROPERTY(QString word READ word NOTIFY changed)

public:
    explicit SurprisePresenter(QObject* parent = nullptr);
    ~SurprisePresenter() override;

    bool isOpen() const { return open_; }
    bool sticker() const { return content_.sticker; }
    QString emoji() const { return content_.emoji; }
    QString word() const { return content_.word; }

    // Completes at once when the outcome won no sticker, otherwise when the dialog is closed
    // (or the presenter goes away with its screen).
    // The sticker's word is shown in `language`, the interface's.
    QCoro::Task<> showSurprise(RewardOutcome outcome, const ContentRepository& repository,
                               const QString& language = QStringLiteral("it"));
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void closed();

private:
    struct UntilClosed;
    QCoro::Task<> present(std::optional<SurpriseContent> content);
    // Resumes the waiting surprise on a later turn of the event loop.
    void release();

    bool open_ = false;
    SurpriseContent content_;
    std::coroutine_handle<> waiting_;
};

} // namespace lunaroo
