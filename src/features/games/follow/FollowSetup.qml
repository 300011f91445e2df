// Setup of the follow-me game: theme, how many buttons, and who chooses the sequence.
import QtQuick
import Lunaroo

GameSetupPage {
    id: page

    objectName: "followSetup"
    game: GameSetup.Follow
    title: qsTr("Follow me")
    sizeLabel: qsTr("How many buttons")
    tip: qsTr("Sing the sequence while it is played back: your voice helps hold it in mind.")
    optionsLabel: qsTr("Who makes the sequence")
    options: [
        {
            "value": "child",
            "label": qsTr("The game chooses")
        },
        {
            "value": "adult",
            //: %1 is the first grown-up playing, or "Grown-up"
            "label": qsTr("%1 chooses").arg(setup.adultName !== "" ? setup.adultName : qsTr("Grown-up"))
        }
    ]
    optionValue: setup.followMode
    onOptionChosen: value => setup.chooseFollowMode(value)
}
