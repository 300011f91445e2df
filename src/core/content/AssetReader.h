// Reads the application's read-only assets ("assets/content/items.json", ...) below a root:
// the compiled-in resources in the app, a fixture folder in tests.
#pragma once

#include <QByteArray>
#include <QString>

namespace lunaroo {

class AssetReader {
public:
    explicit AssetReader(QString root = QStringLiteral(":/")) : root_(std::move(root)) {}

    static AssetReader resources() { return AssetReader(QStringLiteral(":/")); }

    // Throws std::runtime_error when the file is missing or unreadable.
    QByteArray read(const QString& path) const;
    // True when a file exists at the path (for optional files).
    bool exists(const QString& path) const;
    QString root() const { return root_; }

private:
    QString root_;
};

} // namespace lunaroo
