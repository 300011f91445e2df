#include "Preferences.h"

#include <QSettings>

namespace lunaroo {

std::shared_ptr<Preferences> Preferences::openUserStore()
{
    auto settings =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("Lunaroo"), QStringLiteral("Lunaroo"));
    return std::shared_ptr<Preferences>(new Preferences(std::move(settings)));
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

void Preferences::flush()
{
    settings_->sync();
    if (settings_->status() == QSettings::NoError)
        return;
    const QString reason = QStringLiteral("cannot write %1").arg(settings_->fileName());
    if (writeRefused_)
        writeRefused_(reason);
    throw PreferencesError(reason.toStdString());
}

} // namespace lunaroo
