/*
 * Supplies the game's shared widgets and menu helpers. TextFitter watches one window's labels and
 * buttons and shrinks each font just before painting, so the text fits its box. StatusLine shows a
 * line of text and passes each change to its Announcer, which shows hidden Notification widgets so
 * that a screen reader reads them aloud. Dissolve reveals a picture pixel by pixel on a schedule
 * kept by the platform's clock and waiter. The StatusLine and Announcer constructors call
 * InstallAccessibility, so their widgets get the interfaces built in Access.cpp.
 */
#include "platform/widgets/Controls.h"

#include "platform/Language.h"
#include "platform/widgets/Access.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <qdrawutil.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace vz {

QFont DesignFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    // Set in pixels, not points, so its size does not follow the screen's DPI.
    font.setPixelSize(11);
    return font;
}

namespace {
// Fits each label's and button's text to its box as it is painted: the text
// can change at any time (a verdict, a round's result), and a paint comes after
// each change. The font the window gave the control is kept to size from.
class TextFitter final : public QObject {
public:
    // Parented to the window, so the filter is deleted with it.
    explicit TextFitter(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &window_) {
            // Children are scanned again on every Show and ChildAdded, so controls added after the
            // first show get watched too. Qt activates a filter installed twice on the same object
            // only once.
            if (e->type() == QEvent::Show || e->type() == QEvent::ChildAdded) Watch();
        } else if (e->type() == QEvent::Paint) {
            // Runs as the Paint event arrives, before the control paints itself. Returning false
            // then lets the control paint with the fitted font.
            Fit(*static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    // The property pair records the control's unshrunk font and the font last fitted from it.
    static constexpr const char* kOwnFont = "vzOwnFont";
    static constexpr const char* kFittedFont = "vzFittedFont";

    void Watch() {
        for (QWidget* w : window_.findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) w->installEventFilter(this);
    }

    static bool Fits(const QFont& font, const QString& text, const QRect& room, bool wrap) {
        // Measured in a box 10000 pixels tall, so wrapped text can grow downward before its height
        // is compared with the room.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 10000),
                                                             wrap ? int(Qt::TextWordWrap) : 0, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }

    static void Fit(QWidget& w) {
        auto* label = qobject_cast<QLabel*>(&w);
        auto* button = qobject_cast<QAbstractButton*>(&w);
        QString text = label ? label->text() : button ? button->text() : QString();
        // Empty text and rich text are left alone, because the measuring treats the text as plain.
        if (text.trimmed().isEmpty() || (label && label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)))
            return;
        text.remove(QLatin1Char('&'));
        const QRect room = label ? label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                                 label->margin(), label->margin()))
                                 : w.rect().adjusted(3, 3, -3, -3);  // inside a button's frame
        const bool wrap = label && label->wordWrap();
        // A font the game set since the last fit (a verdict's bold letters) is the control's own now.
        QVariant kept = w.property(kOwnFont);
        // A current font that is not the font last fitted was set by someone else. The recorded
        // font is then dropped, and the current font becomes the control's own.
        if (kept.isValid() && w.font() != w.property(kFittedFont).value<QFont>()) kept = QVariant();
        const QFont own = kept.isValid() ? kept.value<QFont>() : w.font();
        QFont fitted = own;
        // Tries 95 %, 90 %, and so on down to 60 % of the own size, and stops at the first size
        // that fits. For 11 px that is 10, 9, 9, 8, 8, 7, 7, 6; if nothing fits, the 60 % size
        // stays.
        for (int step = 1; step <= 8 && !Fits(fitted, text, room, wrap); ++step) {
            const double scale = 1.0 - step * 0.05;  // down to 60 %
            if (own.pixelSize() > 0) fitted.setPixelSize(std::max(1, int(own.pixelSize() * scale)));
            else fitted.setPointSizeF(own.pointSizeF() * scale);
        }
        // A control that was never shrunk and still fits as it is gets no properties at all.
        if (!kept.isValid() && fitted == own) return;
        w.setProperty(kOwnFont, own);
        w.setProperty(kFittedFont, fitted);
        // setFont is skipped when the font is already the fitted one.
        if (w.font() != fitted) w.setFont(fitted);
    }

    QWidget& window_;
};
}  // namespace

void KeepDesignFont(QWidget* window) {
    QFont font = DesignFont();
    // The window uses the design font whatever the desktop's font is.
    font.setResolveMask(QFont::AllPropertiesResolved);  // no part of it follows the desktop's
    window->setFont(font);
    // Watching begins at the window's next Show or ChildAdded event.
    window->installEventFilter(new TextFitter(*window));
}

QAction* AddMenuItem(QMenu& menu, const char* caption, bool checkable, bool checked) {
    // The char* and std::string overloads both convert to QString and end up here.
    return AddMenuItem(menu, QString::fromUtf8(caption), checkable, checked);
}

QAction* AddMenuItem(QMenu& menu, const QString& caption, bool checkable, bool checked) {
    QAction* a = menu.addAction(caption);
    a->setCheckable(checkable);
    a->setChecked(checked);
    return a;
}

QAction* AddMenuItem(QMenu& menu, const std::string& caption, bool checkable, bool checked) {
    return AddMenuItem(menu, QString::fromStdString(caption), checkable, checked);
}

QString KeyCaption(const QString& key) {
    return QTr("Dialogs", "Key %1", "a control's description: the key that does what it does").arg(key);
}

QString WithKeyTip(const QString& hint, const QString& key) {
    if (hint.isEmpty())
        return QTr("Dialogs", "(key %1)", "a tooltip: the key that does what the control does").arg(key);
    return QTr("Dialogs", "%1 (key %2)", "a tooltip: the control's hint, then the key that does what it does")
        .arg(hint, key);
}

void OnChosen(QAction* item, QObject& context, std::function<void()> handler) {
    // The context object ends the connection when it is destroyed. The item's check state is set
    // back to what it was before the click, so the check mark changes only if the handler itself
    // sets it.
    QObject::connect(item, &QAction::triggered, &context, [item, handler = std::move(handler)](bool checked) {
        if (item->isCheckable()) item->setChecked(!checked);
        handler();
    });
}

void ChooseOne(QObject& owner, std::span<QAction* const> choices) {
    auto* group = new QActionGroup(&owner);
    // ExclusiveOptional allows at most one checked choice, and checking none is allowed as well.
    // The group is owned by owner.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* a : choices) group->addAction(a);
}

void ChooseOne(QObject& owner, std::initializer_list<QAction*> choices) {
    ChooseOne(owner, std::span<QAction* const>(choices.begin(), choices.size()));
}

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    InstallAccessibility();
    // Lime text needs a dark ground to be read: on the room's grey it all but vanishes.
    QPalette pal = palette();
    // Lime text on the dark Base colour, which paintEvent fills inside the bevel.
    pal.setColor(QPalette::WindowText, QColor(0, 255, 0));
    pal.setColor(QPalette::Base, QColor(24, 32, 24));
    setPalette(pal);
}

void StatusLine::SetSimpleText(const std::string& text, Repeat repeat) {
    // The line always repaints. A screen reader hears the text only when it has changed, unless
    // repeat is Repeat::Say, which says the same text again.
    const bool changed = text != text_;
    text_ = text;
    update();
    if (changed) AnnounceNameChange(this);
    if (changed || repeat == Repeat::Say) messages_.Say(QString::fromStdString(text));
}

Announcer::Announcer(QWidget* over) : QObject(over), over_(over) {
    InstallAccessibility();
    // Each note covers all of over, passes mouse clicks through, never takes the focus and starts
    // hidden.
    for (Notification*& note : notes_) {
        note = new Notification(over);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setFocusPolicy(Qt::NoFocus);
        note->setGeometry(over->rect());
        note->hide();
    }
    over->installEventFilter(this);
}

void Announcer::Say(const QString& text) {
    // Empty text, or a window that is not showing, is not announced.
    if (text.isEmpty() || !over_->window()->isVisible()) return;
    Notification* note = notes_[next_];
    // The notes are used in turn. A note that comes round again while still shown is hidden first,
    // so that showing it is a new change; the note shown before is hidden only after the new one
    // appears.
    next_ = (next_ + 1) % notes_.size();
    if (note == shown_) note->hide();
    note->setAccessibleName(text);
    note->show();  // becoming showing is what is read
    if (shown_ && shown_ != note) shown_->hide();
    shown_ = note;
}

bool Announcer::eventFilter(QObject* watched, QEvent* e) {
    // Keeps every note the size of over when over is resized; the event itself is passed on.
    if (watched == over_ && e->type() == QEvent::Resize)
        for (Notification* note : notes_) note->setGeometry(over_->rect());
    return QObject::eventFilter(watched, e);
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // A sunken panel 1 pixel wide starts 2 pixels from the top; the dark Base colour fills its
    // inside and the text starts 4 pixels in.
    qDrawShadePanel(&p, rect().adjusted(0, 2, 0, 0), palette(), true, 1);
    p.fillRect(rect().adjusted(1, 3, -1, -1), palette().base());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect().adjusted(4, 2, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(text_));
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Draws nothing until OnPaint is set.
    if (OnPaint) OnPaint(p);
}

void TextField::mousePressEvent(QMouseEvent* e) {
    // The base handler runs first, so the cursor is already placed when OnClick runs.
    QLineEdit::mousePressEvent(e);
    if (OnClick) OnClick();
}

void TextField::keyPressEvent(QKeyEvent* e) {
    // Return and Enter are kept from QLineEdit and reported as char 13. Any other key reports its
    // character, or 0 when it types nothing, more than one character or a character outside
    // Latin-1.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!enter) QLineEdit::keyPressEvent(e);  // other keys are simply typed
    const QString text = e->text();
    if (OnKeyPress) OnKeyPress(enter ? char(13) : (text.size() == 1 ? text[0].toLatin1() : char(0)));
}

LinkLabel::LinkLabel(QWidget* parent, const QString& url) : QLabel(url, parent), url_(url) {
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    SetColour(Qt::blue);
    setAccessibleName(url);
    // The default opens the address through the desktop. OpenUrl can be replaced.
    OpenUrl = [](const QString& u) { QDesktopServices::openUrl(QUrl(u)); };
}

void LinkLabel::SetColour(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

void LinkLabel::SetGrounds(const QColor& normal, const QColor& hover) {
    normalGround_ = normal;
    hoverGround_ = hover;
    // Auto-fill makes Qt paint the palette's Window colour behind the text.
    setAutoFillBackground(true);
    SetGround(normal);
}

void LinkLabel::SetGround(const QColor& c) {
    // An invalid colour leaves the ground as it is.
    if (!c.isValid()) return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void LinkLabel::enterEvent(QEnterEvent*) {
    SetColour(QColor(0, 255, 255));  // aqua
    SetGround(hoverGround_);
}

void LinkLabel::leaveEvent(QEvent*) {
    SetColour(Qt::blue);
    SetGround(normalGround_);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Opens only when the left button is released inside the label, so pressing and dragging out
    // of it opens nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OpenUrl) OpenUrl(url_);
}

Dissolve::Dissolve(QWidget* parent, Platform& platform) : QWidget(parent), platform_(platform) {
    // paintEvent covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Dissolve::SetTarget(const QImage& picture) {
    // Sized to the widget as it is at the time of the call. Whatever the picture leaves uncovered
    // stays TargetBackground, and the shown image starts black.
    target_ = QImage(size(), QImage::Format_RGB32);
    target_.fill(TargetBackground);
    QPainter p(&target_);
    p.drawImage(0, 0, picture);  // at its own size, not stretched
    shown_ = QImage(size(), QImage::Format_RGB32);
    shown_.fill(Qt::black);
    update();
}

void Dissolve::Execute(unsigned seed) {
    if (target_.isNull()) return;
    const int w = target_.width(), total = target_.width() * target_.height();
    std::vector<int> order(std::size_t(total), 0);
    std::iota(order.begin(), order.end(), 0);
    // The same seed always gives the same order of pixels.
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    // Rounds up: a 100 x 100 widget with 1000 pixels per batch gives 10 batches.
    const int batches = (total + PixelsPerBatch - 1) / PixelsPerBatch;
    const std::int64_t began = platform_.clock.TickCount();
    for (int batch = 0; batch < batches; ++batch) {
        // Each batch waits for its moment, the first at once and the last at
        // DurationMs; a sleep, so no event is handled meanwhile.
        if (batch > 0) {
            // With DurationMs = 2000 and 10 batches, batch 3 is due 2000 * 3 / 9 = 666 ms after
            // the start. With a single batch, only batch 0 runs, so this division is never
            // reached.
            const std::int64_t due = began + std::int64_t(DurationMs) * batch / (batches - 1);
            const std::int64_t wait = due - platform_.clock.TickCount();
            if (wait > 0) platform_.waiter.Sleep(int(wait));
        }
        const int start = batch * PixelsPerBatch, end = std::min(total, start + PixelsPerBatch);
        for (int i = start; i < end; ++i) {
            // Each pixel index i stands for the point x = i % w, y = i / w.
            const int x = order[std::size_t(i)] % w, y = order[std::size_t(i)] / w;
            shown_.setPixel(x, y, target_.pixel(x, y));
        }
        repaint();  // paints now, without running the event loop
    }
}

void Dissolve::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The widget stays black until SetTarget is called.
    if (shown_.isNull()) p.fillRect(rect(), Qt::black);
    else p.drawImage(0, 0, shown_);
}

}  // namespace vz
