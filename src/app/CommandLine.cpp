/*
 * Does Lunaroo's jobs that need no window: writes a copy of the family's data, restores one, or
 * writes a child's progress report as a PDF. wanted looks at the raw arguments to tell a command
 * from a plain start; run then picks the kind of application, checks the options and does the
 * single job on a registry of its own. The code run returns tells how it went: 0 done, 1 refused
 * or failed, 2 options that do not fit together, 3 Lunaroo open, 4 no such child.
 */
#include "CommandLine.h"

#include "AppRoot.h"
#include "SingleInstance.h"
#include "app/theme/Theme.h"
#include "family/FamilyCopy.h"
#include "features/parents/FamilyDataController.h"
#include "features/parents/ProgressHistory.h"
#include "l10n/Localization.h"
#include "providers/Registry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstring>
#include <exception>
#include <memory>
#include <qcoro/qcorotask.h>
#include <variant>

namespace lunaroo::CommandLine {

namespace {

// Only exactly 1 takes the singular: "1 star", but "0 stars" and "2 stars".
QString counted(int n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

QString describe(const CopyHeader& header)
{
    return QStringLiteral("%1 (%2), %3, %4, %5, made %6")
        .arg(header.summary.children.isEmpty() ? QStringLiteral("no children")
                                               : header.summary.children.join(QStringLiteral(", ")))
        .arg(counted(int(header.summary.children.size()), "child", "children"))
        .arg(counted(header.summary.stars, "star", "stars"))
        .arg(counted(header.summary.photos, "photo", "photos"))
        .arg(counted(header.summary.voices, "recorded voice", "recorded voices"))
        .arg(header.createdAt.toString(Qt::ISODate));
}

// Qt's own options for a window (the platform, the session manager's), which open the window.
bool windowOption(const char* argument, bool* takesValue)
{
    // The caller has checked the first dash; a second one is skipped too, so -platform and
    // --platform compare alike.
    const char* name = argument + 1;
    if (*name == '-')
        ++name;
    for (const char* option : {"platform", "platformpluginpath", "platformtheme", "plugin",
                               "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                               "session", "display", "geometry", "style", "name", "title"}) {
        // The bare name has its value in the next argument, which the caller must then skip.
        if (std::strcmp(name, option) == 0) {
            *takesValue = true;
            return true;
        }
        const std::size_t length = std::strlen(option);
        // For "platform=offscreen" the first 8 characters match and the ninth is '=', so the value
        // is inside this argument. The '=' test keeps "platformtheme=x" from passing as platform.
        // Reading name[length] stays within the string, as the characters before it have just
        // matched.
        if (std::strncmp(name, option, length) == 0 && name[length] == '=') {
            *takesValue = false;
            return true;
        }
    }
    *takesValue = false;
    return std::strcmp(name, "reverse") == 0 || std::strcmp(name, "nograb") == 0 ||
           std::strcmp(name, "dograb") == 0 || std::strcmp(name, "sync") == 0;
}

} // namespace

// With "-platform offscreen --backup f" the first two arguments are passed over and --backup makes
// it true; with "-platform offscreen" alone, or no arguments, it is false.
bool wanted(int argc, char** argv)
{
    // Anything but Qt's own window options is a command, so that a mistyped one is an error
    // rather than the window.
    for (int i = 1; i < argc; ++i) {
        bool takesValue = false;
        if (argv[i][0] != '-' || !windowOption(argv[i], &takesValue))
            return true;
        // Without this skip the value, having no dash, would be taken for a command.
        if (takesValue)
            ++i;
    }
    return false;
}

namespace {

// Reads the raw arguments because the kind of application must be chosen before the parser can
// run. Both "--report" and "--report=NAME" count; a longer word such as "--reports" does not.
bool asksForReport(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--report", 8) == 0 && (argv[i][8] == '\0' || argv[i][8] == '='))
            return true;
    }
    return false;
}

// The child's report as the progress page makes it, without a window.
int writeReport(Registry& registry, const QString& child, const QString& file,
                const QString& refused)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (file.isEmpty()) {
        err << "lunaroo: give the report's file with --out FILE.pdf\n";
        return 2;
    }
    if (!refused.isEmpty()) {
        err << "lunaroo: will not write the report there: " << refused << '\n';
        return 1;
    }
    // Runs an event loop until the services are loaded; a failure is thrown from here and ends in
    // run's handlers.
    QCoro::waitFor(registry.loadPersistentServices());
    // The first request sets the content loading. No event loop runs by itself here, so the loop
    // below handles events until the state changes or 30 seconds have gone; either way the work
    // goes on to look for the child.
    registry.contentState();
    QElapsedTimer waited;
    waited.start();
    while (registry.contentState() == Registry::LoadState::loading && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const std::optional<QString> id = progress::findChild(registry, child);
    if (!id) {
        err << "lunaroo: no child is called " << child << '\n';
        return 4;
    }
    const auto data = progress::reportData(registry, *id, Localization::current());
    if (!data) {
        err << "lunaroo: no child is called " << child << '\n';
        return 4;
    }
    int pages = 0;
    // Caught here rather than in run, so that the message says it was the report that failed.
    try {
        pages = report::write(*data, file);
    } catch (const std::exception& error) {
        err << "lunaroo: the report could not be written: " << QString::fromUtf8(error.what())
            << '\n';
        return 1;
    }
    out << "Report of " << data->childName << " written to " << file << " (" << pages
        << (pages == 1 ? " page" : " pages") << ")\n";
    return 0;
}

} // namespace

int run(int argc, char** argv)
{
    // The report draws text and pictures: a GUI application, on no display at all.
    const bool report = asksForReport(argc, argv);
    // Must be set before the application is made, as QGuiApplication chooses its platform while it
    // is constructed.
    if (report)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the registry and everything else that uses Qt, so it is destroyed after
    // them.
    std::unique_ptr<QCoreApplication> application =
        report ? std::make_unique<QGuiApplication>(argc, argv)
               : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    // Qt builds per-application paths from these names, so they are set before any store is
    // opened.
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
                       "closed; the data replaced is kept among the copies, as kept before a "
                       "restore)."),
        QStringLiteral("file"));
    const QCommandLineOption reportOf(
        QStringLiteral("report"),
        QStringLiteral("Write the progress report of the child called <name> (or with that id) "
                       "as a PDF to the file given with --out."),
        QStringLiteral("name"));
    const QCommandLineOption reportFile(
        QStringLiteral("out"), QStringLiteral("The report's PDF file."), QStringLiteral("file"));
    parser.addOption(backup);
    parser.addOption(restore);
    parser.addOption(reportOf);
    parser.addOption(reportFile);
    parser.process(app); // --help, --version and unknown options end here

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.positionalArguments().isEmpty()) {
        err << "lunaroo: unexpected " << parser.positionalArguments().constFirst()
            << "; see lunaroo --help\n";
        return 2;
    }
    // Checked ahead of the count below, where a lone --out would only get the general message.
    if (parser.isSet(reportFile) && !parser.isSet(reportOf)) {
        err << "lunaroo: --out goes with --report NAME\n";
        return 2;
    }
    // Exactly one job: none adds up to 0 and --backup with --restore to 2, and both are turned
    // away before any store is opened.
    if (int(parser.isSet(backup)) + int(parser.isSet(restore)) + int(parser.isSet(reportOf)) != 1) {
        err << "lunaroo: give one of --backup FILE, --restore FILE or --report NAME --out FILE\n";
        return 2;
    }

    Localization localization;
    if (report) {
        if (const QString family = AppRoot::loadFonts(); !family.isEmpty())
            Theme::setFontFamily(family);
        localization.install(app, Localization::choose(QLocale::system().uiLanguages()));
    }
    RegistryOverrides overrides;
    overrides.sharedPreferences = Preferences::openUserStore();
    // A copy or a report of an empty home leaves it empty: they read an empty database of their
    // own instead of creating the family's.
    QTemporaryDir scratch;
    // Worked out apart from the registry, so that it names the family's file even when the
    // registry is sent to the scratch folder.
    const QString databaseFile =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QLatin1String(AppDatabase::fileName));
    // A restore is left out because it has to write to the family's real folder. scratch is
    // declared before the registry and so removed after it, when its database is no longer in use.
    if (!parser.isSet(restore) && !QFileInfo::exists(databaseFile))
        overrides.documentsFolder = [path = scratch.path()] { return path; };
    Registry registry(overrides);
    // Gives the reason a file may not be written, or an empty string when it may. The registry's
    // own reason comes first; the second test guards the family's database whichever folder the
    // registry works in.
    const auto refusedOutput = [&registry, &databaseFile](const QString& file) {
        const QString refused = registry.refusedOutput(file);
        if (refused.isEmpty() && Registry::sameFile(file, databaseFile))
            return QStringLiteral("%1 is the family's database").arg(file);
        return refused;
    };
    try {
        if (report)
            return writeReport(registry, parser.value(reportOf), parser.value(reportFile),
                               refusedOutput(parser.value(reportFile)));
        if (parser.isSet(backup)) {
            const QString file = parser.value(backup);
            if (const QString refused = refusedOutput(file); !refused.isEmpty()) {
                err << "lunaroo: will not write the copy there: " << refused << '\n';
                return 1;
            }
            const CopyHeader header = registry.saveFamilyCopyNow(file);
            out << "Copy written to " << file << ": " << describe(header) << '\n';
            return 0;
        }
        // Two writers of one database lose data: the open app holds this lock.
        const QString lockPath = SingleInstance::defaultLockPath();
        // The lock file cannot be created in a folder that does not exist.
        QDir().mkpath(QFileInfo(lockPath).absolutePath());
        QLockFile lock(lockPath);
        // Zero means no waiting: a lock held elsewhere is reported at once. Once taken, it is held
        // until the try block is left, so it covers everything up to the end of the restore.
        if (!lock.tryLock(0)) {
            err << "lunaroo: Lunaroo is open; close it before restoring a copy\n";
            return 3;
        }
        // Kept behind the lock, so that a restore left halfway is not touched while the app is
        // open.
        registry.finishInterruptedRestore();
        const QString file = parser.value(restore);
        // Checked and read whole before anything is written, then what it replaces is kept: the
        // chosen file may be the oldest automatic copy, which keeping one would trim.
        const FamilyCopy::PreparedRestore prepared =
            FamilyCopy::prepareRestore(file, registry.databaseFile());
        // A database SQLite cannot read cannot be copied: it is set aside whole instead, which
        // keeps it just as well, and the restore goes on (the way back from a damaged disk).
        try {
            // True means the damaged database was set aside and there is nothing to copy; only on
            // false is the usual copy made.
            if (!registry.setAsideDamagedDatabase())
                registry.keepCopyBeforeRestoreNow(file);
        } catch (...) {
            // The prepared restore will not be committed, so it is dropped before the error goes
            // on to the handlers below.
            FamilyCopy::dropPreparedRestore(prepared);
            throw;
        }
        const CopyHeader header = FamilyCopy::commitRestore(prepared, registry.appDatabase(),
                                                            registry.sharedPreferences(),
                                                            Registry::machinePreferenceKeys());
        // Reached only after the commit has returned; if that throws, this is skipped.
        registry.forgetSetAsideDatabase();
        out << "Copy restored from " << file << ": " << describe(header) << '\n';
        return 0;
    } catch (const CopyError& error) {
        // Caught ahead of the general handler so that the kind of problem can be told in words,
        // with the technical text in brackets.
        err << "lunaroo: " << FamilyDataController::reasonOf(error.problem()) << " ("
            << QString::fromUtf8(error.what()) << ")\n";
    } catch (const std::exception& error) {
        err << "lunaroo: " << QString::fromUtf8(error.what()) << '\n';
    }
    // Both handlers end here, so an exception always gives 1.
    return 1;
}

} // namespace lunaroo::CommandLine
