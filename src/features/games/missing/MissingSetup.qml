// Setup of the what's-missing game: theme and how many objects.
import QtQuick
import Lunaroo

GameSetupPage {
    objectName: "missingSetup"
    game: GameSetup.Missing
    title: qsTr("What's missing?")
    sizeLabel: qsTr("How many objects")
    tip: qsTr("Before covering them, look together and name each one. Then ask “what is missing now?”.")
}
