#include "AppFlow.h"

#include <QMutex>
#include <QRegularExpression>
#include <QTest>

namespace lunaroo::e2e {

namespace {

QMutex errorsLock;
QStringList errors;
QtMessageHandler previous = nullptr;

bool isQmlError(const QString& message)
{
    static const QRegularExpression pattern(
        QStringLiteral("(TypeError|ReferenceError|SyntaxError|RangeError|Binding loop detected|"
                       "Unable to assign|Cannot assign|is not a function|Cannot read property)"));
    return pattern.match(message).hasMatch();
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && isQmlError(message)) {
        QMutexLocker lock(&errorsLock);
        errors.append(message);
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

QStringList takeQmlErrors()
{
    QMutexLocker lock(&errorsLock);
    return std::exchange(errors, {});
}

void AppFlow::init()
{
    // In front of Qt Test's own handler, which is installed when the tests start.
    takeQmlErrors();
    previous = qInstallMessageHandler(collect);
    harness = std::make_unique<Harness>(engines_);
}

void AppFlow::cleanup()
{
    const QString test = QString::fromLatin1(metaObject()->className()) + u'-' +
                         QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentTestFailed() && harness)
        qWarning() << "screenshot:" << harness->screenshot(test);
    harness.reset();
    qInstallMessageHandler(previous);
    const QStringList qml = takeQmlErrors();
    if (!qml.isEmpty())
        QFAIL(qPrintable(QStringLiteral("QML reported errors:\n") + qml.join(u'\n')));
}

} // namespace lunaroo::e2e
