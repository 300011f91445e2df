// The grown-ups' list of the active child's home-made themes: each with its icon, its name and
// how many photos it has, drawn again after every edit and for another child.
#pragma once

#include "features/common/ScreenController.h"

#include <QVariantList>

namespace lunaroo {

class CustomThemesController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomThemes)
    // [{id, icon, name, subtitle}] in the service's order.
    Q_PROPERTY(QVariantList themes READ themes NOTIFY themesChanged)

public:
    explicit CustomThemesController(QObject* parent = nullptr) : ScreenController(parent) {}

    QVariantList themes() const { return themes_; }

    // The photo count in words, followed by the 4-photo hint while the theme is too small to
    // show up in games.
    static QString subtitleFor(int photos);
    static QString fourPhotosHint();

Q_SIGNALS:
    void themesChanged();

protected:
    void onAttached() override;

private:
    void rebuild();

    QVariantList themes_;
};

} // namespace lunaroo
