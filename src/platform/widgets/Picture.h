#pragma once
// A picture control: self-sizing or stretched, optionally transparent by the
// colour of its picture's bottom-left pixel. It remembers the name of the
// resource it shows, so the game state can be read back in tests.
#include "platform/widgets/Access.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>

namespace vz {

class Picture : public QWidget, public Pressable {
public:
    explicit Picture(QWidget* parent, bool autoSize = false, bool stretch = false, bool transparent = false);

    void SetPicture(const QImage& image, const std::string& name = {});
    void Clear();
    bool HasPicture() const { return !image_.isNull(); }
    const QImage& Image() const { return image_; }
    const std::string& PictureName() const { return name_; }
    void SetHint(const std::string& hint);
    std::string Hint() const;

    // Height 0 hides a control without changing whether it is shown.
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }

    std::function<void(Qt::MouseButton)> OnMouseDown, OnMouseUp, OnDblClick;
    std::function<void(Qt::MouseButton, QPoint)> OnMouseDownAt;  // with the point in the picture's own coordinates
    std::function<void()> OnMouseMove, OnClick;

    // A picture the player clicks: it takes the keyboard focus, Space clicks it, and a screen reader sees a button with that name.
    void SetPressable(const QString& accessibleName);
    bool IsPressable() const override { return pressable_; }
    void Press() override {
        if (!isEnabled()) return;
        if (OnActivate) OnActivate();
        else if (OnClick) OnClick();
    }
    std::function<void()> OnActivate;  // what a key does, where it is not a click

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool autoSize_, stretch_, transparent_;
    QImage image_;
    QPixmap shown_;
    // The pet flips between the same few pictures all day: keep their see-through forms.
    std::unordered_map<qint64, QPixmap> keyed_;
    std::string name_;
    bool pressed_ = false;
    bool pressable_ = false;
};

// The picture with the colour of its bottom-left pixel made see-through.
QImage WithTransparentKey(const QImage& image);

}  // namespace vz
