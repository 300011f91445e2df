// The family's data in the registry: a profile removed with its rows, copies saved and restored,
// and the automatic copy of each day.
#include "Registry.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <optional>
#include <qcoro/qcorofuture.h>
#include <variant>

namespace lunaroo {

namespace {
const QString kAutomaticPrefix = QStringLiteral("auto-");
// Kept apart from the daily copies, so that restores do not push those out.
const QString kBeforeRestorePrefix = QStringLiteral("before-restore-");

// "auto-2026-12-18_09-30-00.lunaroo" -> "2026-12-18_09-30-00"
QString stampOf(const QString& copy)
{
    const QString name = QFileInfo(copy).completeBaseName();
    return name.startsWith(kBeforeRestorePrefix) ? name.mid(kBeforeRestorePrefix.size())
                                                 : name.mid(kAutomaticPrefix.size());
}

// The path with its links followed, also for a file that does not exist yet.
QString resolved(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

using CopyOutcome = std::variant<CopyHeader, CopyError>;
// The copies hold the children's names and photos: the folders are the owner's alone.
bool makePrivateFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(folder, owner);
    QFile::setPermissions(QFileInfo(folder).absolutePath(), owner);
    return true;
}

CopyOutcome saveWithOwnConnection(QString folder, QList<QPair<QString, QString>> preferences,
                                  QString file, QDateTime now)
{
    try {
        AppDatabase database([folder] { return folder; });
        return FamilyCopy::save(database, preferences, file, now);
    } catch (const CopyError& error) {
        return error;
    } catch (const std::exception& error) {
        return CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
}
using PreparedOutcome = std::variant<FamilyCopy::PreparedRestore, CopyError>;

CopyOutcome inspectOffThread(QString file)
{
    try {
        return FamilyCopy::inspect(file);
    } catch (const CopyError& error) {
        return error;
    } catch (const std::exception& error) {
        return CopyError(CopyProblem::damaged, QString::fromUtf8(error.what()));
    }
}

// `preferences`: the family's file set aside, which has none of its own, goes with these.
PreparedOutcome prepareOffThread(QString file, QString databaseFile,
                                 std::optional<QList<QPair<QString, QString>>> preferences)
{
    try {
        return preferences ? FamilyCopy::prepareDatabaseRestore(file, databaseFile, *preferences)
                           : FamilyCopy::prepareRestore(file, databaseFile);
    } catch (const CopyError& error) {
        return error;
    } catch (const std::exception& error) {
        return CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
}

CopyOutcome inspectDatabaseOffThread(QString file, QList<QPair<QString, QString>> preferences)
{
    try {
        return FamilyCopy::inspectDatabase(file, preferences);
    } catch (const CopyError& error) {
        return error;
    } catch (const std::exception& error) {
        return CopyError(CopyProblem::damaged, QString::fromUtf8(error.what()));
    }
}
} // namespace

QStringList Registry::machinePreferenceKeys()
{
    // The damaged file lies on this computer; a copy taken here says nothing of another.
    return {QStringLiteral("window_state"), QLatin1String(setAsideKey)};
}

QList<QPair<QString, QString>> Registry::familyPreferences()
{
    QList<QPair<QString, QString>> entries = sharedPreferences().entries();
    const QStringList machine = machinePreferenceKeys();
    entries.removeIf([&machine](const auto& entry) { return machine.contains(entry.first); });
    return entries;
}

bool Registry::sameFile(const QString& a, const QString& b)
{
    return resolved(a) == resolved(b);
}

QString Registry::databaseFile() const
{
    return QDir(databaseFolder()).filePath(QLatin1String(AppDatabase::fileName));
}

QString Registry::refusedOutput(const QString& file) const
{
    const QString target = resolved(file);
    const QString database = resolved(databaseFile());
    if (target == database)
        return QStringLiteral("%1 is the family's database").arg(file);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (target == database + QLatin1String(suffix))
            return QStringLiteral("%1 is the journal of the family's database").arg(file);
    }
    if (overrides_.sharedPreferences &&
        target == resolved(overrides_.sharedPreferences->fileName()))
        return QStringLiteral("%1 is Lunaroo's preferences file").arg(file);
    const QString copies = resolved(automaticCopiesFolder());
    if (target == copies || target.startsWith(copies + QLatin1Char('/')))
        return QStringLiteral("%1 is in the folder of Lunaroo's automatic copies").arg(file);
    return {};
}

QString Registry::setAsideDatabase()
{
    if (!setAsideRead_) {
        setAsideRead_ = true;
        const QString stored =
            sharedPreferences().getString(QLatin1String(setAsideKey)).value_or(QString());
        // A file the parent has since removed by hand leaves nothing to deal with.
        if (!stored.isEmpty() && QFile::exists(stored))
            setAsideDatabase_ = stored;
    }
    return setAsideDatabase_;
}

void Registry::forgetSetAsideDatabase()
{
    setAsideRead_ = true;
    setAsideDatabase_.clear();
    try {
        sharedPreferences().remove(QLatin1String(setAsideKey));
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Database messo da parte: scelta non salvata (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> Registry::removeProfile(QString profileId)
{
    QPointer<Registry> self(this);
    FamilyData(appDatabase(), customThemeService(), sharedPreferences(), familyNotifier())
        .removeProfile(profileId);
    co_await loadPersistentServices();
    if (self)
        setCustomThemeRevision(customThemeRevision_ + 1);
}

ProfileFootprint Registry::profileFootprint(const QString& profileId)
{
    return FamilyData(appDatabase(), customThemeService(), sharedPreferences(), familyNotifier())
        .footprint(profileId);
}

namespace {
// What SQLite itself says of a database file that could not be read.
struct Verdict {
    enum Kind { ok, damaged, busy, unreadable } kind = ok;
    QString text;
};

Verdict verdictOf(const QSqlError& error)
{
    constexpr int busy = 5, locked = 6, corrupt = 11, notADatabase = 26;
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    const Verdict::Kind kind = !number                                   ? Verdict::unreadable
                               : code == busy || code == locked          ? Verdict::busy
                               : code == corrupt || code == notADatabase ? Verdict::damaged
                                                                         : Verdict::unreadable;
    return {kind, error.text()};
}

Verdict checkedByItself(const QString& file)
{
    const QString name = QStringLiteral("lunaroo-check");
    Verdict verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check")))
                verdict = verdictOf(query.lastError());
            else if (!query.next())
                verdict = {Verdict::unreadable, QStringLiteral("no answer to quick_check")};
            else if (query.value(0).toString() != QLatin1String("ok"))
                verdict = {Verdict::damaged, query.value(0).toString()};
        } else {
            verdict = verdictOf(db.lastError());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return verdict;
}
} // namespace

bool Registry::setAsideDamagedDatabase()
{
    const QDir folder(databaseFolder());
    const QString file = folder.filePath(QLatin1String(AppDatabase::fileName));
    if (databaseFolder().isEmpty() || !QFile::exists(file))
        return false;
    // SQLite waits for a lock (its busy timeout) before it answers busy.
    const Verdict verdict = checkedByItself(file);
    if (verdict.kind == Verdict::busy) {
        // Healthy but held: nothing is read, so nothing is written over it either.
        qWarning().noquote()
            << QStringLiteral("Database in uso da un altro programma (%1): non aperto, riaprire "
                              "Lunaroo quando è libero")
                   .arg(verdict.text);
        appDatabase().hold(QStringLiteral("%1 is in use by another program").arg(file));
        return false;
    }
    // Only a file SQLite calls corrupt is set aside; any other failure leaves it where it is.
    if (verdict.kind != Verdict::damaged)
        return false;
    appDatabase().close();
    const QString aside =
        folder.filePath(QStringLiteral("lunaroo-damaged-%1.sqlite")
                            .arg(now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))));
    if (!QFile::rename(file, aside)) {
        qWarning().noquote() << QStringLiteral("Database danneggiato (%1), non spostato in %2")
                                    .arg(verdict.text, aside);
        return false;
    }
    // Its journal belongs to it and would be replayed into the fresh file.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFile::exists(file + QLatin1String(suffix)))
            QFile::rename(file + QLatin1String(suffix), aside + QLatin1String(suffix));
    }
    qWarning().noquote() << QStringLiteral("Database danneggiato (%1): messo da parte in %2, "
                                           "si riparte da un database nuovo")
                                .arg(verdict.text, aside);
    setAsideDatabase_ = aside;
    setAsideRead_ = true;
    try {
        sharedPreferences().setString(QLatin1String(setAsideKey), aside);
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Database messo da parte: nome non salvato (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
    return true;
}

bool Registry::databaseHeld()
{
    return appDatabase().held();
}

void Registry::finishInterruptedRestore()
{
    const QString folder = databaseFolder();
    if (!folder.isEmpty())
        FamilyCopy::finishInterruptedRestore(folder, sharedPreferences(), machinePreferenceKeys());
}

QString Registry::databaseFolder() const
{
    return overrides_.documentsFolder
               ? overrides_.documentsFolder()
               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Registry::automaticCopiesFolder() const
{
    if (overrides_.copiesFolder)
        return overrides_.copiesFolder();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("copies"));
}

QStringList Registry::automaticCopies() const
{
    const QDir folder(automaticCopiesFolder());
    const QString extension = QStringLiteral("*.") + QLatin1String(FamilyCopy::extension);
    QStringList names = folder.entryList(
        {kAutomaticPrefix + extension, kBeforeRestorePrefix + extension}, QDir::Files);
    for (QString& name : names)
        name = folder.filePath(name);
    // Newest first, whatever their kind.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return stampOf(a) > stampOf(b); });
    return names;
}

bool Registry::keptBeforeRestore(const QString& copy)
{
    return QFileInfo(copy).fileName().startsWith(kBeforeRestorePrefix);
}

QString Registry::automaticCopyName(const QString& prefix) const
{
    return prefix + now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".") +
           QLatin1String(FamilyCopy::extension);
}

void Registry::pruneAutomaticCopies(const QString& spare) const
{
    // Each kind counts on its own; the copy being restored is never the one trimmed.
    int daily = 0;
    int beforeRestore = 0;
    const QString kept = spare.isEmpty() ? QString() : resolved(spare);
    for (const QString& copy : automaticCopies()) {
        const bool before = keptBeforeRestore(copy);
        const int seen = before ? ++beforeRestore : ++daily;
        const int limit = before ? copiesKeptBeforeRestore : automaticCopiesKept;
        if (seen > limit && resolved(copy) != kept)
            QFile::remove(copy);
    }
}

QCoro::Task<CopyHeader> Registry::writeCopyOffThread(QString file)
{
    // The copy is taken on a connection of its own, off the interface thread; SQLite keeps it
    // consistent while the app writes.
    appDatabase().open(); // created or upgraded here first, on the app's own connection
    QFuture<CopyOutcome> work = QtConcurrent::run(&saveWithOwnConnection, databaseFolder(),
                                                  familyPreferences(), file, now());
    const CopyOutcome outcome = co_await work;
    if (const auto* error = std::get_if<CopyError>(&outcome))
        throw *error;
    co_return std::get<CopyHeader>(outcome);
}

CopyHeader Registry::saveFamilyCopyNow(const QString& file)
{
    if (const QString refused = refusedOutput(file); !refused.isEmpty())
        throw CopyError(CopyProblem::unwritable, refused);
    try {
        return FamilyCopy::save(appDatabase(), familyPreferences(), file, now());
    } catch (const DbError& error) {
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
}

CopyHeader Registry::keepAutomaticCopyNow()
{
    const QString folder = automaticCopiesFolder();
    makePrivateFolder(folder);
    const QString file = QDir(folder).filePath(automaticCopyName(kAutomaticPrefix));
    const CopyHeader header = FamilyCopy::save(appDatabase(), familyPreferences(), file, now());
    pruneAutomaticCopies();
    return header;
}

CopyHeader Registry::keepCopyBeforeRestoreNow(const QString& restoring)
{
    const QString folder = automaticCopiesFolder();
    makePrivateFolder(folder);
    const QString file = QDir(folder).filePath(automaticCopyName(kBeforeRestorePrefix));
    CopyHeader header;
    try {
        header = FamilyCopy::save(appDatabase(), familyPreferences(), file, now());
    } catch (const DbError& error) {
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
    pruneAutomaticCopies(restoring);
    return header;
}

QCoro::Task<CopyHeader> Registry::saveFamilyCopy(QString file)
{
    if (const QString refused = refusedOutput(file); !refused.isEmpty())
        throw CopyError(CopyProblem::unwritable, refused);
    co_return co_await writeCopyOffThread(std::move(file));
}

QCoro::Task<> Registry::takeDailyCopy()
{
    // After a damaged file was set aside, the data is empty: today's copy would push out the
    // family's last good one.
    if (!setAsideDatabase().isEmpty())
        co_return;
    QPointer<Registry> self(this);
    const QString today = kAutomaticPrefix + now().toString(QStringLiteral("yyyy-MM-dd"));
    for (const QString& copy : automaticCopies()) {
        if (QFileInfo(copy).fileName().startsWith(today))
            co_return;
    }
    const QString folder = automaticCopiesFolder();
    if (!makePrivateFolder(folder)) {
        qWarning().noquote()
            << QStringLiteral("Copia automatica: cartella %1 non creata").arg(folder);
        co_return;
    }
    try {
        co_await writeCopyOffThread(QDir(folder).filePath(automaticCopyName(kAutomaticPrefix)));
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Copia automatica non scritta (%1)")
                                    .arg(QString::fromUtf8(error.what()));
        co_return;
    }
    if (self)
        pruneAutomaticCopies();
}

QCoro::Task<CopyHeader> Registry::inspectFamilyCopy(QString file)
{
    // SQLite's check reads the whole file: a large copy takes longer than a frame.
    const QString aside = setAsideDatabase();
    const CopyOutcome outcome =
        !aside.isEmpty() && sameFile(file, aside)
            ? co_await QtConcurrent::run(&inspectDatabaseOffThread, file, familyPreferences())
            : co_await QtConcurrent::run(&inspectOffThread, file);
    if (const auto* error = std::get_if<CopyError>(&outcome))
        throw *error;
    co_return std::get<CopyHeader>(outcome);
}

QCoro::Task<CopyHeader> Registry::restoreFamilyCopy(QString file)
{
    QPointer<Registry> self(this);
    // The copy is checked, and its rows read into a new database, off the interface thread and
    // before anything is written: a refused file leaves no new copy, and the chosen one (an
    // automatic copy among them) is read before any copy is trimmed.
    try {
        appDatabase().open();
    } catch (const DbError& error) {
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
    // The family's own file set aside at start-up comes back with today's preferences.
    const QString aside = setAsideDatabase();
    std::optional<QList<QPair<QString, QString>>> preferences;
    if (!aside.isEmpty() && sameFile(file, aside))
        preferences = familyPreferences();
    const PreparedOutcome outcome = co_await QtConcurrent::run(
        &prepareOffThread, file, appDatabase().filePath(), std::move(preferences));
    if (const auto* error = std::get_if<CopyError>(&outcome))
        throw *error;
    const auto& prepared = std::get<FamilyCopy::PreparedRestore>(outcome);
    if (!self) {
        FamilyCopy::dropPreparedRestore(prepared);
        throw CopyError(CopyProblem::unwritable, QStringLiteral("app closing"));
    }
    // The data about to be replaced stays at hand, unless it is the fresh start after a damaged
    // file (it would push out a good copy).
    if (setAsideDatabase().isEmpty()) {
        const QString folder = automaticCopiesFolder();
        makePrivateFolder(folder);
        try {
            co_await writeCopyOffThread(
                QDir(folder).filePath(automaticCopyName(kBeforeRestorePrefix)));
        } catch (...) {
            FamilyCopy::dropPreparedRestore(prepared);
            throw;
        }
        if (!self) {
            FamilyCopy::dropPreparedRestore(prepared);
            throw CopyError(CopyProblem::unwritable, QStringLiteral("app closing"));
        }
        pruneAutomaticCopies(file);
    }
    std::optional<CopyHeader> header;
    std::optional<CopyError> failure;
    try {
        header = FamilyCopy::commitRestore(prepared, appDatabase(), sharedPreferences(),
                                           machinePreferenceKeys());
        forgetSetAsideDatabase();
    } catch (const CopyError& error) {
        failure = error;
    }
    // Whatever the files hold now, the services hold it too.
    co_await reloadFamilyData();
    if (failure)
        throw *failure;
    co_return *header;
}

QCoro::Task<> Registry::reloadFamilyData()
{
    QPointer<Registry> self(this);
    settingsNotifier().reload();
    familyNotifier().reload();
    // Each load replaces what the service holds in memory.
    try {
        co_await loadPersistentServices();
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Copia: dati ripristinati non letti (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    onActiveChildChangedForPerChild();
    setCustomThemeRevision(customThemeRevision_ + 1);
    Q_EMIT activeRewardsChanged();
}

} // namespace lunaroo
