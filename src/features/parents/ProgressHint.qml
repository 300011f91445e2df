// What the progress page shows under a heading while the child has no words there yet.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Label {
    Layout.fillWidth: true
    Layout.leftMargin: 8
    color: Theme.onSurfaceVariant
    font.pixelSize: Theme.bodySize
    wrapMode: Text.Wrap
}
