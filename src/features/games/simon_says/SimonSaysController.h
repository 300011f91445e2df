// The Simon-says screen's controller: a command in the target language, chosen by the app or
// picked by the grown-up from the grid, confirmed with "Done!", a star every fifth. The roles
// can be swapped so that the child gives the orders. Nothing goes into the word progress.
#pragma once

#include "features/games/common/GameController.h"

#include <QVariantList>

namespace lunaroo {

class Registry;

class SimonSaysController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimonSaysGame)
    // The commands as {id, emoji, text (target language, or the id), targetText, italianText}.
    Q_PROPERTY(QVariantList commands READ commands NOTIFY commandsChanged)
    // The command being played, as above; empty when there is none.
    Q_PROPERTY(QVariantMap current READ current NOTIFY currentChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY currentChanged)
    Q_PROPERTY(bool choosing READ choosing WRITE setChoosing NOTIFY modeChanged)
    Q_PROPERTY(bool swapped READ swapped WRITE setSwapped NOTIFY modeChanged)
    // Who gives the orders, and the other one (named on the swap chip).
    Q_PROPERTY(QString who READ who NOTIFY modeChanged)
    Q_PROPERTY(QString other READ other NOTIFY modeChanged)
    Q_PROPERTY(int done READ done NOTIFY doneChanged)
    Q_PROPERTY(bool canConfirm READ hasCurrent NOTIFY currentChanged)
    // "One more" needs a command other than the current one.
    Q_PROPERTY(bool canDrawAnother READ canDrawAnother NOTIFY commandsChanged)

public:
    explicit SimonSaysController(QObject* parent = nullptr);
    // Without QML: the registry and the interface language given.
    SimonSaysController(Registry& registry, QString language, QObject* parent = nullptr);

    QVariantList commands() const;
    QVariantMap current() const;
    bool hasCurrent() const { return current_ >= 0; }
    bool choosing() const { return choosing_; }
    void setChoosing(bool choosing);
    bool swapped() const { return swapped_; }
    void setSwapped(bool swapped);
    QString who() const { return swapped_ ? childName() : adultName(); }
    QString other() const { return swapped_ ? adultName() : childName(); }
    int done() const { return done_; }
    bool canDrawAnother() const { return commands_.size() > 1; }

    const QList<TprCommand>& commandList() const { return commands_; }
    QString currentId() const { return hasCurrent() ? commands_.at(current_).id : QString(); }

    // "Listen again": the current command said again.
    Q_INVOKABLE void listenAgain();
    // "Done!": the child did it.
    Q_INVOKABLE void confirm();
    // A tap on the grid: that command (only while choosing).
    Q_INVOKABLE void pick(int index);
    // "One more": another command drawn at random.
    Q_INVOKABLE void drawAnother();

Q_SIGNALS:
    void commandsChanged();
    void currentChanged();
    void modeChanged();
    void doneChanged();

protected:
    void onAttached() override;
    void startGame() override;

private:
    QVariantMap faceOf(const TprCommand& command) const;
    QCoro::Task<> next();
    QCoro::Task<> sayCurrent();
    QCoro::Task<> confirmed(Round round, int number);

    QList<TprCommand> commands_;
    qsizetype current_ = -1;
    bool choosing_ = false;
    bool swapped_ = false;
    int done_ = 0;
};

} // namespace lunaroo
