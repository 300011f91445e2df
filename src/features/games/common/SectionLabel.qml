// The heading of a group of choices on a setup screen.
import QtQuick
import Lunaroo

Text {
    color: Theme.ink
    font.pixelSize: 20
    font.bold: true
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
