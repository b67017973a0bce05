#pragma once
// The small controls of the game's windows: the status line, the link label
// and the splash's dissolve.
#include "platform/Platform.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <array>
#include <functional>
#include <span>
#include <string>

namespace vz {

// The font the fixed windows were laid out for: the design's 8-point sans serif.
QFont DesignFont();
// A window of fixed size keeps the design font whatever font the desktop gives
// the application later, so that none of its texts is cut off by its box; and a
// text longer than its box was made for (another language's) is drawn smaller
// rather than cut, down to three fifths of its size.
void KeepDesignFont(QWidget* window);

// A menu item; a checkable one starts as `checked`. The caption comes as
// written in the code, or already in the player's language.
QAction* AddMenuItem(QMenu& menu, const char* caption, bool checkable = false, bool checked = false);
QAction* AddMenuItem(QMenu& menu, const QString& caption, bool checkable = false, bool checked = false);
QAction* AddMenuItem(QMenu& menu, const std::string& caption, bool checkable = false, bool checked = false);
// A control's tooltip with the key that does the same: "Hint (key F)", or
// "(key F)" alone when there is no hint.
QString WithKeyTip(const QString& hint, const QString& key);
// "Key F": the key that does what a control does, as its description says it.
QString KeyCaption(const QString& key);

// Runs `handler` when the item is chosen. Check marks belong to the handlers:
// Qt's own toggle is undone before they run.
void OnChosen(QAction* item, QObject& context, std::function<void()> handler);
// Items of which one is chosen: drawn as radio marks, set by their handlers.
void ChooseOne(QObject& owner, std::span<QAction* const> choices);
void ChooseOne(QObject& owner, std::initializer_list<QAction*> choices);

// One message for a screen reader: an object of the notification role, which
// a screen reader reads when it becomes showing, wherever the focus is.
class Notification : public QWidget {
public:
    using QWidget::QWidget;
};

// Says messages to a screen reader as they come, without moving the focus:
// each message is a notification shown anew over the control it speaks for.
// A few notifications take turns, so that one still being read keeps its own
// words when the next message follows at once. They paint nothing and let the
// mouse through.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* over);
    // An empty text, or one while the window is hidden, is not said.
    void Say(const QString& text);
    // The notification that said the last message, while it shows; else null.
    Notification* Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* over_;
    std::array<Notification*, 4> notes_{};
    std::size_t next_ = 0;
    Notification* shown_ = nullptr;
};

// A status line with one simple text panel. Each text set is said to a screen
// reader; a repeat of the text shown is said again only when asked (a second
// "Miss!" is news, a line re-set on every tick is not).
class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent);
    enum class Repeat { Say, Quiet };
    void SetSimpleText(const std::string& text, Repeat repeat = Repeat::Say);
    const std::string& SimpleText() const { return text_; }
    Announcer& Messages() { return messages_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string text_;
    Announcer messages_{this};
};

// A plain surface whose drawing is supplied by its owner (a window drawn on directly).
class Surface : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A label that reports double-clicks.
class EventLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (OnDblClick) OnDblClick();
    }
};

// A one-line text field that reports clicks into it and the keys typed (Enter as 13).
class TextField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> OnClick;
    std::function<void(char)> OnKeyPress;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A label that shows a web address and opens it when clicked and released over it.
class LinkLabel : public QLabel {
public:
    LinkLabel(QWidget* parent, const QString& url);
    QString Url() const { return url_; }
    std::function<void(const QString&)> OpenUrl;  // the system browser unless replaced
    // Its own ground, normally and under the mouse, where the window's would not let it be read.
    void SetGrounds(const QColor& normal, const QColor& hover);

protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void SetColour(const QColor& c);
    void SetGround(const QColor& c);
    QString url_;
    QColor normalGround_, hoverGround_;
};

// Turns a black start into its target picture pixel by pixel in random order,
// painting after each batch and handling no events meanwhile. The batches are
// spread over DurationMs on the platform's clock, so the eye can follow them.
class Dissolve : public QWidget {
public:
    Dissolve(QWidget* parent, Platform& platform);
    void SetTarget(const QImage& picture);
    QColor TargetBackground = QColor(0, 0, 128);  // navy
    int PixelsPerBatch = 500;
    int DurationMs = 1000;
    void Execute(unsigned seed);
    const QImage& Shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Platform& platform_;
    QImage target_;
    QImage shown_;
};

}  // namespace vz
