// The first screen of a family without children: the profile editor for a first child, with
// the cat's greeting and no way back. It moves on to home as soon as the family has a child.
import QtQuick
import Lunaroo

ProfileEditorPage {
    id: screen

    objectName: "onboardingPage"
    editsChild: true
    onboarding: true
    profile: null

    function leaveWhenDone() {
        if (!App.needsOnboarding && App.router.location === "/onboarding")
            App.router.go("/");
    }

    Connections {
        function onNeedsOnboardingChanged() {
            leaveSoon.restart();
        }

        target: App
    }

    // Leaves after the saving handler has run, so the page is not torn down under it.
    Timer {
        id: leaveSoon

        interval: 0
        onTriggered: screen.leaveWhenDone()
    }
}
