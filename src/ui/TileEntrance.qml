// Makes a menu tile appear after the ones before it: a 420 ms ease-out-back from 85% and
// transparent to full size, delayed 60 ms per index up to the ninth tile.
import QtQuick

Item {
    id: entrance

    default property alias tile: holder.data
    property int index: 0
    property bool plays: true
    // Optional map kept by the screen: a rebuilt tile whose key is in it does not enter again.
    property var playedKeys: null
    readonly property string key: "entrance_" + index
    readonly property int delay: Math.min(index, 8) * 60
    property real progress: plays ? 0 : 1

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
    opacity: Math.min(1, Math.max(0, progress))
    scale: 0.85 + 0.15 * progress

    Item {
        id: holder

        anchors.fill: parent
    }

    SequentialAnimation {
        id: enter

        PauseAnimation {
            duration: entrance.delay
        }

        NumberAnimation {
            target: entrance
            property: "progress"
            from: 0
            to: 1
            duration: 420
            easing.type: Easing.OutBack
        }
    }

    Component.onCompleted: {
        for (let i = 0; i < holder.children.length; ++i)
            holder.children[i].anchors.fill = holder;
        if (!plays || (playedKeys && playedKeys[key])) {
            progress = 1;
            return;
        }
        if (playedKeys)
            playedKeys[key] = true;
        enter.start();
    }
    onPlaysChanged: if (!plays) {
        enter.stop();
        progress = 1;
    }
}
