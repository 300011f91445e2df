// The parents page's "Family data": a copy of everything saved to a file, and a copy (a file or
// one of the automatic copies) checked, described and restored. QML draws it and asks before a
// restore (ParentsPage.qml).
#pragma once

#include "family/FamilyCopy.h"
#include "features/common/ScreenController.h"

#include <QUrl>
#include <QVariantList>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class FamilyDataController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(FamilyDataArea)
    // A copy is being written or restored: the buttons wait.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Where "Save a copy" proposes to write: ~/Documents/Lunaroo-{yyyy-MM-dd}.lunaroo.
    Q_PROPERTY(QUrl suggestedFile READ suggestedFile NOTIFY copiesChanged)
    Q_PROPERTY(QUrl documentsFolder READ documentsFolder CONSTANT)
    // Newest first: {path, title}.
    Q_PROPERTY(QVariantList automaticCopies READ automaticCopies NOTIFY copiesChanged)
    // The family's data could not be read at start-up and was set aside: the page offers the
    // newest automatic copy (its path, or empty without one).
    Q_PROPERTY(bool damaged READ damaged NOTIFY copiesChanged)
    Q_PROPERTY(QString newestCopy READ newestCopy NOTIFY copiesChanged)
    // The file set aside, and whether SQLite reads it whole after all (it is then offered too).
    Q_PROPERTY(QString setAsideFile READ setAsideFile NOTIFY copiesChanged)
    Q_PROPERTY(bool setAsideRestorable READ setAsideRestorable NOTIFY setAsideChecked)
    // Another program held the database at start-up: nothing of it was read, nothing is saved.
    Q_PROPERTY(bool dataHeld READ dataHeld NOTIFY copiesChanged)

public:
    explicit FamilyDataController(QObject* parent = nullptr) : ScreenController(parent) {}

    bool busy() const { return busy_; }
    QUrl suggestedFile() const;
    QUrl documentsFolder() const;
    QVariantList automaticCopies() const;
    bool damaged() const;
    QString newestCopy() const;
    QString setAsideFile() const;
    bool setAsideRestorable() const { return setAsideRestorable_; }
    bool dataHeld() const;

    // The reason shown for a refused copy, in the interface language.
    static QString reasonOf(CopyProblem problem);
    // "Made on {date}: Sofia and Luca, 120 stars, 9 photos." in the interface language.
    static QString describe(const CopyHeader& header, const QString& language);

    Q_INVOKABLE void save(const QUrl& file);
    // Checks the copy; a good one gives confirmRestore(path, question), a refused one a message.
    Q_INVOKABLE void check(const QString& pathOrUrl);
    Q_INVOKABLE void restore(const QString& path);
    // The parent keeps what started afresh: the banner goes, the damaged file stays aside.
    Q_INVOKABLE void keepFreshStart();
    // The copies read again: the day's automatic copy may land while the page is showing.
    Q_INVOKABLE void refreshCopies() { Q_EMIT copiesChanged(); }

Q_SIGNALS:
    void busyChanged();
    void copiesChanged();
    void setAsideChecked();
    void message(const QString& text);
    void confirmRestore(const QString& path, const QString& question);

protected:
    void onShownChanged() override
    {
        if (shown()) {
            Q_EMIT copiesChanged();
            checkSetAside();
        }
    }

private:
    QCoro::Task<> saveTask(QString file);
    QCoro::Task<> checkTask(QString path);
    QCoro::Task<> restoreTask(QString path);
    void checkSetAside();
    QCoro::Task<> checkSetAsideTask(QString path);
    void setBusy(bool busy);

    bool busy_ = false;
    bool setAsideRestorable_ = false;
};

} // namespace lunaroo
