// Setup of the basket game: only themes that can be sorted in the target language.
import QtQuick
import Lunaroo

GameSetupPage {
    objectName: "basketSetup"
    game: GameSetup.Basket
    title: qsTr("The basket")
    sizeLabel: qsTr("How many pictures")
    tip: qsTr("Ask “why does this one go here?” and wait for the answer, however long it takes.")
}
