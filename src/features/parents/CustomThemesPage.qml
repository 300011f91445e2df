// The grown-ups' list of the active child's home-made themes, and the floating button that
// starts a new one. CustomThemesController holds the list.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

AdultPage {
    id: page

    readonly property CustomThemes list: CustomThemes {
        shown: page.shown
    }

    objectName: "customThemesPage"
    title: qsTr("Home-made themes")
    scrollName: "customThemesScroll"
    // The floating button never covers the last card.
    bottomSpace: 96

    AdultCard {
        Label {
            objectName: "themesPrivacyNote"
            Layout.fillWidth: true
            text: qsTr("Photos and voices stay on this device, with no date or location, and disappear with the theme.")
            color: Theme.onSurface
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }
    }

    Repeater {
        model: page.list.themes

        delegate: AdultCard {
            id: card

            required property var modelData
            required property int index

            Layout.topMargin: 12
            padding: 4

            ListRow {
                objectName: "themeCard_" + card.index
                emoji: card.modelData.icon
                emojiSize: 32
                title: card.modelData.name
                subtitle: card.modelData.subtitle
                clickable: true
                onClicked: App.router.push("/parents/themes/" + card.modelData.id)
            }
        }
    }

    overlay: FilledButton {
        objectName: "createThemeButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        //: An extended floating button; the camera before it is its icon.
        text: "📸  " + qsTr("Create a theme")
        Accessible.name: qsTr("Create a theme")
        onClicked: App.router.push("/parents/themes/new")
    }
}
