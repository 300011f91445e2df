// The profile editor's routes: onboarding, a child's and a grown-up's profile.
// Onboarding leaves for home as soon as the family has its first child.
import QtQuick
import Lunaroo

PlaceholderPage {
    id: page

    objectName: "profileRoutePage"

    Connections {
        function onNeedsOnboardingChanged() {
            if (!App.needsOnboarding && page.routeEntry.location === "/onboarding")
                App.router.go("/");
        }

        target: App
    }
}
