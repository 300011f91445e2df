// Makes or edits one child or one grown-up: name, avatar, and the age band and how we cheer
// (a child) or the role (a grown-up). Saving stores the profile, says so at the bottom and
// closes the editor, handing back the saved profile.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})
    // The route's profile mode: 1 a child, 2 a grown-up, 3 onboarding (a new child).
    readonly property int profileMode: routeEntry.profileMode ?? RouteProfile.Child
    property bool editsChild: profileMode !== RouteProfile.Adult
    property bool onboarding: profileMode === RouteProfile.Onboarding
    // The profile to edit, or nothing for a new one.
    property var profile: routeEntry.extra ?? null
    readonly property real contentWidth: Math.min(960, width - 48)
    // Set by the route host: on top, its transition over.
    property bool shown: false

    // Typing goes to the name from the start; a save refused for want of a name brings the
    // field, with the reason under it, back into view.
    function showName() {
        scroller.contentY = 0;
        form.nameInput.forceActiveFocus(Qt.TabFocusReason);
    }

    objectName: "profileEditorPage"
    // Once on top (after the stack view has focused the screen as a whole), typing goes to
    // the name.
    onShownChanged: if (shown)
        firstFocus.restart()
    title: editsChild ? qsTr("Child") : qsTr("Grown-up")
    showBack: !onboarding

    Timer {
        id: firstFocus

        interval: 0
        onTriggered: form.nameInput.forceActiveFocus(Qt.TabFocusReason)
    }

    ProfileEditor {
        id: editor

        editsChild: page.editsChild
        profile: page.profile
        onSaved: (profile, name) => {
            App.showMessage(qsTr("Save") + ": " + name);
            App.router.pop(profile);
        }
    }

    Flickable {
        id: scroller

        objectName: "profileEditorScroll"
        // Too short a window for the form and Save: Save stands below the scrolling form.
        readonly property bool pinned: 8 + (banner.visible ? banner.implicitHeight + 16 : 0) + form.implicitHeight + 40 + 24 + save.height > parent.height

        anchors.fill: parent
        anchors.bottomMargin: pinned ? save.height + 24 : 0
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        // More below: shown whenever the form does not fit.
        ScrollBar.vertical: ScrollBar {
            objectName: "profileEditorScrollBar"
            policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: column

            x: (scroller.width - width) / 2
            y: 8
            width: page.contentWidth
            spacing: 16

            SpeechBanner {
                id: banner

                objectName: "onboardingBanner"
                Layout.alignment: Qt.AlignHCenter
                maxWidth: column.width
                visible: page.onboarding
                emoji: "🐱"
                text: qsTr("Hi! Shall we make your profile?")
            }

            ProfileForm {
                id: form

                objectName: "profileCard"
                Layout.fillWidth: true
                editor: editor
            }

            // Where Save stands, 24 points below the card.
            Item {
                id: saveSlot

                visible: !scroller.pinned
                Layout.topMargin: 8
                Layout.fillWidth: true
                Layout.preferredHeight: save.height
            }
        }
    }

    // 24 points below the card, or at the bottom, always in sight, when the form scrolls.
    BerryButton {
        id: save

        objectName: "saveButton"
        x: column.x
        y: scroller.pinned ? parent.height - height - 12 : column.y + saveSlot.y - scroller.contentY
        width: column.width
        height: Math.max(64, implicitHeight)
        text: qsTr("Save")
        onClicked: if (!editor.save())
            page.showName()
    }
}
