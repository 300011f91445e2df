#include "TestSupport.h"

#include "preferences/Preferences.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <stdexcept>

namespace lunaroo::test {

std::shared_ptr<Preferences> temporaryPreferences(const TempFolder& folder)
{
    return std::make_shared<Preferences>(folder.file(QStringLiteral("prefs.ini")));
}

QString fixture(const QString& relative)
{
    return QDir(QStringLiteral(LUNAROO_FIXTURES_DIR)).filePath(relative);
}

QString sourcePath(const QString& relative)
{
    return QDir(QStringLiteral(LUNAROO_SOURCE_DIR)).filePath(relative);
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        if (!QFile::copy(source, target))
            throw std::runtime_error("cannot copy " + source.toStdString());
    }
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes);
}

namespace {
QMutex logMutex;
QStringList* captured = nullptr;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&logMutex);
        if (captured)
            captured->append(message);
    }
    if (previous)
        previous(type, context, message);
}
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&logMutex);
    captured = new QStringList;
    previous = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
    QMutexLocker lock(&logMutex);
    delete captured;
    captured = nullptr;
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&logMutex);
    return captured ? *captured : QStringList{};
}

int LogCapture::count(const QString& containing) const
{
    int n = 0;
    for (const auto& line : lines()) {
        if (line.contains(containing))
            ++n;
    }
    return n;
}

} // namespace lunaroo::test
