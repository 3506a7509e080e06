// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"

#include "app/label_button.h"
#include "app/pictures.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>

namespace qb {

namespace {

// A widget that emits clicked() when the left button is released over it.
class ClickableAccessible : public QAccessibleWidget {
  public:
    explicit ClickableAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}

    // The accessible name; else a label's text; else (a corner hot spot)
    // "Close".
    QString text(QAccessible::Text t) const override {
        // Descriptions, values and the other kinds of text keep Qt's answer even when it is empty;
        // just an empty Name goes on to the substitutes below.
        QString value = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !value.isEmpty()) return value;
        // A picture box is no QLabel, so an unnamed one keeps its empty name; "Close" is reached
        // only by a label whose trimmed text is empty.
        if (auto* label = qobject_cast<QLabel*>(widget())) value = label->text().trimmed();
        if (value.isEmpty() && qobject_cast<QLabel*>(widget())) value = QStringLiteral("Close");
        return value;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // The click is queued, so this returns to the assistive client before the handlers of
    // clicked() run, and a slow handler cannot hold up the call. The signal is found by its name
    // at run time: renaming clicked() in a widget class would break pressing without a compile
    // error. Disabled widgets ignore the action.
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "clicked", Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class GraphicAccessible : public QAccessibleWidget {
  public:
    explicit GraphicAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// Qt asks with the object's class name and then with those of its base classes, so subclasses of
// the two widgets match too. The names must include the namespace, as the meta-object reports
// them. A null result leaves the object to Qt's other factories.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("qb::LabelButton")) {
        return new ClickableAccessible(widget);
    }
    if (className == QLatin1String("qb::PictureBox")) {
        // setCursor() sets WA_SetCursor, so a picture counts as a button when it takes mouse
        // events and has a cursor of its own. The role is fixed when the interface is made; set
        // both beforehand.
        const bool clickable = !widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                               widget->testAttribute(Qt::WA_SetCursor);
        if (clickable) return new ClickableAccessible(widget);
        return new GraphicAccessible(widget);
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace qb
