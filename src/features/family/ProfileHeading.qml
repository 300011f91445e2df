// A heading inside the profile card: 20 points, bold, ink.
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
