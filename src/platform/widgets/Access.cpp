#include "platform/widgets/Access.h"

#include "platform/widgets/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPen>
#include <cmath>

namespace vz {

namespace {

class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* w, Pressable* p)
        : QAccessibleWidget(w, p->IsPressable() ? QAccessible::Button : QAccessible::Graphic), pressable_(p) {}
    QAccessible::Role role() const override {
        return pressable_->IsPressable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressed()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && Pressed()) pressable_->Press();
        else QAccessibleWidget::doAction(name);
    }

private:
    bool Pressed() const { return pressable_->IsPressable() && widget()->isEnabled(); }
    Pressable* pressable_;
};

class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(StatusLine* s) : QAccessibleWidget(s, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString::fromStdString(static_cast<StatusLine*>(widget())->SimpleText());
        if (t == QAccessible::Description) return QStringLiteral("What Zibble says");
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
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
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void DrawFocusMark(QPainter& p, const QRect& r) {
    p.save();
    p.setBrush(Qt::NoBrush);
    const QRect frame = r.adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(frame);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(frame);
    p.restore();
}

void FixGround(QWidget* w, const QColor& ground) {
    QPalette pal(ground);  // every role worked out from the one colour: dark texts on a light ground
    pal.setColor(QPalette::Window, ground);
    w->setPalette(pal);
}

double ContrastRatio(const QColor& a, const QColor& b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

void AnnounceNameChange(QWidget* w) {
    QAccessibleEvent e(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

}  // namespace vz
