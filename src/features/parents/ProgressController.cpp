#include "ProgressController.h"
#include "ParentsController.h"

#include "ProgressHistory.h"
#include "app/theme/Palette.h"
#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "custom_themes/CustomThemeService.h"
#include "learning/CurriculumService.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QtConcurrent>
#include <qcoro/qcorofuture.h>

#include <QColor>
#include <QCoreApplication>
#include <algorithm>

namespace lunaroo {

namespace progress {

StateCounts stateCounts(const QMap<int, int>& byBox)
{
    StateCounts counts{};
    for (int state = 0; state < stateCount; ++state)
        counts[state] = byBox.value(state);
    return counts;
}

std::array<double, stateCount> barFractions(const StateCounts& counts)
{
    const int largest = std::max(*std::max_element(counts.cbegin(), counts.cend()), 1);
    std::array<double, stateCount> fractions{};
    for (int state = 0; state < stateCount; ++state)
        fractions[state] = double(counts[state]) / largest;
    return fractions;
}

QString reviewTitle(const Item& item, const QString& localeCode)
{
    return item.wordFor(localeCode).value_or(item.id);
}

} // namespace progress

namespace {
// The texts share their translation context with ProgressPage.qml.
struct StateLook {
    const char* label;
    QRgb colour;
};

const StateLook stateLooks[progress::stateCount] = {
    {QT_TRANSLATE_NOOP("ProgressPage", "New"), palette::sky},
    {QT_TRANSLATE_NOOP("ProgressPage", "Seen"), palette::lilac},
    {QT_TRANSLATE_NOOP("ProgressPage", "Recognised"), palette::sun},
    {QT_TRANSLATE_NOOP("ProgressPage", "Consolidated"), palette::tangerine},
    {QT_TRANSLATE_NOOP("ProgressPage", "Learned"), palette::leaf},
};
} // namespace

void ProgressController::onAttached()
{
    watch({Change::settings, Change::activeChild, Change::content}, [this] { rebuild(); });
    rebuild();
}

void ProgressController::onShownChanged()
{
    // The curriculum says nothing when words move: read it again whenever the page comes back.
    if (shown())
        rebuild();
}

void ProgressController::rebuild()
{
    if (!attached())
        return;
    const TargetLanguage language = services().settings().targetLanguage;
    const QString code = localeCode(language);
    const QString profileId = this->profileId();
    CurriculumService& curriculum = services().curriculum();

    learned_ = curriculum.learnedTotal(profileId, code);
    heading_ = ParentsController::languageLabel(language) + QStringLiteral(" · ") +
               QCoreApplication::translate("ProgressPage", "%n word(s) learned", nullptr, learned_);
    // Words once remembered and long not asked: the parent is told, not the count inflated.
    if (const int toReview = curriculum.toReviewTotal(profileId, code); toReview > 0)
        heading_ +=
            QCoreApplication::translate("ProgressPage", ", %n to review", nullptr, toReview);
    const std::optional<CurriculumWeek> week = curriculum.currentWeek(profileId);
    if (curriculum.allWeeksDone(profileId))
        weekLine_ = QCoreApplication::translate("ProgressPage", "All weeks done: now reviewing");
    else
        // Named as the adventure names it ("Week 1: Animals"), not by its id.
        weekLine_ =
            week ? CurriculumService::weekTitle(*week, services().repository(), this->language())
                 : QString();
    rebuildStates(curriculum.boxCounts(profileId, code));
    const CustomThemeService& custom = services().customThemes();
    reviewItems_ = curriculum.wordsToReview(
        profileId, code, [&](const QString& id) { return custom.item(profileId, id); });
    rebuildReviews(code);
    rebuildHistory(code);
    Q_EMIT changed();
}

void ProgressController::rebuildHistory(const QString& code)
{
    const QString profileId = this->profileId();
    QList<DayRecordRow> rows;
    try {
        rows = services().playHistory(profileId);
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Progressi: storico non letto (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
    DayFigures figures = services().dayFigures(profileId);
    figures.lang = code;
    const DayRecordRow today =
        history::updated(std::nullopt, profileId, services().now().date(), figures, 0, 0);
    const progress::HistoryView view =
        progress::historyView(rows, today, services().settings().sessionMinutes);

    QVariantList learned;
    QVariantList consolidated;
    for (const auto& week : view.weeks) {
        learned.append(week.learned);
        consolidated.append(week.consolidated);
    }
    const auto series = [](int state, const QVariantList& values) {
        return QVariantMap{
            {QStringLiteral("name"),
             QCoreApplication::translate("ProgressPage", stateLooks[state].label)},
            {QStringLiteral("colour"), QColor::fromRgba(stateLooks[state].colour)},
            {QStringLiteral("values"), values},
        };
    };
    wordsChart_ = QVariantMap{
        {QStringLiteral("labels"), view.weekLabels},
        {QStringLiteral("series"), QVariantList{series(4, learned), series(3, consolidated)}},
        {QStringLiteral("reading"), view.wordsReading},
        {QStringLiteral("description"), view.wordsDescription},
    };
    QVariantList minutes;
    for (const auto& day : view.days)
        minutes.append(day.minutes);
    timeChart_ = QVariantMap{
        {QStringLiteral("labels"), view.dayLabels},
        {QStringLiteral("series"),
         QVariantList{QVariantMap{
             {QStringLiteral("name"), QCoreApplication::translate("ProgressPage", "Minutes")},
             {QStringLiteral("colour"), QColor::fromRgba(palette::sky)},
             {QStringLiteral("values"), minutes},
         }}},
        {QStringLiteral("limit"), view.limitMinutes},
        {QStringLiteral("limitLabel"),
         view.limitMinutes > 0 ? QCoreApplication::translate("ProgressPage", "limit: %n minute(s)",
                                                             nullptr, view.limitMinutes)
                               : QString()},
        {QStringLiteral("reading"), view.timeReading},
        {QStringLiteral("description"), view.timeDescription},
    };
}

void ProgressController::setReport(bool busy, const QString& status, bool failed)
{
    reportBusy_ = busy;
    reportStatus_ = status;
    reportFailed_ = failed;
    Q_EMIT reportChanged();
}

void ProgressController::printReport()
{
    if (reportBusy_)
        return;
    startDetached(
        [](QPointer<ProgressController> self) -> QCoro::Task<> {
            const QString file = co_await self->makeReport();
            if (self && !file.isEmpty())
                QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        }(this),
        "Progressi: resoconto non stampato");
}

QCoro::Task<QString> ProgressController::makeReport()
{
    QPointer<ProgressController> self(this);
    if (!attached() || reportBusy_)
        co_return QString();
    const ScreenServices app = services();
    const std::optional<ProgressReportData> data = app.reportData(profileId());
    if (!data) {
        setReport(false, QCoreApplication::translate("ProgressPage", "Choose a child first"), true);
        co_return QString();
    }
    const QString folder = app.documentsFolder();
    const QString file =
        report::unusedPath(folder, report::fileName(data->childName, app.now().date()));
    setReport(true, QCoreApplication::translate("ProgressPage", "Making the report…"), false);
    QString problem;
    co_await QtConcurrent::run([data = *data, file, folder, &problem] {
        try {
            QDir().mkpath(folder);
            report::write(data, file);
        } catch (const std::exception& error) {
            problem = QString::fromUtf8(error.what());
        }
    });
    if (!self)
        co_return QString();
    if (!problem.isEmpty()) {
        qWarning().noquote()
            << QStringLiteral("Progressi: resoconto non scritto (%1)").arg(problem);
        setReport(false,
                  QCoreApplication::translate("ProgressPage", "The report could not be saved in %1")
                      .arg(QDir::toNativeSeparators(folder)),
                  true);
        co_return QString();
    }
    setReport(false,
              QCoreApplication::translate("ProgressPage", "Report saved: %1")
                  .arg(QDir::toNativeSeparators(file)),
              false);
    co_return file;
}

void ProgressController::rebuildStates(const QMap<int, int>& byBox)
{
    const progress::StateCounts counts = progress::stateCounts(byBox);
    const auto fractions = progress::barFractions(counts);
    hasWords_ = std::any_of(counts.cbegin(), counts.cend(), [](int n) { return n > 0; });
    states_.clear();
    for (int state = 0; state < progress::stateCount; ++state) {
        states_.append(QVariantMap{
            {QStringLiteral("label"),
             QCoreApplication::translate("ProgressPage", stateLooks[state].label)},
            {QStringLiteral("colour"), QColor::fromRgba(stateLooks[state].colour)},
            {QStringLiteral("count"), counts[state]},
            {QStringLiteral("fraction"), fractions[state]},
        });
    }
}

void ProgressController::rebuildReviews(const QString& code)
{
    reviewCode_ = code;
    reviews_.clear();
    for (const Item& item : std::as_const(reviewItems_)) {
        reviews_.append(QVariantMap{
            {QStringLiteral("itemId"), item.id},
            {QStringLiteral("item"),
             QVariantMap{{QStringLiteral("emoji"), item.emoji},
                         {QStringLiteral("image"), item.image.value_or(QString())}}},
            {QStringLiteral("title"), progress::reviewTitle(item, code)},
            {QStringLiteral("subtitle"), item.wordFor(QStringLiteral("it")).value_or(QString())},
        });
    }
}

void ProgressController::listen(int index)
{
    if (!attached() || index < 0 || index >= reviewItems_.size())
        return;
    startDetached(speech().sayItemIn(reviewItems_.at(index), reviewCode_),
                  "Progressi: parola non riascoltata");
}

} // namespace lunaroo
