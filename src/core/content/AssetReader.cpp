/*
 * Resolves a path against the root and reads the whole file, or throws with the path and the
 * reason.
 */
#include "AssetReader.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace lunaroo {

QByteArray AssetReader::read(const QString& path) const
{
    // Root ":/" and "assets/a.json" open ":/assets/a.json".
    QFile file(QDir(root_).filePath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("cannot read %1 (%2)").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

bool AssetReader::exists(const QString& path) const
{
    return QFile::exists(QDir(root_).filePath(path));
}

} // namespace lunaroo
