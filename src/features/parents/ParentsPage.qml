// The grown-ups' control panel behind the gate: the family's profiles, the links to progress,
// missions and home-made themes, every setting (stored at once), privacy and credits.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Lunaroo

AdultPage {
    id: page

    objectName: "parentsPage"
    title: qsTr("Parents area")
    scrollName: "parentsScroll"

    readonly property ParentsArea area: ParentsArea {
        shown: page.shown
    }
    readonly property FamilyDataArea familyData: FamilyDataArea {
        shown: page.shown
        onMessage: text => App.showMessage(text)
        onConfirmRestore: (path, question) => confirmRestore.ask(qsTr("Restore this copy?"), question, path)
    }

    // The data could not be read at start-up: it was set aside, never deleted.
    AdultCard {
        objectName: "damagedDataBanner"
        visible: page.familyData.damaged

        Label {
            Layout.fillWidth: true
            text: qsTr("The family's data could not be read: it was set aside, and Lunaroo started afresh.")
            wrapMode: Text.Wrap
            color: Theme.error
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
        }

        FilledButton {
            objectName: "restoreSetAsideButton"
            visible: page.familyData.setAsideRestorable
            enabled: !page.familyData.busy
            text: qsTr("Restore the file set aside")
            onClicked: page.familyData.check(page.familyData.setAsideFile)
        }

        FilledButton {
            objectName: "restoreNewestButton"
            visible: page.familyData.newestCopy !== ""
            enabled: !page.familyData.busy
            text: qsTr("Restore the newest automatic copy")
            onClicked: page.familyData.check(page.familyData.newestCopy)
        }

        OutlinedButton {
            objectName: "keepFreshStartButton"
            enabled: !page.familyData.busy
            text: qsTr("Keep the fresh start")
            onClicked: page.familyData.keepFreshStart()
        }
    }

    // Another program held the database at start-up: it was left alone, not started afresh.
    AdultCard {
        objectName: "dataHeldBanner"
        visible: page.familyData.dataHeld

        Label {
            Layout.fillWidth: true
            text: qsTr("The family's data is in use by another program: Lunaroo opened none of it and saves nothing. Close that program and start Lunaroo again.")
            wrapMode: Text.Wrap
            color: Theme.error
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
        }
    }

    SectionHeading {
        text: qsTr("Profiles")
    }

    Repeater {
        model: page.area.profiles

        delegate: ListRow {
            id: profileRow

            required property var modelData
            required property int index

            objectName: "profileRow_" + index
            emoji: modelData.avatar
            emojiSize: 32
            title: modelData.name
            subtitle: modelData.subtitle

            IconButton {
                objectName: "editProfile_" + profileRow.index
                glyph: "✏️"
                tip: qsTr("Edit")
                //: A screen reader's name of a profile's edit button; %1 is the name.
                Accessible.name: qsTr("Edit %1").arg(profileRow.modelData.name)
                onClicked: App.router.push(profileRow.modelData.child ? "/parents/profile/child" : "/parents/profile/adult", profileRow.modelData.profile)
            }

            IconButton {
                objectName: "deleteProfile_" + profileRow.index
                glyph: "🗑️"
                tip: qsTr("Delete")
                //: A screen reader's name of a profile's delete button; %1 is the name.
                Accessible.name: qsTr("Delete %1").arg(profileRow.modelData.name)
                onClicked: confirmRemoval.ask(qsTr("Delete %1?").arg(profileRow.modelData.name), page.area.removalQuestion(profileRow.modelData.id), profileRow.modelData.id)
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 12

        OutlinedButton {
            objectName: "addChildButton"
            text: "+ " + qsTr("Add a child")
            onClicked: App.router.push("/parents/profile/child")
        }

        OutlinedButton {
            objectName: "addAdultButton"
            text: "+ " + qsTr("Add a grown-up")
            onClicked: App.router.push("/parents/profile/adult")
        }
    }

    SectionHeading {
        text: qsTr("Progress and missions")
    }

    ListRow {
        objectName: "progressLink"
        emoji: "📈"
        title: qsTr("Progress")
        clickable: true
        onClicked: App.router.push("/parents/progress")
    }

    ListRow {
        objectName: "missionsLink"
        emoji: "🤝"
        title: qsTr("Missions together")
        subtitle: qsTr("Counts double")
        clickable: true
        onClicked: App.router.push("/parents/missions")
    }

    ListRow {
        objectName: "themesLink"
        emoji: "🖼️"
        title: qsTr("Home-made themes")
        subtitle: qsTr("Photos and voices stay on this device, with no date or location, and disappear with the theme.")
        clickable: true
        onClicked: App.router.push("/parents/themes")
    }

    SectionHeading {
        text: qsTr("Languages and age band")
    }

    ListRow {
        id: languageRow

        title: qsTr("Language to learn")
        subtitle: page.area.languageName

        AdultComboBox {
            id: languageBox

            objectName: "languageBox"
            Layout.preferredWidth: Math.min(300, page.width * 0.4)
            choicePrefix: "language_"
            model: page.area.languages
            textRole: "label"
            valueRole: "code"
            currentIndex: page.area.languageIndex
            Accessible.name: qsTr("Language to learn")
            onActivated: index => page.area.setTargetLanguage(languageBox.valueAt(index))
        }
    }

    RowLayout {
        objectName: "voiceRow"
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.minimumHeight: 56
        spacing: 12
        visible: page.area.voiceState !== "pending"

        EmojiArt {
            emoji: page.area.voiceState === "ready" ? "✅" : "⚠️"
            size: 24
        }

        Label {
            objectName: "voiceStatus"
            Layout.fillWidth: true
            text: page.area.voiceText
            color: page.area.voiceState === "ready" ? Theme.onSurface : Theme.error
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        OutlinedButton {
            objectName: "tryVoiceButton"
            text: "🔊 " + qsTr("Try the voice")
            Accessible.name: qsTr("Try the voice")
            onClicked: page.area.tryVoice()
        }
    }

    // Where more than one voice can say the language, the parents choose.
    ListRow {
        objectName: "systemVoiceRow"
        title: qsTr("System voice")
        visible: page.area.voiceState !== "pending" && page.area.voiceChoices.length > 2

        AdultComboBox {
            id: voiceBox

            objectName: "systemVoiceBox"
            Layout.preferredWidth: Math.min(360, page.width * 0.45)
            choicePrefix: "systemVoice_"
            model: page.area.voiceChoices
            textRole: "label"
            valueRole: "name"
            currentIndex: page.area.voiceChoiceIndex
            Accessible.name: qsTr("System voice")
            onActivated: index => page.area.chooseVoice(voiceBox.valueAt(index))
        }
    }

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.topMargin: 12
        text: qsTr("Words")
        color: Theme.onSurface
        font.pixelSize: Theme.bodyLargeSize
        font.weight: Font.DemiBold
    }

    ProfileSegments {
        objectName: "wordsModeSelector"
        Layout.fillWidth: true
        Layout.topMargin: 8
        prefix: "wordsMode_"
        current: page.area.wordsMode
        options: [
            {
                key: "native",
                label: qsTr("Italian")
            },
            {
                key: "target",
                label: qsTr("Language to learn")
            },
            {
                key: "both",
                label: qsTr("Both")
            }
        ]
        onChosen: key => page.area.setWordsMode(key)
    }

    SectionHeading {
        text: qsTr("Audio and accessibility")
    }

    ListRow {
        title: qsTr("Voice")

        AdultSlider {
            objectName: "voiceVolumeSlider"
            Layout.preferredWidth: Math.min(360, page.width * 0.45)
            value: page.area.voiceVolume
            Accessible.name: qsTr("Voice")
            onMoved: page.area.setVoiceVolume(value)
        }
    }

    ListRow {
        title: qsTr("Effects")

        AdultSlider {
            objectName: "effectsVolumeSlider"
            Layout.preferredWidth: Math.min(360, page.width * 0.45)
            value: page.area.effectsVolume
            Accessible.name: qsTr("Effects")
            onMoved: page.area.setEffectsVolume(value)
        }
    }

    ListRow {
        title: qsTr("Reduce motion")

        AdultSwitch {
            objectName: "reduceMotionSwitch"
            checked: page.area.reduceMotion
            Accessible.name: qsTr("Reduce motion")
            onToggled: page.area.setReduceMotion(checked)
        }
    }

    ListRow {
        title: qsTr("Sing-along words")
        subtitle: qsTr("The songs show their words under the notes, to sing with your child.")

        AdultSwitch {
            objectName: "showLyricsSwitch"
            checked: page.area.showLyrics
            Accessible.name: qsTr("Sing-along words")
            onToggled: page.area.setShowLyrics(checked)
        }
    }

    SectionHeading {
        text: qsTr("Play time")
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: page.area.playTimeChoices

            delegate: ChoiceChip {
                id: chip

                required property int modelData

                objectName: "playTime_" + modelData
                text: modelData > 0 ? qsTr("%1 minutes").arg(modelData) : qsTr("No limit")
                selected: page.area.sessionMinutes === modelData
                onClicked: page.area.setSessionMinutes(chip.modelData)
            }
        }
    }

    SectionHeading {
        text: qsTr("Family data")
    }

    ListRow {
        objectName: "saveCopyRow"
        emoji: "💾"
        title: qsTr("Save a copy")
        subtitle: qsTr("Everything in one file: children, progress, rewards, home-made themes and settings.")
        // Stays a Tab stop while a copy is under way (it may hold the focus).
        clickable: true
        onClicked: if (!page.familyData.busy) {
            saveDialog.open();
            FileDialogs.growFallback(page);
        }
    }

    ListRow {
        objectName: "restoreCopyRow"
        emoji: "🗂️"
        title: qsTr("Restore a copy")
        subtitle: qsTr("From a saved file or one of the automatic copies of the last days.")
        clickable: true
        onClicked: {
            if (page.familyData.busy)
                return;
            page.familyData.refreshCopies();
            restoreChooser.open();
        }
    }

    SectionHeading {
        text: "Privacy"
    }

    Label {
        objectName: "privacyText"
        Layout.fillWidth: true
        Layout.leftMargin: 8
        text: qsTr("All data stays on this device. No account, no ads, no tracking.")
        color: Theme.onSurface
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }

    SectionHeading {
        text: qsTr("Credits")
    }

    ListRow {
        emoji: "🎨"
        title: qsTr("Artwork")
        subtitle: qsTr("The pictures are Microsoft Fluent Emoji, MIT licensed.")
    }

    ListRow {
        objectName: "licencesLink"
        emoji: "📄"
        title: qsTr("All licences")
        clickable: true
        onClicked: App.router.push("/parents/licences")
    }

    ConfirmDialog {
        id: confirmRemoval

        objectName: "confirmProfileRemoval"
        onConfirmed: id => page.area.removeProfile(id)
    }

    FileDialog {
        id: saveDialog

        title: qsTr("Save a copy")
        // The desktop's own dialog where it has one, over this window, as the photo picker's.
        modality: Qt.WindowModal
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Save")
        currentFolder: page.familyData.documentsFolder
        selectedFile: page.familyData.suggestedFile
        defaultSuffix: "lunaroo"
        nameFilters: [qsTr("Lunaroo copies (*.lunaroo)")]
        onAccepted: page.familyData.save(selectedFile)
    }

    RestoreChooser {
        id: restoreChooser

        copies: page.familyData.automaticCopies
        folder: page.familyData.documentsFolder
        onChosen: path => page.familyData.check(path)
    }

    ConfirmDialog {
        id: confirmRestore

        objectName: "confirmRestore"
        actionText: qsTr("Restore")
        onConfirmed: path => page.familyData.restore(path)
    }
}
