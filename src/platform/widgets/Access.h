#pragma once
// Keyboard and screen-reader support shared by the game's own controls.
#include <QColor>
#include <QPainter>
#include <QRect>

class QAbstractItemView;
class QWidget;

namespace vz {

// A control the player presses that is no button of Qt's (a clickable picture,
// a panel): assistive technology sees a push button with a Press action.
class Pressable {
public:
    virtual ~Pressable() = default;
    virtual bool IsPressable() const = 0;
    virtual void Press() = 0;
};

// Our controls tell assistive technology what they are: a Pressable is a
// button (a picture that is not pressable a graphic), the status line a status
// bar whose text is its name, a Notification a notification. Installed once,
// before the first window.
void InstallAccessibility();

// A dotted frame that shows on light and dark pictures alike.
void DrawFocusMark(QPainter& p, const QRect& r);

// A part of a window with a ground of its own: its texts take colours made for
// that ground, not the desktop theme's (light text of a dark theme cannot be read
// on the game's light grey); its buttons and fields keep the theme's own pair.
void FixGround(QWidget* w, const QColor& ground);

// WCAG contrast ratio of two opaque colours, 1..21.
double ContrastRatio(const QColor& a, const QColor& b);

// A list tells a screen reader its current entry whenever it takes the focus
// (Qt says only the list's own name): the entry a button beside it acts on.
void SayCurrentEntryOnFocus(QAbstractItemView* list);

// Tells a screen reader that a control's name (its shown text) changed.
void AnnounceNameChange(QWidget* w);

}  // namespace vz
