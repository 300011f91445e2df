/*
 * Saves, checks and restores copies of the family's data through the screen services, and tells
 * the page how the stored data stands. Restoring takes two calls: check() reads a copy's header
 * and emits confirmRestore with a description, and restore() then takes that path and does the
 * replacing. save(), check() and restore() share busy_, so one runs at a time and a call made
 * meanwhile is dropped. Their tasks turn a failure into a translated message and log the details.
 * checkSetAside() works apart from busy_ and keeps setAsideRestorable_ up to date.
 */
#include "FamilyDataController.h"

#include "common/Detached.h"
#include "family/FamilyNotifier.h"
#include "navigation/Router.h"
#include "providers/Registry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>

namespace lunaroo {

namespace {
// The text arrives in a variable, which Qt's extraction tool cannot follow. Each literal passed in
// is therefore marked with QT_TRANSLATE_NOOP under the same "ParentsPage" context.
QString parentsText(const char* text)
{
    return QCoreApplication::translate("ParentsPage", text);
}

QString pathOf(const QString& pathOrUrl)
{
    const QUrl url(pathOrUrl);
    return url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
}
} // namespace

QString FamilyDataController::reasonOf(CopyProblem problem)
{
    switch (problem) {
    case CopyProblem::notACopy:
        return parentsText(QT_TRANSLATE_NOOP("ParentsPage", "This file is not a Lunaroo copy"));
    case CopyProblem::newer:
        return parentsText(
            QT_TRANSLATE_NOOP("ParentsPage", "This copy was made by a newer Lunaroo"));
    case CopyProblem::damaged:
        return parentsText(QT_TRANSLATE_NOOP("ParentsPage", "This copy is damaged"));
    // Shares the last return, which also answers for a value outside the enum. With no default
    // label, the compiler can warn when a new problem has no case.
    case CopyProblem::unwritable:
        break;
    }
    return parentsText(QT_TRANSLATE_NOOP("ParentsPage", "Could not save. Try again."));
}

QString FamilyDataController::describe(const CopyHeader& header, const QString& language)
{
    const QLocale locale(language);
    QString children = header.summary.children.isEmpty()
                           ? parentsText(QT_TRANSLATE_NOOP("ParentsPage", "no children"))
                           : locale.createSeparatedList(header.summary.children);
    // The order of the calls counts: the first fills %1 and %2 together, then each later one takes
    // the lowest number left. With 120 stars and 8 photos, 120 lands in %3 and 8 in %4.
    return parentsText(QT_TRANSLATE_NOOP("ParentsPage", "Made on %1: %2, %3 stars, %4 photos."))
        .arg(locale.toString(header.createdAt.date(), QStringLiteral("d MMMM yyyy")), children)
        .arg(header.summary.stars)
        .arg(header.summary.photos);
}

QUrl FamilyDataController::documentsFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QUrl FamilyDataController::suggestedFile() const
{
    // Uses the services' clock when there is one, so the name agrees with the rest of the app; the
    // system date serves before that.
    const QDate today = attached() ? services().now().date() : QDate::currentDate();
    // The ISO date makes the files sort by day when sorted by name. A second save on the same day
    // is offered the same name.
    return QUrl::fromLocalFile(
        QDir(documentsFolder().toLocalFile())
            .filePath(QStringLiteral("Lunaroo-%1.%2")
                          .arg(today.toString(Qt::ISODate), QLatin1String(FamilyCopy::extension))));
}

namespace {
// The system's own clock (24-hour in en_GB) when it speaks the interface language; the
// interface language's otherwise.
QLocale clockFor(const QString& language)
{
    const QLocale shown(language);
    const QLocale system = QLocale::system();
    // Compares the language and not the territory, so a system set to en_GB still counts as
    // speaking "en" and keeps its own time format.
    return system.language() == shown.language() ? system : shown;
}
} // namespace

QVariantList FamilyDataController::automaticCopies() const
{
    QVariantList rows;
    if (!attached())
        return rows;
    const QLocale locale(language());
    for (const QString& path : services().automaticCopies()) {
        // "auto-2026-12-18_09-30-00.lunaroo", "before-restore-2026-12-18_09-30-00.lunaroo"
        const QDateTime made = QDateTime::fromString(QFileInfo(path).completeBaseName().right(19),
                                                     QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
        // The stamp has 19 characters: 10 for the date, 1 underscore and 8 for the time. Taking
        // them from the right end works for either prefix, whatever its length. A name without
        // such a stamp gives an invalid date, and the file name is shown instead.
        const QString when =
            made.isValid() ? locale.toString(made.date(), QStringLiteral("d MMMM yyyy")) +
                                 QStringLiteral(", ") +
                                 clockFor(language()).toString(made.time(), QLocale::ShortFormat)
                           : QFileInfo(path).fileName();
        // Both titles still hold their %1 here; the date is put in as the row is added.
        const QString title =
            Registry::keptBeforeRestore(path)
                ? parentsText(QT_TRANSLATE_NOOP("ParentsPage", "Kept before a restore, %1"))
                : parentsText(QT_TRANSLATE_NOOP("ParentsPage", "Automatic copy of %1"));
        rows.append(QVariantMap{{QStringLiteral("path"), path},
                                {QStringLiteral("title"), title.arg(when)}});
    }
    return rows;
}

bool FamilyDataController::damaged() const
{
    // Tells of a file that was set aside, not of the database in use now.
    return attached() && !services().setAsideDatabase().isEmpty();
}

QString FamilyDataController::setAsideFile() const
{
    return attached() ? services().setAsideDatabase() : QString();
}

bool FamilyDataController::dataHeld() const
{
    return attached() && services().databaseHeld();
}

void FamilyDataController::checkSetAside()
{
    const QString aside = setAsideFile();
    if (aside.isEmpty()) {
        // With no file there is nothing to read, so the flag is lowered at once, and the signal is
        // sent only if it was up.
        if (setAsideRestorable_) {
            setAsideRestorable_ = false;
            Q_EMIT setAsideChecked();
        }
        return;
    }
    startDetached(checkSetAsideTask(aside), "Dati della famiglia: file messo da parte non letto");
}

QCoro::Task<> FamilyDataController::checkSetAsideTask(QString path)
{
    QPointer<FamilyDataController> self(this);
    // A copy held by the coroutine, usable even if the controller is destroyed during the wait.
    // `this->` is needed because the local variable hides the method of the same name.
    const ScreenServices services = this->services();
    bool readable = false;
    try {
        // The header is not needed: if it can be read without an exception, the file counts as
        // restorable.
        co_await services.inspectFamilyCopy(path);
        readable = true;
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Dati della famiglia: file messo da parte non "
                                               "ripristinabile (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
    if (!self || readable == setAsideRestorable_)
        co_return;
    setAsideRestorable_ = readable;
    Q_EMIT setAsideChecked();
}

void FamilyDataController::keepFreshStart()
{
    if (!attached())
        return;
    services().keepFreshStart();
    // The list is announced after the service has acted, so bindings read the new state. The check
    // that follows lowers the restore offer if no file is set aside any more.
    Q_EMIT copiesChanged();
    checkSetAside();
}

QString FamilyDataController::newestCopy() const
{
    if (!attached())
        return {};
    const QStringList copies = services().automaticCopies();
    // Relies on the service listing the newest copy first.
    return copies.isEmpty() ? QString() : copies.first();
}

void FamilyDataController::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

void FamilyDataController::save(const QUrl& file)
{
    if (!attached() || busy_ || file.isEmpty())
        return;
    // Raised before the task starts, so a second tap finds it set. saveTask() lowers it on success
    // and on failure alike.
    setBusy(true);
    startDetached(saveTask(pathOf(file.toString())), "Dati della famiglia: copia non salvata");
}

QCoro::Task<> FamilyDataController::saveTask(QString file)
{
    QPointer<FamilyDataController> self(this);
    const ScreenServices services = this->services();
    QString text;
    try {
        co_await services.saveFamilyCopy(file);
        text = parentsText(QT_TRANSLATE_NOOP("ParentsPage", "Copy saved in %1"))
                   .arg(QDir::toNativeSeparators(file));
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Dati della famiglia: copia non salvata (%1)")
                                    .arg(QString::fromUtf8(error.what()));
        // The cause goes to the log only; the page gets the same advice whatever went wrong.
        text = parentsText(QT_TRANSLATE_NOOP(
            "ParentsPage", "The copy could not be saved there. Try another folder."));
    }
    if (!self)
        co_return;
    // Lowered before the message, so whoever hears it can start the next action straight away.
    setBusy(false);
    Q_EMIT message(text);
}

void FamilyDataController::check(const QString& pathOrUrl)
{
    if (!attached() || busy_)
        return;
    setBusy(true);
    startDetached(checkTask(pathOf(pathOrUrl)), "Dati della famiglia: copia non letta");
}

QCoro::Task<> FamilyDataController::checkTask(QString path)
{
    QPointer<FamilyDataController> self(this);
    const ScreenServices services = this->services();
    std::optional<CopyHeader> header;
    // Stays as it is when the failure is not a CopyError, so an unexpected error while reading is
    // reported as a damaged copy.
    CopyProblem problem = CopyProblem::damaged;
    try {
        header = co_await services.inspectFamilyCopy(path);
    } catch (const CopyError& error) {
        qWarning().noquote() << QStringLiteral("Dati della famiglia: copia rifiutata (%1)")
                                    .arg(QString::fromUtf8(error.what()));
        problem = error.problem();
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Dati della famiglia: copia non letta (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    setBusy(false);
    // Still empty exactly when the inspection threw, and `problem` then holds the reason to show.
    if (!header) {
        Q_EMIT message(reasonOf(problem));
        co_return;
    }
    // After a damaged file was set aside, what it replaces is the fresh start, which is not kept.
    const QString replaces =
        damaged() ? parentsText(QT_TRANSLATE_NOOP("ParentsPage",
                                                  "It replaces the fresh start Lunaroo made."))
                  : parentsText(QT_TRANSLATE_NOOP(
                        "ParentsPage",
                        "It replaces everything Lunaroo holds now; what it replaces is kept in "
                        "the list as “Kept before a restore”, apart from the daily "
                        "copies."));
    // Hands on the path already turned into a local one, ready for restore().
    Q_EMIT confirmRestore(path, describe(*header, language()) + u' ' + replaces);
}

// Expects the path that confirmRestore gave. pathOf() is not applied here, so a file URL has to
// pass through check() first.
void FamilyDataController::restore(const QString& path)
{
    if (!attached() || busy_)
        return;
    setBusy(true);
    startDetached(restoreTask(path), "Dati della famiglia: copia non ripristinata");
}

QCoro::Task<> FamilyDataController::restoreTask(QString path)
{
    QPointer<FamilyDataController> self(this);
    const ScreenServices services = this->services();
    QString text;
    try {
        co_await services.restoreFamilyCopy(path);
        text = parentsText(QT_TRANSLATE_NOOP("ParentsPage", "The copy is back in place."));
    } catch (const CopyError& error) {
        qWarning().noquote() << QStringLiteral("Dati della famiglia: copia non ripristinata (%1)")
                                    .arg(QString::fromUtf8(error.what()));
        text = reasonOf(error.problem());
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Dati della famiglia: copia non ripristinata (%1)")
                                    .arg(QString::fromUtf8(error.what()));
        // A failure that is not a CopyError is told as a save that did not work, where checkTask()
        // would call the copy damaged.
        text = reasonOf(CopyProblem::unwritable);
    }
    if (!self)
        co_return;
    setBusy(false);
    // Sent after a failure too, since the attempt may already have added a copy to the list.
    Q_EMIT copiesChanged();
    checkSetAside();
    // Goes out before the router moves, while the page is still there to show it. The lines after
    // it use the local `services`, not a member.
    Q_EMIT message(text);
    // A restored family may have no child left to play.
    if (services.family().needsOnboarding())
        services.router().go(QStringLiteral("/"));
}

} // namespace lunaroo
