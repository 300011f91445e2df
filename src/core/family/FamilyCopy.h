// A copy of the family's data in one file: the whole database as SQLite itself copies it, with
// two tables of its own for the preferences and a header. The file is a SQLite database, so any
// SQLite tool can open it.
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace lunaroo {

class AppDatabase;
class Preferences;

struct CopySummary {
    QStringList children;
    int stars = 0;
    int photos = 0;
    int voices = 0;
    bool operator==(const CopySummary&) const = default;
};

struct CopyHeader {
    int format = 0;
    QString appVersion;
    int schemaVersion = 0;
    QDateTime createdAt;
    CopySummary summary;
};

// Why a file cannot be restored, or a copy not written.
enum class CopyProblem { notACopy, newer, damaged, unwritable };

class CopyError : public std::runtime_error {
public:
    CopyError(CopyProblem problem, const QString& detail)
        : std::runtime_error(detail.toStdString()), problem_(problem)
    {}
    CopyProblem problem() const { return problem_; }

private:
    CopyProblem problem_;
};

namespace FamilyCopy {

inline constexpr int format = 1;
inline constexpr const char* extension = "lunaroo";
// Larger than any family's photos and voices; a bigger file is not one of ours.
inline constexpr qint64 largestFile = qint64(4) << 30;
// The file names beside the database while a restore is under way.
inline constexpr const char* pendingDatabase = "lunaroo.sqlite.restoring";
inline constexpr const char* pendingPreferences = "lunaroo-preferences.restoring";
// The database a restore replaces, kept until both halves of the restore are in place.
inline constexpr const char* replacedDatabase = "lunaroo.sqlite.replaced";

// This release's version ("0.1.0").
QString appVersion();

// Writes the copy to `file`, which is replaced only once the copy is complete; `preferences` are
// the store's entries. Any thread may run it with a connection of its own. Throws
// CopyError(unwritable).
CopyHeader save(AppDatabase& database, const QList<QPair<QString, QString>>& preferences,
                const QString& file, const QDateTime& now);

// Reads the header of a copy after checking the whole file (SQLite's check, the app's own tables
// for its version and nothing else, the checksum of its rows); changes nothing. Throws CopyError.
CopyHeader inspect(const QString& file);

// Replaces the database and the preferences (but the keys in `keep`) with the copy's: the rows
// of the app's own tables go into a new database the app makes beside the current one, which is
// renamed over it; the preferences follow. Both land or neither: a refused half puts the other
// back, and a restore cut off between the two is finished at the next start
// (finishInterruptedRestore). The database is closed meanwhile: its services must read it
// again. Throws CopyError, with nothing changed.
CopyHeader restore(const QString& file, AppDatabase& database, Preferences& preferences,
                   const QStringList& keep);

// The two halves of restore, so that the long one runs off the interface thread.
struct PreparedRestore {
    CopyHeader header;
    QList<QPair<QString, QString>> preferences;
    QString database; // the file it replaces
};
// Checks the copy and makes the new database beside `databaseFile` (which need not exist),
// synced, with the copy's preferences in a file beside it; once this returns the chosen copy is
// no longer read. Nothing the app reads changes. Any thread may run it. Throws CopyError, with
// the half-made files removed.
PreparedRestore prepareRestore(const QString& file, const QString& databaseFile);
// The family's own database file rather than a copy (one set aside at start-up): checked as a
// copy is, but without a copy's header and preferences; `preferences` are those it goes with.
CopyHeader inspectDatabase(const QString& file, const QList<QPair<QString, QString>>& preferences);
// Its restore prepared as prepareRestore does, the preferences staying `preferences`.
PreparedRestore prepareDatabaseRestore(const QString& file, const QString& databaseFile,
                                       const QList<QPair<QString, QString>>& preferences);
// A prepared restore given up: its files go.
void dropPreparedRestore(const PreparedRestore& prepared);
// Puts a prepared restore in place: the database is closed and the new file renamed over it,
// then the preferences are replaced; a refused preferences store puts the old database back.
// Throws CopyError, with nothing changed.
CopyHeader commitRestore(const PreparedRestore& prepared, AppDatabase& database,
                         Preferences& preferences, const QStringList& keep);

// Run at start-up before the data is read: a restore cut off before its database was in place
// is dropped (the old data stays whole); one cut off after it gets its preferences, or, when the
// store refuses them, its old database back.
void finishInterruptedRestore(const QString& databaseFolder, Preferences& preferences,
                              const QStringList& keep);

} // namespace FamilyCopy

} // namespace lunaroo
