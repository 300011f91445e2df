// A wrapping row of people's chips, 12 points apart, selected by id; tapping reports the id.
// The repeater counts the people so that a change of selection keeps the chips (and lets
// their colour animate) instead of building new ones.
pragma ComponentBehavior: Bound

import QtQuick
import Lunaroo

Flow {
    id: chips

    // [{ id, name, avatarId }] in family order.
    property var people: []
    property var selectedIds: []
    // objectName of each chip: prefix + id.
    property string prefix
    // One chosen at a time (the child who plays), not each on or off (the grown-ups).
    property bool exclusive: false

    signal tapped(string id)

    spacing: 12

    Repeater {
        model: chips.people.length
        onItemAdded: (index, item) => {
            item.person = Qt.binding(() => chips.people[index] ?? {});
            item.selected = Qt.binding(() => chips.selectedIds.indexOf(item.person.id) >= 0);
            item.objectName = Qt.binding(() => chips.prefix + (item.person.id ?? ""));
            item.tapped.connect(() => chips.tapped(item.person.id));
        }

        delegate: AvatarChip {
            required property int index
            property var person: ({})

            avatar: person.avatarId ?? ""
            name: person.name ?? ""
            tappable: true
            choice: true
            exclusive: chips.exclusive
        }
    }
}
