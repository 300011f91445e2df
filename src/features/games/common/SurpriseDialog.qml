// The sticker surprise: the happy mascot, the heading, the sticker's picture and word, and
// "Look!", which closes it. Modal: nothing else can be tapped while it is open.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Popup {
    id: dialog

    property SurprisePresenter presenter

    objectName: "surpriseDialog"
    // The keys go to the dialog while it is open (Enter on its button).
    focus: true
    // The page fills the window: centred on it.
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: presenter !== null && presenter.open
    padding: 28

    background: Rectangle {
        radius: 24
        color: Theme.cream
    }

    contentItem: ColumnLayout {
        spacing: 12

        Mascot {
            Layout.alignment: Qt.AlignHCenter
            mood: MascotMood.Happy
            size: 64
        }

        Text {
            objectName: "surpriseHeading"
            Layout.alignment: Qt.AlignHCenter
            text: dialog.presenter && dialog.presenter.sticker ? qsTr("A new sticker!") : qsTr("A new medal!")
            color: Theme.ink
            font.pixelSize: 22
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        EmojiArt {
            objectName: "surpriseArt"
            Layout.alignment: Qt.AlignHCenter
            emoji: dialog.presenter ? dialog.presenter.emoji : ""
            size: 72
        }

        Text {
            objectName: "surpriseWord"
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.presenter !== null && dialog.presenter.sticker
            text: dialog.presenter ? dialog.presenter.word : ""
            color: Theme.ink
            font.pixelSize: 20
        }

        PinkButton {
            objectName: "surpriseLookButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            text: qsTr("Look!")
            onClicked: dialog.presenter.close()
        }
    }
}
