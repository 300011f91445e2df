// Setup of the find-the-word game: theme and how many pictures.
import QtQuick
import Lunaroo

GameSetupPage {
    objectName: "whereIsSetup"
    game: GameSetup.WhereIs
    title: qsTr("Where is it?")
    sizeLabel: qsTr("How many pictures")
    tip: qsTr("Once it is found, ask “what is it like? what colour is it?”. Those are the questions that widen vocabulary.")
}
