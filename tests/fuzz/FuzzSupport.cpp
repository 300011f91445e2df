/*
 * Lets a target run coroutine code as if it were synchronous, after startQt has made the
 * application whose event loop run() needs. Trouble with the scratch folder or a file aborts the
 * process, while a task's exception goes back to the caller, who decides whether it is expected.
 * The services get a constant time and random seed, so those two do not vary between runs.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace lunaroo::fuzz {

namespace {
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message is a finding: show it before Qt aborts.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

void startQt(int* argc, char*** argv)
{
    qInstallMessageHandler(quiet);
    new QCoreApplication(*argc, *argv);
}

namespace {
QDateTime fixedNow()
{
    return QDateTime::fromSecsSinceEpoch(1'780'000'000);
}
} // namespace

StoredServices::StoredServices(AppDatabase& database)
    : srs(database, fixedNow), rewards(database, fixedNow, seededRandom(7)), looks(database),
      themes(database, fixedNow)
{}

QCoro::Task<> StoredServices::loadAndPlay()
{
    co_await srs.load();
    co_await rewards.load();
    co_await looks.load();
    co_await themes.load();
    co_await srs.recordAnswer(QStringLiteral("1"), QStringLiteral("cat"), QStringLiteral("en"),
                              true);
    co_await rewards.grantStars(QStringLiteral("1"), 5, {QStringLiteral("cat")});
}

QString scratchFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    return folder.path();
}

void run(QCoro::Task<> task)
{
    std::exception_ptr error;
    // Catching inside the wrapper lets waitFor see a normal end. The reference to error stays
    // valid because waitFor blocks until then.
    QCoro::waitFor([](QCoro::Task<> inner, std::exception_ptr& caught) -> QCoro::Task<> {
        try {
            co_await std::move(inner);
        } catch (...) {
            caught = std::current_exception();
        }
    }(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate drops the tail of a longer earlier input; a short write counts as failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace lunaroo::fuzz
