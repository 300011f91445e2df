// The missions page's view model: the active child's missions of the current week with their
// phrases, marking one done together with a grown-up (recorded, 2 stars) and the history of
// missions done. QML draws it (MissionsPage.qml).
#pragma once

#include "content/ContentRecords.h"
#include "db/Rows.h"
#include "features/common/ScreenController.h"

#include <QSet>
#include <QVariantList>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class ContentRepository;

namespace missions {

// The text of the mission's chunk in its week for the locale code; none when the week, the
// chunk or its text is missing.
std::optional<QString> phrase(const ContentRepository& content, const Mission& mission,
                              const QString& localeCode);

} // namespace missions

// The curriculum may have moved while another screen was on top: coming back reads it again.
class MissionsController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(Missions)
    // "Current week: {id}", or "" without a current week.
    Q_PROPERTY(QString weekLine READ weekLine NOTIFY changed)
    // Every mission of the week is done (also with no week or no missions).
    Q_PROPERTY(bool allDone READ allDone NOTIFY changed)
    // The week's missions: {id, icon, title, subtitle, hasPhrase, done}.
    Q_PROPERTY(QVariantList missions READ missions NOTIFY changed)
    // Newest first: {title, subtitle}.
    Q_PROPERTY(QVariantList history READ history NOTIFY changed)
    // The grown-ups to choose from, in family order: {id, name, avatar}.
    Q_PROPERTY(QVariantList adults READ adults NOTIFY changed)

public:
    explicit MissionsController(QObject* parent = nullptr) : ScreenController(parent) {}

    QString weekLine() const { return weekLine_; }
    bool allDone() const { return allDone_; }
    QVariantList missions() const { return missions_; }
    QVariantList history() const { return history_; }
    QVariantList adults() const { return adults_; }

    // Says the phrase of the mission in the target language.
    Q_INVOKABLE void listen(const QString& missionId);
    // True when a grown-up must be chosen first (the page asks, then calls complete); without
    // grown-ups in the family the mission is recorded at once with nobody named.
    Q_INVOKABLE bool confirm(const QString& missionId);
    Q_INVOKABLE void complete(const QString& missionId, const QString& adultId);

Q_SIGNALS:
    void changed();

protected:
    void onAttached() override;
    void onShownChanged() override;

private:
    void redraw();
    void rebuild();
    void rebuildHistory();
    void reload();
    QCoro::Task<> loadHistory(QString profileId, quint64 generation);
    QCoro::Task<> record(Mission mission, QString adultId);

    QString weekLine_;
    bool allDone_ = true;
    QVariantList missions_;
    QVariantList history_;
    QVariantList adults_;
    QList<Mission> weekMissions_;
    // The history and the done set drawn from it, for loadedFor_ only.
    QList<MissionDoneRow> rows_;
    QSet<QString> done_;
    QString loadedFor_;
    // Only the newest history answer is drawn.
    quint64 generation_ = 0;
};

} // namespace lunaroo
