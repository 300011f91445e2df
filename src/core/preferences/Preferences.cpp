#include "Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace lunaroo {

std::shared_ptr<Preferences> Preferences::openUserStore()
{
    auto settings =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("Lunaroo"), QStringLiteral("Lunaroo"));
    auto store = std::shared_ptr<Preferences>(new Preferences(std::move(settings)));
    store->privateFolder_ = true;
    return store;
}

Preferences::Preferences(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{}

Preferences::Preferences(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

Preferences::~Preferences() = default;

QString Preferences::fileName() const
{
    return settings_->fileName();
}

std::optional<QString> Preferences::getString(const QString& key) const
{
    const QVariant value = settings_->value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // An INI value with commas written by another tool reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

std::optional<qint64> Preferences::getInt(const QString& key) const
{
    const QVariant value = settings_->value(key);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

void Preferences::setString(const QString& key, const QString& value)
{
    settings_->setValue(key, value);
    flush();
}

void Preferences::setInt(const QString& key, qint64 value)
{
    settings_->setValue(key, value);
    flush();
}

void Preferences::remove(const QString& key)
{
    settings_->remove(key);
    flush();
}

void Preferences::keepPrivate()
{
    // The family's names live here: readable by the owner only, as the database is.
    const QString file = settings_->fileName();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (privateFolder_ && !folderMadePrivate_) {
        QFile::setPermissions(QFileInfo(file).absolutePath(), QFileDevice::ReadOwner |
                                                                  QFileDevice::WriteOwner |
                                                                  QFileDevice::ExeOwner);
        folderMadePrivate_ = true;
    }
}

QList<QPair<QString, QString>> Preferences::entries() const
{
    // QSettings also reads ~/.config/Lunaroo.ini and the system's folders behind the user's file.
    const bool fallbacks = settings_->fallbacksEnabled();
    settings_->setFallbacksEnabled(false);
    QList<QPair<QString, QString>> all;
    for (const QString& key : settings_->allKeys()) {
        if (auto text = getString(key))
            all.append({key, *text});
    }
    settings_->setFallbacksEnabled(fallbacks);
    return all;
}

void Preferences::replaceAll(const QList<QPair<QString, QString>>& entries, const QStringList& keep)
{
    const QList<QPair<QString, QString>> before = this->entries();
    const auto write = [this, &keep](const QList<QPair<QString, QString>>& values) {
        const bool fallbacks = settings_->fallbacksEnabled();
        settings_->setFallbacksEnabled(false);
        for (const QString& key : settings_->allKeys()) {
            if (!keep.contains(key))
                settings_->remove(key);
        }
        settings_->setFallbacksEnabled(fallbacks);
        for (const auto& [key, text] : values) {
            if (!keep.contains(key))
                settings_->setValue(key, text);
        }
    };
    write(entries);
    try {
        flush();
    } catch (const PreferencesError&) {
        write(before); // what the app reads stays what the file still holds
        throw;
    }
}

void Preferences::ensureWritable()
{
    // QSettings writes a new file beside the old one and renames it over: a folder that takes no
    // new file refuses every write. A probe file costs no sync, unlike a probe write.
    const QFileInfo file(settings_->fileName());
    const QString folder = file.absolutePath();
    QDir().mkpath(folder);
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
    if (!probe.open() || (file.exists() && !file.isWritable()))
        throw PreferencesError(
            QStringLiteral("cannot write %1").arg(settings_->fileName()).toStdString());
}

void Preferences::flush()
{
    settings_->sync();
    if (settings_->status() == QSettings::NoError) {
        keepPrivate();
        return;
    }
    const QString reason = QStringLiteral("cannot write %1").arg(settings_->fileName());
    if (writeRefused_)
        writeRefused_(reason);
    throw PreferencesError(reason.toStdString());
}

} // namespace lunaroo
