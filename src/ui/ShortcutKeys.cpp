#include "ShortcutKeys.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace lunaroo {

namespace {

using P = PhysicalKey;
using Entry = std::pair<quint32, PhysicalKey>;

// linux/input-event-codes.h; XKB adds 8.
constexpr auto evdevCodes = std::to_array<Entry>({
    {2, P::digit1},   {3, P::digit2},   {4, P::digit3},       {5, P::digit4},
    {6, P::digit5},   {7, P::digit6},   {8, P::digit7},       {9, P::digit8},
    {10, P::digit9},  {79, P::numpad1}, {80, P::numpad2},     {81, P::numpad3},
    {75, P::numpad4}, {76, P::numpad5}, {77, P::numpad6},     {71, P::numpad7},
    {72, P::numpad8}, {73, P::numpad9}, {44, P::keyZ},        {45, P::keyX},
    {46, P::keyC},    {47, P::keyV},    {48, P::keyB},        {49, P::keyN},
    {50, P::keyM},    {51, P::comma},   {52, P::period},      {53, P::slash},
    {57, P::space},   {31, P::keyS},    {32, P::keyD},        {34, P::keyG},
    {35, P::keyH},    {36, P::keyJ},    {38, P::keyL},        {39, P::semicolon},
    {16, P::keyQ},    {17, P::keyW},    {18, P::keyE},        {19, P::keyR},
    {20, P::keyT},    {21, P::keyY},    {22, P::keyU},        {23, P::keyI},
    {24, P::keyO},    {25, P::keyP},    {26, P::bracketLeft}, {27, P::bracketRight},
    {11, P::digit0},  {13, P::equal},   {105, P::arrowLeft},  {106, P::arrowRight},
});

// Set 1 without the E0 prefix; the keypad keys share codes with Home/End/arrows, which Qt
// reports with 0x100 added, so they do not match here.
constexpr auto windowsCodes = std::to_array<Entry>({
    {0x02, P::digit1},  {0x03, P::digit2},  {0x04, P::digit3},      {0x05, P::digit4},
    {0x06, P::digit5},  {0x07, P::digit6},  {0x08, P::digit7},      {0x09, P::digit8},
    {0x0A, P::digit9},  {0x4F, P::numpad1}, {0x50, P::numpad2},     {0x51, P::numpad3},
    {0x4B, P::numpad4}, {0x4C, P::numpad5}, {0x4D, P::numpad6},     {0x47, P::numpad7},
    {0x48, P::numpad8}, {0x49, P::numpad9}, {0x2C, P::keyZ},        {0x2D, P::keyX},
    {0x2E, P::keyC},    {0x2F, P::keyV},    {0x30, P::keyB},        {0x31, P::keyN},
    {0x32, P::keyM},    {0x33, P::comma},   {0x34, P::period},      {0x35, P::slash},
    {0x39, P::space},   {0x1F, P::keyS},    {0x20, P::keyD},        {0x22, P::keyG},
    {0x23, P::keyH},    {0x24, P::keyJ},    {0x26, P::keyL},        {0x27, P::semicolon},
    {0x10, P::keyQ},    {0x11, P::keyW},    {0x12, P::keyE},        {0x13, P::keyR},
    {0x14, P::keyT},    {0x15, P::keyY},    {0x16, P::keyU},        {0x17, P::keyI},
    {0x18, P::keyO},    {0x19, P::keyP},    {0x1A, P::bracketLeft}, {0x1B, P::bracketRight},
    {0x0B, P::digit0},  {0x0D, P::equal},   {0x14B, P::arrowLeft},  {0x14D, P::arrowRight},
});

// Carbon's Events.h (kVK_ANSI_*, kVK_Space, kVK_LeftArrow, kVK_RightArrow).
constexpr auto macCodes = std::to_array<Entry>({
    {0x12, P::digit1},  {0x13, P::digit2},  {0x14, P::digit3},      {0x15, P::digit4},
    {0x17, P::digit5},  {0x16, P::digit6},  {0x1A, P::digit7},      {0x1C, P::digit8},
    {0x19, P::digit9},  {0x53, P::numpad1}, {0x54, P::numpad2},     {0x55, P::numpad3},
    {0x56, P::numpad4}, {0x57, P::numpad5}, {0x58, P::numpad6},     {0x59, P::numpad7},
    {0x5B, P::numpad8}, {0x5C, P::numpad9}, {0x06, P::keyZ},        {0x07, P::keyX},
    {0x08, P::keyC},    {0x09, P::keyV},    {0x0B, P::keyB},        {0x2D, P::keyN},
    {0x2E, P::keyM},    {0x2B, P::comma},   {0x2F, P::period},      {0x2C, P::slash},
    {0x31, P::space},   {0x01, P::keyS},    {0x02, P::keyD},        {0x05, P::keyG},
    {0x04, P::keyH},    {0x26, P::keyJ},    {0x25, P::keyL},        {0x29, P::semicolon},
    {0x0C, P::keyQ},    {0x0D, P::keyW},    {0x0E, P::keyE},        {0x0F, P::keyR},
    {0x11, P::keyT},    {0x10, P::keyY},    {0x20, P::keyU},        {0x22, P::keyI},
    {0x1F, P::keyO},    {0x23, P::keyP},    {0x21, P::bracketLeft}, {0x1E, P::bracketRight},
    {0x1D, P::digit0},  {0x18, P::equal},   {0x7B, P::arrowLeft},   {0x7C, P::arrowRight},
});

template <std::size_t N>
std::optional<PhysicalKey> lookUp(const std::array<Entry, N>& table, quint32 code)
{
    for (const auto& [native, key] : table) {
        if (native == code)
            return key;
    }
    return std::nullopt;
}

} // namespace

namespace ShortcutKeys {

const QList<PhysicalKey>& digits()
{
    static const QList<PhysicalKey> keys{P::digit1, P::digit2, P::digit3, P::digit4, P::digit5,
                                         P::digit6, P::digit7, P::digit8, P::digit9};
    return keys;
}

const QList<PhysicalKey>& numericKeypad()
{
    static const QList<PhysicalKey> keys{P::numpad1, P::numpad2, P::numpad3, P::numpad4, P::numpad5,
                                         P::numpad6, P::numpad7, P::numpad8, P::numpad9};
    return keys;
}

const QList<PhysicalKey>& letterRow()
{
    static const QList<PhysicalKey> keys{P::keyZ, P::keyX, P::keyC,  P::keyV,   P::keyB,
                                         P::keyN, P::keyM, P::comma, P::period, P::slash};
    return keys;
}

std::optional<int> indexOf(PhysicalKey key, const QList<PhysicalKey>& keys)
{
    if (const qsizetype at = keys.indexOf(key); at >= 0)
        return static_cast<int>(at);
    if (keys == digits()) {
        if (const qsizetype at = numericKeypad().indexOf(key); at >= 0)
            return static_cast<int>(at);
    }
    return std::nullopt;
}

std::optional<PhysicalKey> fromNativeCode(KeyPlatform platform, quint32 code)
{
    switch (platform) {
    case KeyPlatform::evdev:
        return code >= 8 ? lookUp(evdevCodes, code - 8) : std::nullopt;
    case KeyPlatform::windows:
        return lookUp(windowsCodes, code);
    case KeyPlatform::macos:
        return lookUp(macCodes, code);
    }
    return std::nullopt;
}

std::optional<PhysicalKey> fromQtKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        const int offset = key - Qt::Key_1;
        return modifiers.testFlag(Qt::KeypadModifier) ? numericKeypad()[offset] : digits()[offset];
    }
    switch (key) {
    case Qt::Key_0:
        return P::digit0;
    case Qt::Key_S:
        return P::keyS;
    case Qt::Key_D:
        return P::keyD;
    case Qt::Key_G:
        return P::keyG;
    case Qt::Key_H:
        return P::keyH;
    case Qt::Key_J:
        return P::keyJ;
    case Qt::Key_L:
        return P::keyL;
    case Qt::Key_Semicolon:
        return P::semicolon;
    case Qt::Key_Q:
        return P::keyQ;
    case Qt::Key_W:
        return P::keyW;
    case Qt::Key_E:
        return P::keyE;
    case Qt::Key_R:
        return P::keyR;
    case Qt::Key_T:
        return P::keyT;
    case Qt::Key_Y:
        return P::keyY;
    case Qt::Key_U:
        return P::keyU;
    case Qt::Key_I:
        return P::keyI;
    case Qt::Key_O:
        return P::keyO;
    case Qt::Key_P:
        return P::keyP;
    case Qt::Key_BracketLeft:
        return P::bracketLeft;
    case Qt::Key_BracketRight:
        return P::bracketRight;
    case Qt::Key_Equal:
        return P::equal;
    case Qt::Key_Left:
        return P::arrowLeft;
    case Qt::Key_Right:
        return P::arrowRight;
    case Qt::Key_Z:
        return P::keyZ;
    case Qt::Key_X:
        return P::keyX;
    case Qt::Key_C:
        return P::keyC;
    case Qt::Key_V:
        return P::keyV;
    case Qt::Key_B:
        return P::keyB;
    case Qt::Key_N:
        return P::keyN;
    case Qt::Key_M:
        return P::keyM;
    case Qt::Key_Comma:
        return P::comma;
    case Qt::Key_Period:
        return P::period;
    case Qt::Key_Slash:
        return P::slash;
    case Qt::Key_Space:
        return P::space;
    default:
        return std::nullopt;
    }
}

std::optional<PhysicalKey> of(const QKeyEvent& event)
{
#if defined(Q_OS_MACOS)
    // Qt reports the position code of a Mac key as its virtual key.
    const quint32 code = event.nativeVirtualKey();
    constexpr KeyPlatform platform = KeyPlatform::macos;
#elif defined(Q_OS_WIN)
    const quint32 code = event.nativeScanCode();
    constexpr KeyPlatform platform = KeyPlatform::windows;
#else
    const quint32 code = event.nativeScanCode();
    constexpr KeyPlatform platform = KeyPlatform::evdev;
#endif
    if (code != 0)
        return fromNativeCode(platform, code);
    return fromQtKey(event.key(), event.modifiers());
}

} // namespace ShortcutKeys

} // namespace lunaroo
