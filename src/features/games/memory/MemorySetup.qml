// Setup of the pairs game: theme, how many cards, together or taking turns.
import QtQuick
import Lunaroo

GameSetupPage {
    id: page

    objectName: "memorySetup"
    game: GameSetup.Memory
    title: qsTr("Find the pairs")
    sizeLabel: qsTr("How many cards")
    tip: qsTr("When a card turns over, wait a moment, then ask “what is it?”. If no answer comes, say it yourself and have it repeated back.")
    optionsLabel: qsTr("How shall we play")
    options: [
        {
            "value": "together",
            "label": qsTr("Together")
        },
        {
            "value": "turns",
            "label": qsTr("Taking turns")
        }
    ]
    optionValue: setup.playMode
    onOptionChosen: value => setup.choosePlayMode(value)
}
