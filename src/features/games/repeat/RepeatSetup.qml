// Setup of the repeat-the-word game: theme and how many pictures.
import QtQuick
import Lunaroo

GameSetupPage {
    objectName: "repeatSetup"
    game: GameSetup.Repeat
    title: qsTr("Repeat with me")
    sizeLabel: qsTr("How many pictures")
    tip: qsTr("Say the word together, face to face: a moving mouth teaches more than a loudspeaker.")
}
