// My style: a preview of the child's look over six sections of cosmetic tiles. A tile opens
// when the child has its stars; choosing one changes the look of every screen at once.
pragma ComponentBehavior: Bound

import QtQuick
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})
    readonly property MyStyle style: MyStyle {}
    // A whole number of 72-point tiles 10 apart, so the rows sit centred on the page.
    readonly property real contentWidth: Math.max(72, Math.floor((Math.min(1000, width - 32) + 10) / 82) * 82 - 10)

    objectName: "myStylePage"
    title: qsTr("My style")
    showBack: true

    Flickable {
        id: scroller

        objectName: "styleList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column

            x: (scroller.width - width) / 2
            y: 8
            width: page.contentWidth
            spacing: 20

            StylePreview {
                objectName: "stylePreview"
                width: column.width
                avatar: page.style.avatar
                cardColor: page.style.cardBackColor
                cardSymbol: page.style.cardBackSymbol
                cardPattern: page.style.cardBackPattern
                background: page.style.background
            }

            Repeater {
                model: page.style.sections

                delegate: StyleSection {
                    required property var modelData
                    required property int index

                    objectName: "styleSection_" + modelData.kind
                    width: column.width
                    section: modelData
                    selectedId: page.style.selectedIds[index] ?? ""
                    titleColor: Backgrounds.titleColor(App.backgroundId)
                    onChosen: id => page.style.choose(modelData.kind, id)
                }
            }
        }
    }
}
