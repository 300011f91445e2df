// Keys by their physical position on the keyboard, whatever the layout prints on them: the
// digits and the letter row choose things in games, and the music toys play notes from three
// rows of letters and the digit row.
#pragma once

namespace lunaroo {

enum class PhysicalKey {
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    numpad1,
    numpad2,
    numpad3,
    numpad4,
    numpad5,
    numpad6,
    numpad7,
    numpad8,
    numpad9,
    keyZ,
    keyX,
    keyC,
    keyV,
    keyB,
    keyN,
    keyM,
    comma,
    period,
    slash,
    space,
    // The rest of the music keyboard.
    keyS,
    keyD,
    keyG,
    keyH,
    keyJ,
    keyL,
    semicolon,
    keyQ,
    keyW,
    keyE,
    keyR,
    keyT,
    keyY,
    keyU,
    keyI,
    keyO,
    keyP,
    bracketLeft,
    bracketRight,
    digit0,
    equal,
    arrowLeft,
    arrowRight,
};

} // namespace lunaroo
