// The heading of a group of choices on a setup screen.
import QtQuick

Text {
    color: "#3B3A36"
    font.pixelSize: 20
    font.bold: true
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
