#pragma once
// A flat picture button. Its glyph is a strip of one to three equal images:
// normal, disabled, pressed. The bottom-left pixel's colour is see-through.
#include <QAbstractButton>
#include <functional>
#include <string>

namespace vz {

class GlyphButton : public QAbstractButton {
public:
    explicit GlyphButton(QWidget* parent);
    void SetGlyph(const QImage& strip, int numGlyphs, const std::string& name = {});
    int NumGlyphs() const { return numGlyphs_; }
    const std::string& GlyphName() const { return name_; }
    const QImage& Glyph() const { return strip_; }
    // The hint is the game's own text; the tooltip adds the key that does the same.
    void SetHint(const std::string& hint);
    std::string Hint() const { return hint_; }
    void SetKey(Qt::Key key);
    int Key() const { return key_; }
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    void UpdateTip();
    QImage strip_;
    QImage keyed_;
    int numGlyphs_ = 1;
    std::string name_;
    std::string hint_;
    int key_ = 0;
};

}  // namespace vz
