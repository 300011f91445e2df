#include "CommandLine.h"

#include "SingleInstance.h"
#include "family/FamilyCopy.h"
#include "features/parents/FamilyDataController.h"
#include "providers/Registry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>
#include <cstring>
#include <exception>
#include <variant>

namespace lunaroo::CommandLine {

namespace {

QString describe(const CopyHeader& header)
{
    return QStringLiteral("%1 (%2), %3 stars, %4 photos, %5 recorded voices, made %6")
        .arg(header.summary.children.isEmpty() ? QStringLiteral("no children")
                                               : header.summary.children.join(QStringLiteral(", ")))
        .arg(header.summary.children.size())
        .arg(header.summary.stars)
        .arg(header.summary.photos)
        .arg(header.summary.voices)
        .arg(header.createdAt.toString(Qt::ISODate));
}

} // namespace

bool wanted(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--backup", "--restore", "--help", "-h", "--version", "-v"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 &&
                (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        }
    }
    return false;
}

int run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lunaroo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Lunaroo"));
    QCoreApplication::setApplicationVersion(FamilyCopy::appVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lunaroo: words of a second language for small children.\n"
                       "Without options it opens its window."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption backup(QStringLiteral("backup"),
                                    QStringLiteral("Write a copy of the family's data to <file>."),
                                    QStringLiteral("file"));
    const QCommandLineOption restore(
        QStringLiteral("restore"),
        QStringLiteral("Replace the family's data with the copy in <file> (Lunaroo must be "
                       "closed; the data replaced is kept as an automatic copy)."),
        QStringLiteral("file"));
    parser.addOption(backup);
    parser.addOption(restore);
    parser.process(app); // --help, --version and unknown options end here

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parser.isSet(backup) == parser.isSet(restore)) {
        err << "lunaroo: give either --backup FILE or --restore FILE\n";
        return 2;
    }

    RegistryOverrides overrides;
    overrides.sharedPreferences = Preferences::openUserStore();
    Registry registry(overrides);
    try {
        if (parser.isSet(backup)) {
            const QString file = parser.value(backup);
            const CopyHeader header = registry.saveFamilyCopyNow(file);
            out << "Copy written to " << file << ": " << describe(header) << '\n';
            return 0;
        }
        // Two writers of one database lose data: the open app holds this lock.
        const QString lockPath = SingleInstance::defaultLockPath();
        QDir().mkpath(QFileInfo(lockPath).absolutePath());
        QLockFile lock(lockPath);
        if (!lock.tryLock(0)) {
            err << "lunaroo: Lunaroo is open; close it before restoring a copy\n";
            return 3;
        }
        registry.finishInterruptedRestore();
        const QString file = parser.value(restore);
        // Checked before anything is written, then what it replaces is kept.
        FamilyCopy::inspect(file);
        registry.keepAutomaticCopyNow();
        const CopyHeader header =
            FamilyCopy::restore(file, registry.appDatabase(), registry.sharedPreferences(),
                                Registry::machinePreferenceKeys());
        out << "Copy restored from " << file << ": " << describe(header) << '\n';
        return 0;
    } catch (const CopyError& error) {
        err << "lunaroo: " << FamilyDataController::reasonOf(error.problem()) << " ("
            << QString::fromUtf8(error.what()) << ")\n";
    } catch (const std::exception& error) {
        err << "lunaroo: " << QString::fromUtf8(error.what()) << '\n';
    }
    return 1;
}

} // namespace lunaroo::CommandLine
