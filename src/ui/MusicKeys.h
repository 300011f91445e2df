// Wraps a music screen's content and turns the computer keyboard into a music keyboard: the
// keys that play notes (by physical position), the arrows and, when the screen has one, the
// space bar's action. A key plays once per press; holding it never repeats. Other keys go on
// to the rest of the app.
#pragma once

#include "KeyFocusItem.h"

#include "input/PhysicalKey.h"

#include <QSet>

namespace lunaroo {

class MusicKeys : public lunaroo::KeyFocusItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSpaceAction READ hasSpaceAction WRITE setHasSpaceAction NOTIFY
                   hasSpaceActionChanged)

public:
    explicit MusicKeys(QQuickItem* parent = nullptr);

    bool hasSpaceAction() const { return hasSpaceAction_; }
    void setHasSpaceAction(bool has);

    bool handle(QKeyEvent* event) override;

Q_SIGNALS:
    // A key of the music keyboard went down: its PhysicalKey.
    void notePressed(int key);
    // −1 for the left arrow, +1 for the right one.
    void arrowPressed(int direction);
    void spaceTriggered();
    void hasSpaceActionChanged();

protected:
    void keysLetGo() override { held_.clear(); }

private:
    bool hasSpaceAction_ = false;
    QSet<PhysicalKey> held_;
};

} // namespace lunaroo
