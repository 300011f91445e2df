// A map from language code to text that keeps file order and falls back from "en-GB" to "en".
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace lunaroo {

class LocalizedText {
public:
    using Entry = QPair<QString, QString>;

    LocalizedText() = default;
    explicit LocalizedText(QList<Entry> entries) : entries_(std::move(entries)) {}

    // Tries the full code, then the part before the first "-".
    std::optional<QString> lookup(const QString& code) const;
    // Exact key only, no fallback.
    std::optional<QString> exact(const QString& code) const;

    const QList<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.isEmpty(); }
    void set(const QString& code, const QString& text);

    bool operator==(const LocalizedText&) const = default;

    static QString baseLanguage(const QString& code);

private:
    QList<Entry> entries_;
};

} // namespace lunaroo
