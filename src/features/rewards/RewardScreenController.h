// The shared part of the child's reward screens (album, garden): a rebuild whenever the child,
// their rewards or the content change, and words said as the words mode asks.
#pragma once

#include "content/ContentRecords.h"
#include "features/common/ScreenController.h"

namespace lunaroo {

class RewardScreenController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the reward screens")

public:
    explicit RewardScreenController(QObject* parent = nullptr) : ScreenController(parent) {}

protected:
    // Reads everything the screen shows again.
    virtual void rebuild() = 0;

    void onAttached() override;
    // Says an item's word in the words mode's languages.
    void sayItem(const Item& item);
};

} // namespace lunaroo
