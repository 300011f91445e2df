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
#include <QTextStream>
#include <cstring>
#include <exception>
#include <memory>
#include <qcoro/qcorotask.h>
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
        for (const char* option :
             {"--backup", "--restore", "--report", "--help", "-h", "--version", "-v"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 &&
                (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        }
    }
    return false;
}

namespace {

bool asksForReport(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--report", 8) == 0 && (argv[i][8] == '\0' || argv[i][8] == '='))
            return true;
    }
    return false;
}

// The child's report as the progress page makes it, without a window.
int writeReport(Registry& registry, const QString& child, const QString& file)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (file.isEmpty()) {
        err << "lunaroo: give the report's file with --out FILE.pdf\n";
        return 2;
    }
    QCoro::waitFor(registry.loadPersistentServices());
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
    const int pages = report::write(*data, file);
    out << "Report of " << data->childName << " written to " << file << " (" << pages
        << (pages == 1 ? " page" : " pages") << ")\n";
    return 0;
}

} // namespace

int run(int argc, char** argv)
{
    // The report draws text and pictures: a GUI application, on no display at all.
    const bool report = asksForReport(argc, argv);
    if (report)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        report ? std::make_unique<QGuiApplication>(argc, argv)
               : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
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
    Registry registry(overrides);
    try {
        if (report)
            return writeReport(registry, parser.value(reportOf), parser.value(reportFile));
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
        // A database SQLite cannot read cannot be copied: it is set aside whole instead, which
        // keeps it just as well, and the restore goes on (the way back from a damaged disk).
        if (!registry.setAsideDamagedDatabase())
            registry.keepAutomaticCopyNow();
        const CopyHeader header =
            FamilyCopy::restore(file, registry.appDatabase(), registry.sharedPreferences(),
                                Registry::machinePreferenceKeys());
        registry.forgetSetAsideDatabase();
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
