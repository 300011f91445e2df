// The outer layer of every route: notes each change of the child's chosen pointer. The choice
// is shown on the style screen only; the mouse pointer itself stays the system's.
import QtQuick
import Lunaroo

Item {
    id: applier

    readonly property string cursorId: App.cursorId
    // The pointer last noted, and how many changes were seen while this layer lived.
    property string notedCursorId: cursorId
    property int changesNoted: 0

    objectName: "cursorApplier"

    onCursorIdChanged: {
        notedCursorId = cursorId;
        ++changesNoted;
    }
}
