// The grown-ups' progress page's view model: the active child's words in the target language
// (learned count, the five learning states as bars, the current week, the words worth reviewing
// together, each of which can be heard again). QML draws it (ProgressPage.qml).
#pragma once

#include "content/ContentRecords.h"
#include "features/common/ScreenController.h"

#include <qcoro/qcorotask.h>

#include <QMap>
#include <QVariantList>
#include <array>

namespace lunaroo {

namespace progress {

inline constexpr int stateCount = 5;
using StateCounts = std::array<int, stateCount>;

// Counts by state 0 to 4; a state missing from the map counts as 0, other keys are ignored.
StateCounts stateCounts(const QMap<int, int>& byBox);
// Each count over the largest of the five (at least 1): the fullest state fills its bar.
std::array<double, stateCount> barFractions(const StateCounts& counts);
// The word under the locale code ("en-GB", then "en"), else the item's id.
QString reviewTitle(const Item& item, const QString& localeCode);

} // namespace progress

// The words may have moved while another screen was on top: coming back reads them again.
class ProgressController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(Progress)
    // "{language} · {n} words learned"
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(int learned READ learned NOTIFY changed)
    // "Current week: {id}", or "" when the curriculum has no week.
    Q_PROPERTY(QString weekLine READ weekLine NOTIFY changed)
    // In state order 0 to 4: {label, colour, count, fraction}.
    Q_PROPERTY(QVariantList states READ states NOTIFY changed)
    // False while no word is in any state: the page shows a hint instead of the bars.
    Q_PROPERTY(bool hasWords READ hasWords NOTIFY changed)
    // Due words: {itemId, item: {emoji, image}, title, subtitle}.
    Q_PROPERTY(QVariantList reviews READ reviews NOTIFY changed)
    // The two pictures of the history: {labels, series: [{name, colour, values}], reading,
    // description}; the time one also {limit, limitLabel}.
    Q_PROPERTY(QVariantMap wordsChart READ wordsChart NOTIFY changed)
    Q_PROPERTY(QVariantMap timeChart READ timeChart NOTIFY changed)
    // True while the report is being written.
    Q_PROPERTY(bool reportBusy READ reportBusy NOTIFY reportChanged)
    // Where the last report went, or why it could not be made; "" before any.
    Q_PROPERTY(QString reportStatus READ reportStatus NOTIFY reportChanged)
    Q_PROPERTY(bool reportFailed READ reportFailed NOTIFY reportChanged)

public:
    explicit ProgressController(QObject* parent = nullptr) : ScreenController(parent) {}

    QString heading() const { return heading_; }
    int learned() const { return learned_; }
    QString weekLine() const { return weekLine_; }
    QVariantList states() const { return states_; }
    bool hasWords() const { return hasWords_; }
    QVariantList reviews() const { return reviews_; }
    QVariantMap wordsChart() const { return wordsChart_; }
    QVariantMap timeChart() const { return timeChart_; }
    bool reportBusy() const { return reportBusy_; }
    QString reportStatus() const { return reportStatus_; }
    bool reportFailed() const { return reportFailed_; }

    // Writes the active child's report to the documents folder and opens it.
    Q_INVOKABLE void printReport();
    // The same, for tests to await; the file written, or "" when it failed.
    QCoro::Task<QString> makeReport();

    // Says the review word at `index` in the target language.
    Q_INVOKABLE void listen(int index);

Q_SIGNALS:
    void changed();
    void reportChanged();

protected:
    void onAttached() override;
    void onShownChanged() override;

private:
    void rebuild();
    void rebuildStates(const QMap<int, int>& byBox);
    void rebuildReviews(const QString& code);
    void rebuildHistory(const QString& code);
    void setReport(bool busy, const QString& status, bool failed);

    QString heading_;
    int learned_ = 0;
    QString weekLine_;
    QVariantList states_;
    bool hasWords_ = false;
    QVariantList reviews_;
    QList<Item> reviewItems_;
    QString reviewCode_;
    QVariantMap wordsChart_;
    QVariantMap timeChart_;
    bool reportBusy_ = false;
    QString reportStatus_;
    bool reportFailed_ = false;
};

} // namespace lunaroo
