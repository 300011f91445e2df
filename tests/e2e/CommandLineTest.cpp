// The app's commands as a process, in a home of their own: a mistyped command is an error, not
// the window; no output lands on the app's own files; a report to a folder that is not there
// fails in one line; a copy of an empty home leaves it empty.
#include "db/AppDatabase.h"
#include "family/FamilyNotifier.h"
#include "preferences/Preferences.h"
#include "support/Profiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run left behind. Besides real exit codes there are two negative ones: -1, also what a
// program that could not be started gives, and -2, which run() sets for a crash. A check for code
// > 0 therefore rejects a hang, a crash and a success at once.
struct Outcome {
    int code = -1; // -1: still running after the wait (the window opened)
    QByteArray out;
    QByteArray err;
};

// A throwaway home, removed with the object. The given...() methods write its files from the
// test's own process, run() starts the app on them, and the path methods tell both sides where to
// look, so they have to match what the app derives from env_.
class Home {
public:
    Home()
    {
        // Starts from the real environment so that PATH and the like survive; only what leads to
        // the user's own files, language or screen is replaced.
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("HOME"), dir_.path());
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), file(QStringLiteral(".config")));
        env_.insert(QStringLiteral("XDG_DATA_HOME"), file(QStringLiteral(".local/share")));
        // The tests compare English text and dates, so the language cannot be left to the machine.
        env_.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
        env_.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        // A window, if one opened, would open here and keep running.
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env_.remove(QStringLiteral("DISPLAY"));
    }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString database() const { return file(QStringLiteral("Documents/lunaroo.sqlite")); }
    QString preferences() const { return file(QStringLiteral(".config/Lunaroo/Lunaroo.ini")); }
    QString copies() const { return file(QStringLiteral(".local/share/Lunaroo/Lunaroo/copies")); }

    void givenChild(const QString& name) const
    {
        // The id c1 ties the child to the rows the tests put in the database under the same id.
        // Both objects are local, gone before a test starts the app on this file.
        auto prefs = std::make_shared<lunaroo::Preferences>(preferences());
        lunaroo::FamilyNotifier family(prefs);
        family.upsert(lunaroo::test::child(QStringLiteral("c1"), name));
    }
    void givenStars(int stars) const
    {
        // This creates the Documents folder, so a test that needs a home without one must not call
        // it. A second call replaces the stars of c1: the restore test goes from 7 to 9 that way.
        const QString folder = file(QStringLiteral("Documents"));
        lunaroo::AppDatabase db([folder] { return folder; });
        db.rewardRows().upsert({QStringLiteral("c1"), stars, 0});
    }

    Outcome run(const QStringList& arguments) const
    {
        // The child runs in the test's own working directory, not in the home: a relative name
        // such as a.lunaroo would not land in the home, hence the full paths from file() wherever
        // a file is expected.
        QProcess command;
        command.setProcessEnvironment(env_);
        command.start(QStringLiteral(LUNAROO_APP), arguments);
        Outcome outcome;
        if (!command.waitForFinished(20000)) {
            // Killed and then waited for, so that no process still uses the temporary home when it
            // is removed.
            command.kill();
            command.waitForFinished();
            return outcome;
        }
        // An exit code means something only after a normal exit; a crash gets -2 instead of
        // whatever number the process left.
        outcome.code = command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -2;
        outcome.out = command.readAllStandardOutput();
        outcome.err = command.readAllStandardError();
        return outcome;
    }

private:
    QTemporaryDir dir_;
    QProcessEnvironment env_;
};

// Reads the stars by plain SQL and not through AppDatabase, so that looking at the file cannot
// change it. The result is -1 when the file does not open or has no row, which no expected count
// equals.
int starsIn(const QString& file)
{
    int stars = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("s"));
        db.setDatabaseName(file);
        // Without this SQLite would create a missing file, and the check itself would leave a
        // database behind.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT stars_total FROM reward_rows")) && query.next())
                stars = query.value(0).toInt();
        }
    }
    // Qt wants every QSqlDatabase and QSqlQuery of a connection gone before it is removed, hence
    // the inner block above. Removing it frees the name for the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("s"));
    return stars;
}

// A missing file and an empty one both give an empty array, so a caller that compares contents
// must first make sure its reference is not empty.
QByteArray contentOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aWrongCommandIsAnErrorNotTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")};
        QTest::newRow("unknown short option") << QStringList{QStringLiteral("-x")};
        QTest::newRow("a lone --out")
            << QStringList{QStringLiteral("--out"), QStringLiteral("r.pdf")};
        QTest::newRow("a stray word") << QStringList{QStringLiteral("family.lunaroo")};
        QTest::newRow("--backup without its file") << QStringList{QStringLiteral("--backup")};
        QTest::newRow("two commands")
            << QStringList{QStringLiteral("--backup"), QStringLiteral("a.lunaroo"),
                           QStringLiteral("--restore"), QStringLiteral("a.lunaroo")};
    }
    void aWrongCommandIsAnErrorNotTheWindow()
    {
        QFETCH(QStringList, arguments);
        Home home;
        const Outcome outcome = home.run(arguments);
        QVERIFY2(outcome.code > 0, "the window opened, or the command succeeded");
        QVERIFY2(!outcome.err.trimmed().isEmpty(), outcome.out.constData());
        // A new home has no database, so one found here would mean the app had begun its normal
        // work before refusing the arguments.
        QVERIFY(!QFile::exists(home.database()));
    }

    void theFullHelpIsPrinted()
    {
        Home home;
        const Outcome outcome = home.run({QStringLiteral("--help-all")});
        QCOMPARE(outcome.code, 0);
        // Only standard output is searched: help printed as an error would fail here.
        QVERIFY2(outcome.out.contains("--backup") && outcome.out.contains("--report"),
                 outcome.out.constData());
    }

    // Every path below is the app's own file, some through a link: each is refused in one line
    // and left as it was.
    void noOutputLandsOnTheAppsOwnFiles()
    {
        Home home;
        home.givenChild(QStringLiteral("Bea"));
        home.givenStars(21);
        // A backup to an ordinary path succeeds first, so the refusals below come from the targets
        // and not from the seeded data.
        QCOMPARE(
            home.run({QStringLiteral("--backup"), home.file(QStringLiteral("a.lunaroo"))}).code,
            0); // the daily copies' folder exists from here on
        QDir().mkpath(home.copies());
        // The name looks like a fair place for a report, but it leads to the database: a check of
        // the name alone would let it through.
        const QString link = home.file(QStringLiteral("innocent.pdf"));
        QVERIFY(QFile::link(home.database(), link));
        // Taken after the first backup, so anything a normal run writes to the preferences is
        // already part of the reference.
        const QByteArray prefs = contentOf(home.preferences());
        QVERIFY(!prefs.isEmpty());

        const QString copyInCopies = QDir(home.copies()).filePath(QStringLiteral("mine.lunaroo"));
        // The -journal name is the one SQLite gives its rollback journal beside the database. No
        // such file exists at this point, so it can be refused only by its path, not because
        // something is there.
        const QList<QStringList> commands{
            {QStringLiteral("--report"), QStringLiteral("Bea"), QStringLiteral("--out"),
             home.database()},
            {QStringLiteral("--report"), QStringLiteral("Bea"), QStringLiteral("--out"), link},
            {QStringLiteral("--backup"), home.database()},
            {QStringLiteral("--backup"), home.database() + QStringLiteral("-journal")},
            {QStringLiteral("--backup"), home.preferences()},
            {QStringLiteral("--backup"), copyInCopies},
        };
        for (const QStringList& command : commands) {
            const Outcome outcome = home.run(command);
            QVERIFY2(outcome.code == 1, qPrintable(command.join(u' ')));
            // Exactly one newline: silence fails as well as a message followed by library
            // warnings.
            QCOMPARE(outcome.err.count('\n'), 1);
            QCOMPARE(starsIn(home.database()), 21);
            QCOMPARE(contentOf(home.preferences()), prefs);
        }
        QVERIFY(!QFile::exists(home.database() + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(copyInCopies));
        // Writing a new file and renaming it over the link would leave the database whole but turn
        // the link into a plain file; this catches that.
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void aReportThatCannotBeWrittenSaysSoInOneLine()
    {
        Home home;
        home.givenChild(QStringLiteral("Bea"));
        const Outcome outcome =
            home.run({QStringLiteral("--report"), QStringLiteral("Bea"), QStringLiteral("--out"),
                      home.file(QStringLiteral("no/such/folder/bea.pdf"))});
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.err.count('\n'), 1);
        QVERIFY2(outcome.err.startsWith("lunaroo: the report could not be written"),
                 outcome.err.constData());
        // Qt's painter prints warnings of its own when it cannot open its device; none may reach
        // the user.
        QVERIFY2(!outcome.err.contains("QPainter"), outcome.err.constData());
    }

    // The report names a child: the owner's alone. Its text is searchable ("Sofia", not a
    // ligature's glyph), its dates written one way, its words picture with a legend.
    void theReportIsTheOwnersAloneAndSearchable()
    {
        Home home;
        home.givenChild(QStringLiteral("Sofia"));
        home.givenStars(3);
        {
            // The day is above 12 on purpose: 16 December 2026 cannot be read with day and month
            // swapped, and its short American form, 12/16/26, is the one looked for and refused
            // below.
            const QString folder = home.file(QStringLiteral("Documents"));
            lunaroo::AppDatabase db([folder] { return folder; });
            db.missionDoneRows().upsert({QStringLiteral("c1"), QStringLiteral("a-1-m1"),
                                         QStringLiteral("a-1"), std::nullopt,
                                         QDateTime(QDate(2026, 12, 16), QTime(10, 0))});
        }
        const QString pdf = home.file(QStringLiteral("sofia.pdf"));
        const Outcome outcome = home.run(
            {QStringLiteral("--report"), QStringLiteral("Sofia"), QStringLiteral("--out"), pdf});
        QCOMPARE(outcome.code, 0);
        // Mode 0600. Qt reports the owner's bits twice, as Owner and as User (whoever runs the
        // test), hence four flags; one bit for group or others makes the comparison fail.
        QCOMPARE(QFile::permissions(pdf), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadUser | QFileDevice::WriteUser);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QStringLiteral("Sofia")), qPrintable(words));
        // U+FB01 is the single character for the letters f and i. With it in the text, a search
        // for "Sofia" would miss the name.
        QVERIFY2(!words.contains(QChar(0xFB01)), qPrintable(words));
        QVERIFY2(words.contains(QStringLiteral("16 December 2026")), qPrintable(words));
        QVERIFY2(!words.contains(QStringLiteral("12/16/26")), qPrintable(words));
        QVERIFY2(words.contains(QStringLiteral("Consolidated")), qPrintable(words));
    }

    // The oldest of seven automatic copies restored from the command line: read before what it
    // replaces is kept, and never trimmed.
    void restoringTheOldestAutomaticCopyKeepsIt()
    {
        Home home;
        home.givenChild(QStringLiteral("Bea"));
        home.givenStars(7);
        const QString made = home.file(QStringLiteral("made.lunaroo"));
        QCOMPARE(home.run({QStringLiteral("--backup"), made}).code, 0);
        QDir().mkpath(home.copies());
        QStringList daily;
        // The number is padded to two digits, giving 2026-12-01 to 2026-12-07, so the names sort
        // by age. The files are made within moments of each other with the same content: only the
        // name tells which is the oldest.
        for (int day = 1; day <= 7; ++day) {
            daily.append(QDir(home.copies())
                             .filePath(QStringLiteral("auto-2026-12-%1_09-00-00.lunaroo")
                                           .arg(day, 2, 10, QLatin1Char('0'))));
            QVERIFY(QFile::copy(made, daily.last()));
        }
        // Differs from the 7 in the copies, so the 7 read after the restore can only come from the
        // copy.
        home.givenStars(9);

        const Outcome outcome = home.run({QStringLiteral("--restore"), daily.first()});
        QVERIFY2(outcome.code == 0, outcome.err.constData());
        QCOMPARE(starsIn(home.database()), 7);
        // The copy kept before the restore makes eight files in the folder. Trimming back to seven
        // by age would delete the first, the very one being restored.
        for (const QString& copy : daily)
            QVERIFY2(QFile::exists(copy), qPrintable(copy));
        QCOMPARE(QDir(home.copies()).entryList({QStringLiteral("before-restore-*")}).size(), 1);
    }

    // A copy of a home where Lunaroo never ran holds its family and creates nothing.
    void aCopyOfAnEmptyHomeLeavesItEmpty()
    {
        Home home;
        home.givenChild(QStringLiteral("Bea"));
        const QString copy = home.file(QStringLiteral("bea.lunaroo"));
        const Outcome outcome = home.run({QStringLiteral("--backup"), copy});
        QCOMPARE(outcome.code, 0);
        QVERIFY2(outcome.out.contains("Bea (1 child), 0 stars, 0 photos, 0 recorded voices"),
                 outcome.out.constData());
        QVERIFY(QFile::exists(copy));
        // The folder itself is checked, not just the database: reading a home without one must not
        // create even the directory.
        QVERIFY(!QFile::exists(home.file(QStringLiteral("Documents"))));
    }
};

// No GUI application is needed here, as a window could only open in the child process.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
