// The key-value preferences store: an INI file in the user's configuration folder.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QSettings;

namespace lunaroo {

class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Preferences {
public:
    // The user-scope store of the application.
    static std::shared_ptr<Preferences> openUserStore();
    // A store in the given INI file (tests, tools).
    explicit Preferences(const QString& iniFile);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::optional<QString> getString(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    // Each write is flushed to disk; throws PreferencesError when the store refuses it.
    void setString(const QString& key, const QString& value);
    void setInt(const QString& key, qint64 value);
    void remove(const QString& key);

    QString fileName() const;

    // Every key of the store's own file with its text, for a copy of the family: not the keys
    // read from the system-wide files behind it.
    QList<QPair<QString, QString>> entries() const;
    // Replaces every key but those in `keep` with `entries`, flushed once; throws
    // PreferencesError when the store refuses, with the keys read as before.
    void replaceAll(const QList<QPair<QString, QString>>& entries, const QStringList& keep = {});
    // Throws PreferencesError when the store cannot write now (a folder that takes no new file,
    // a read-only file); the keys stay as they are.
    void ensureWritable();

    // Told of every write the store refused, before it is thrown.
    void setWriteRefusedHook(std::function<void(const QString& reason)> hook)
    {
        writeRefused_ = std::move(hook);
    }

private:
    explicit Preferences(std::unique_ptr<QSettings> settings);
    void flush();
    void keepPrivate();

    std::unique_ptr<QSettings> settings_;
    std::function<void(const QString& reason)> writeRefused_;
    // The user store's own folder is the app's: only its owner may enter it.
    bool privateFolder_ = false;
    bool folderMadePrivate_ = false;
};

} // namespace lunaroo
