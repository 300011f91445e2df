// One screen as a screen reader meets it: a pane named by the screen's title, whose controls
// leave the accessibility tree while a modal dialog covers it (the gate, the surprise, a
// question), so the reader cannot wander out of the dialog. A screen that comes on top hands
// the focus to its first control while a screen reader listens, which makes the reader say
// where it is.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace lunaroo {

class AccessibleScreen : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The screen's page: its `title` property, when it has one, names the screen.
    Q_PROPERTY(QObject* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // What the screen shows; an item with an accessible role, whose own tree the toolkit builds.
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    // The window's popup layer, watched for open modal dialogs.
    Q_PROPERTY(QQuickItem* overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)
    // A screen laid over the whole of this one (the good-night screen), a child of this item;
    // while it shows, a screen reader finds it in place of the content.
    Q_PROPERTY(QQuickItem* cover READ cover WRITE setCover NOTIFY coverChanged)

public:
    explicit AccessibleScreen(QQuickItem* parent = nullptr);
    ~AccessibleScreen() override;
    AccessibleScreen(const AccessibleScreen&) = delete;
    AccessibleScreen& operator=(const AccessibleScreen&) = delete;

    // Makes screen readers see screens through this class; once, before the first window.
    static void installAccessibility();

    QObject* page() const { return page_; }
    void setPage(QObject* page);
    QString title() const { return title_; }
    QQuickItem* content() const { return content_; }
    void setContent(QQuickItem* content);
    QQuickItem* overlay() const { return overlay_; }
    void setOverlay(QQuickItem* overlay);
    bool covered() const { return covered_; }
    QQuickItem* cover() const { return cover_; }
    void setCover(QQuickItem* cover);
    // What a screen reader finds below the screen now: nothing under a modal dialog, else the
    // cover while it shows, else the content.
    QQuickItem* readable() const;

    // For a screen reader: the first control Tab would reach gets the focus.
    Q_INVOKABLE void focusFirstControl();

Q_SIGNALS:
    void pageChanged();
    void contentChanged();
    void titleChanged();
    void overlayChanged();
    void coveredChanged();
    void coverChanged();

private Q_SLOTS:
    void readTitle();

private:
    void watchOverlay();
    void updateCovered();
    void announceChildren();

    QPointer<QObject> page_;
    QMetaObject::Connection pageTitle_;
    QString title_;
    QPointer<QQuickItem> content_;
    QPointer<QQuickItem> overlay_;
    bool covered_ = false;
    QPointer<QQuickItem> cover_;
    QMetaObject::Connection coverShown_;
    QList<QMetaObject::Connection> watching_;
};

} // namespace lunaroo
