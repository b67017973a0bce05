/*
 * Gives screen readers interfaces for the game's own widgets and for Qt's drop-down menus, and
 * adds helpers for focus marks, grounds and colour contrast. InstallAccessibility registers
 * Factory once. From then on Qt asks Factory for each object it exposes: a QMenu gets a MenuList,
 * an action shown in a QMenu gets a MenuEntry, and Pressable, StatusLine and Notification widgets
 * get wrappers. Factory returns null for everything else, which leaves it to Qt. MenuList and
 * MenuEntry find each other through Qt's interface lookup: a list's children are its actions'
 * entries, an entry's parent is its menu's list, and a list's parent is the entry that opens it.
 */
#include "platform/widgets/Access.h"

#include "platform/Language.h"
#include "platform/widgets/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPen>
#include <cmath>

namespace vz {

namespace {

class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* w, Pressable* p)
        : QAccessibleWidget(w, p->IsPressable() ? QAccessible::Button : QAccessible::Graphic), pressable_(p) {}
    // Asked again on each query rather than fixed at construction, so a control that stops being
    // pressable reads as a graphic without a new interface.
    QAccessible::Role role() const override {
        return pressable_->IsPressable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is listed first, and only while Pressed() holds.
        if (Pressed()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        // Any other action name goes to QAccessibleWidget's own actions.
        if (name == pressAction() && Pressed()) pressable_->Press();
        else QAccessibleWidget::doAction(name);
    }

private:
    // True only when the control is pressable and its widget is enabled. Both actionNames and
    // doAction check it, so a disabled control neither lists nor performs Press.
    bool Pressed() const { return pressable_->IsPressable() && widget()->isEnabled(); }
    Pressable* pressable_;
};

class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(StatusLine* s) : QAccessibleWidget(s, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        // Read fresh from the status line on each query, so the name always matches the text last
        // set.
        if (t == QAccessible::Name) return QString::fromStdString(static_cast<StatusLine*>(widget())->SimpleText());
        if (t == QAccessible::Description)
            return QTr("Dialogs", "What Zibble says", "the status line, as a screen reader describes it");
        return QAccessibleWidget::text(t);
    }
};

// The entries of a drop-down menu. Qt shows every entry as a plain menu item,
// whose "not checked" a screen reader does not say; an option with two states is
// a check box here (a radio button where one of a group is chosen), read with
// its state either way. Qt's menu knows only its own kinds of entry, so the menu
// holding them is ours too.
class MenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Both are held by QPointer, so once the menu or the action is destroyed, isValid turns false
    // instead of the entry pointing at freed objects.
    MenuEntry(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}
    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    // Only an entry that opens a submenu has a child, at index 0: that submenu's MenuList. All
    // other entries are leaves.
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override {
        if (action_->isSeparator()) return QAccessible::Separator;
        if (!action_->isCheckable()) return QAccessible::MenuItem;
        // A checkable action in an exclusive QActionGroup reads as a radio button; any other
        // checkable action reads as a check box.
        return action_->actionGroup() && action_->actionGroup()->isExclusive() ? QAccessible::RadioButton
                                                                                  : QAccessible::CheckBox;
    }
    QString text(QAccessible::Text t) const override {
        // Mnemonic markers are stripped, so "&Open" is read as "Open".
        if (t == QAccessible::Name) return QString(action_->text()).remove(QLatin1Char('&'));
        if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // actionGeometry is in the menu's own coordinates, and accessibility wants screen
        // coordinates, so the top-left corner is mapped to global.
        const QRect r = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = s.selectable = !action_->isSeparator();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        // Hidden when either the action or the whole menu is hidden, so the entries of a closed
        // menu are not offered as visible.
        s.invisible = !action_->isVisible() || !menu_->isVisible();
        s.hasPopup = action_->menu() != nullptr;
        // Only the menu's highlighted entry is focused and selected, so at most one entry at a
        // time.
        s.focused = s.selected = menu_->activeAction() == action_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Only the action interface is offered; the entry has no text, value or table interface.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        // Disabled entries and separators offer nothing. An entry that opens a submenu offers only
        // showMenu. A checkable entry offers both Press and Toggle, and doAction carries out
        // either one by triggering the action.
        if (!action_->isEnabled() || action_->isSeparator()) return {};
        if (action_->menu()) return {showMenuAction()};
        return action_->isCheckable() ? QStringList{pressAction(), toggleAction()} : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        // A name not offered right now is ignored, so a disabled entry cannot be triggered through
        // assistive technology.
        if (!actionNames().contains(name)) return;
        if (action_->menu()) {
            menu_->setActiveAction(action_);  // a menu opens where it is drawn
            return;
        }
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

class MenuList : public QAccessibleWidget {
public:
    explicit MenuList(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
    // Separators count as children too, so child indices are the same as the indices in actions().
    int childCount() const override { return int(Menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = Menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface whose object is not an action casts to null, and indexOf(null) gives -1.
        return child ? int(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* at = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
        return at ? QAccessible::queryAccessibleInterface(at) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return Menu()->activeAction() ? QAccessible::queryAccessibleInterface(Menu()->activeAction()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString(Menu()->title()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    // Under the entry that opens it (in the menu bar, or in another menu).
    QAccessibleInterface* parent() const override {
        // Each widget showing the opener action is checked. The first menu or menu bar that has an
        // interface supplies its child at the opener's index: a MenuEntry for a menu, Qt's own
        // item for the menu bar.
        QAction* opener = Menu()->menuAction();
        for (QObject* shown : opener->associatedObjects())
            if (qobject_cast<QMenu*>(shown) || qobject_cast<QMenuBar*>(shown))
                if (QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(shown))
                    return holder->child(int(static_cast<QWidget*>(shown)->actions().indexOf(opener)));
        // No such holder was found, so the list is placed under its widget parent.
        return QAccessibleWidget::parent();
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        // The first QMenu showing the action decides which menu the entry is described under.
        for (QObject* shown : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(shown)) return new MenuEntry(menu, action);
        return nullptr;  // an entry of the menu bar: Qt's own
    }
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    // QMenu is tested before the dynamic_casts, so a menu always gets a MenuList. Among the game's
    // kinds, the first match in this order wins.
    if (auto* menu = qobject_cast<QMenu*>(w)) return new MenuList(menu);
    // dynamic_cast rather than qobject_cast, because Pressable is a plain interface class with no
    // QObject behind it.
    if (auto* p = dynamic_cast<Pressable*>(w)) return new PressableAccessible(w, p);
    if (auto* s = dynamic_cast<StatusLine*>(w)) return new StatusAccessible(s);
    if (dynamic_cast<Notification*>(w)) return new QAccessibleWidget(w, QAccessible::Notification);
    return nullptr;
}

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    // Weighted sum of the linear channels: white gives 1.0 and black gives 0.
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

}  // namespace

void InstallAccessibility() {
    // The StatusLine and Announcer constructors call this each time, and the flag keeps the
    // factory from being registered more than once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void DrawFocusMark(QPainter& p, const QRect& r) {
    // save and restore give the caller back its own pen and brush.
    p.save();
    p.setBrush(Qt::NoBrush);
    // Inset by one pixel on every side. A 1-pixel rectangle outline covers width + 1 pixels, hence
    // -2 on the right and bottom.
    const QRect frame = r.adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(frame);
    // The dotted black line goes over the solid white one, so the gaps between the dots show white
    // and the frame stays visible on both light and dark grounds.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(frame);
    p.restore();
}

void FixGround(QWidget* w, const QColor& ground) {
    // Texts and bevels on the ground take colours worked out from it. Buttons and
    // fields paint a ground of their own, which a style may take from itself
    // rather than from the palette, so they keep the desktop's pair of colours.
    const QPalette made(ground);
    QPalette pal;  // nothing of its own set yet: what is not set below follows the desktop
    // The Disabled group is included, so greyed-out text also gets colours made for this ground.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::WindowText, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                          QPalette::Shadow})
            pal.setColor(group, role, made.color(group, role));
    pal.setColor(QPalette::Window, ground);
    w->setPalette(pal);
}

double ContrastRatio(const QColor& a, const QColor& b) {
    double la = Luminance(a), lb = Luminance(b);
    // The brighter colour goes on top, so the order of the arguments does not matter. White
    // against black gives 1.05 / 0.05 = 21; two equal colours give 1.
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

void SayCurrentEntryOnFocus(QAbstractItemView* list) {
    // After the list's own focus event, so the entry is heard last, as the one in hand.
    class Filter : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::FocusIn)
                QMetaObject::invokeMethod(this, [list = QPointer(static_cast<QAbstractItemView*>(watched))] {
                    // The QPointer and the focus check drop the announcement if the list was
                    // destroyed or lost the focus before the queued call ran.
                    if (!list || !list->hasFocus() || !list->currentIndex().isValid()) return;
                    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
                    // Only a view that exposes a table interface can name its current cell; any
                    // other view announces nothing.
                    QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
                    QAccessibleInterface* entry =
                        table ? table->cellAt(list->currentIndex().row(), list->currentIndex().column()) : nullptr;
                    if (!entry) return;
                    QAccessibleEvent focus(list.data(), QAccessible::Focus);
                    // The Focus event names the list and the child index of its entry, which lets
                    // the reader look up the entry itself.
                    focus.setChild(view->indexOfChild(entry));
                    QAccessible::updateAccessibility(&focus);
                }, Qt::QueuedConnection);
            // Returns false so the list still receives and handles the FocusIn event.
            return false;
        }
    };
    // The filter is parented to the list, so it is deleted with the list.
    list->installEventFilter(new Filter(list));
}

void AnnounceNameChange(QWidget* w) {
    // The event carries no text: a screen reader asks the widget's interface for the new name.
    QAccessibleEvent e(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

}  // namespace vz
