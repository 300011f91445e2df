// The grown-ups' list of the active child's home-made themes: each with its icon, its name and
// how many photos it has, drawn again after every edit and for another child.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

namespace lunaroo {

class Registry;

class CustomThemesController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(CustomThemes)
    // [{id, icon, name, subtitle}] in the service's order.
    Q_PROPERTY(QVariantList themes READ themes NOTIFY themesChanged)

public:
    explicit CustomThemesController(QObject* parent = nullptr);
    // Without QML: the registry given.
    explicit CustomThemesController(Registry& registry, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QVariantList themes() const { return themes_; }

    // The photo count in words, followed by the 4-photo hint while the theme is too small to
    // show up in games.
    static QString subtitleFor(int photos);
    static QString fourPhotosHint();

Q_SIGNALS:
    void themesChanged();

private:
    void watch(Registry* registry);
    void rebuild();

    QPointer<Registry> registry_;
    QVariantList themes_;
};

} // namespace lunaroo
