// A section's title on a grown-ups' page: the large title style, 24 points above, 8 below.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Label {
    Layout.fillWidth: true
    Layout.topMargin: 24
    Layout.bottomMargin: 8
    color: Theme.onSurface
    font.pixelSize: 24
    font.weight: Font.Bold
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
