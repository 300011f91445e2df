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
#include <qcoro/qcorofuture.h>
#include <variant>

namespace lunaroo {

namespace {
const QString kAutomaticPrefix = QStringLiteral("auto-");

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

PreparedOutcome prepareOffThread(QString file, QString databaseFile)
{
    try {
        return FamilyCopy::prepareRestore(file, databaseFile);
    } catch (const CopyError& error) {
        return error;
    } catch (const std::exception& error) {
        return CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
}
} // namespace

QStringList Registry::machinePreferenceKeys()
{
    // The damaged file lies on this computer; a copy taken here says nothing of another.
    return {QStringLiteral("window_state"), QLatin1String(setAsideKey)};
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
// "ok" from SQLite's own check, or why not.
QString checkedByItself(const QString& file)
{
    const QString name = QStringLiteral("lunaroo-check");
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            verdict = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
                          ? query.value(0).toString()
                          : query.lastError().text();
        } else {
            verdict = db.lastError().text();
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
    const QString verdict = checkedByItself(file);
    if (verdict == QLatin1String("ok"))
        return false;
    appDatabase().close();
    const QString aside =
        folder.filePath(QStringLiteral("lunaroo-damaged-%1.sqlite")
                            .arg(now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))));
    if (!QFile::rename(file, aside)) {
        qWarning().noquote()
            << QStringLiteral("Database danneggiato (%1), non spostato in %2").arg(verdict, aside);
        return false;
    }
    // Its journal belongs to it and would be replayed into the fresh file.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFile::exists(file + QLatin1String(suffix)))
            QFile::rename(file + QLatin1String(suffix), aside + QLatin1String(suffix));
    }
    qWarning().noquote() << QStringLiteral("Database danneggiato (%1): messo da parte in %2, "
                                           "si riparte da un database nuovo")
                                .arg(verdict, aside);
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
    QStringList names = folder.entryList(
        {kAutomaticPrefix + QStringLiteral("*.") + QLatin1String(FamilyCopy::extension)},
        QDir::Files, QDir::Name | QDir::Reversed);
    for (QString& name : names)
        name = folder.filePath(name);
    return names;
}

QString Registry::automaticCopyName() const
{
    return kAutomaticPrefix + now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
           QStringLiteral(".") + QLatin1String(FamilyCopy::extension);
}

void Registry::pruneAutomaticCopies() const
{
    const QStringList copies = automaticCopies();
    for (qsizetype i = automaticCopiesKept; i < copies.size(); ++i)
        QFile::remove(copies.at(i));
}

QCoro::Task<CopyHeader> Registry::writeCopyOffThread(QString file)
{
    // The copy is taken on a connection of its own, off the interface thread; SQLite keeps it
    // consistent while the app writes.
    appDatabase().open(); // created or upgraded here first, on the app's own connection
    QFuture<CopyOutcome> work = QtConcurrent::run(&saveWithOwnConnection, databaseFolder(),
                                                  sharedPreferences().entries(), file, now());
    const CopyOutcome outcome = co_await work;
    if (const auto* error = std::get_if<CopyError>(&outcome))
        throw *error;
    co_return std::get<CopyHeader>(outcome);
}

CopyHeader Registry::saveFamilyCopyNow(const QString& file)
{
    try {
        return FamilyCopy::save(appDatabase(), sharedPreferences().entries(), file, now());
    } catch (const DbError& error) {
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
}

CopyHeader Registry::keepAutomaticCopyNow()
{
    const QString folder = automaticCopiesFolder();
    makePrivateFolder(folder);
    const CopyHeader header = saveFamilyCopyNow(QDir(folder).filePath(automaticCopyName()));
    pruneAutomaticCopies();
    return header;
}

QCoro::Task<CopyHeader> Registry::saveFamilyCopy(QString file)
{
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
        co_await writeCopyOffThread(QDir(folder).filePath(automaticCopyName()));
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
    const CopyOutcome outcome = co_await QtConcurrent::run(&inspectOffThread, file);
    if (const auto* error = std::get_if<CopyError>(&outcome))
        throw *error;
    co_return std::get<CopyHeader>(outcome);
}

QCoro::Task<CopyHeader> Registry::restoreFamilyCopy(QString file)
{
    QPointer<Registry> self(this);
    // Checked before anything is written, so a refused file leaves no new automatic copy.
    co_await inspectFamilyCopy(file);
    if (!self)
        throw CopyError(CopyProblem::unwritable, QStringLiteral("app closing"));
    // The data about to be replaced stays at hand as an automatic copy, unless it is the fresh
    // start after a damaged file (it would push out a good copy).
    if (setAsideDatabase().isEmpty()) {
        const QString folder = automaticCopiesFolder();
        makePrivateFolder(folder);
        co_await writeCopyOffThread(QDir(folder).filePath(automaticCopyName()));
        if (!self)
            throw CopyError(CopyProblem::unwritable, QStringLiteral("app closing"));
        pruneAutomaticCopies();
    }
    // The copy is checked again, copied, upgraded and synced off the interface thread; only
    // the swap happens here.
    try {
        appDatabase().open();
    } catch (const DbError& error) {
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
    const PreparedOutcome prepared =
        co_await QtConcurrent::run(&prepareOffThread, file, appDatabase().filePath());
    if (const auto* error = std::get_if<CopyError>(&prepared))
        throw *error;
    if (!self)
        throw CopyError(CopyProblem::unwritable, QStringLiteral("app closing"));
    const CopyHeader header =
        FamilyCopy::commitRestore(std::get<FamilyCopy::PreparedRestore>(prepared), appDatabase(),
                                  sharedPreferences(), machinePreferenceKeys());
    forgetSetAsideDatabase();
    co_await reloadFamilyData();
    co_return header;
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
