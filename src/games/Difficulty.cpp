#include "games/Difficulty.h"

#include "platform/Language.h"
#include "platform/Resources.h"
#include "platform/widgets/Access.h"
#include "platform/Front.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Picture.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vz {

namespace {
// A panel that chooses when it, its picture or its label is clicked, or when
// it has the focus and Space or Enter is pressed.
class ChoicePanel : public QFrame, public Pressable {
public:
    ChoicePanel(QWidget* parent, int top, const char* picture, const QString& shows, const QString& caption, int key,
                std::function<void()> choose)
        : QFrame(parent), choose_(std::move(choose)) {
        setGeometry(0, top, 129, 53);
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        auto* pic = new Picture(this, false, false, true);
        pic->setGeometry(8, 8, 40, 40);
        pic->SetPicture(BitmapResource(picture), picture);
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
        pic->setAccessibleName(shows);
        auto* label = new QLabel(caption, this);
        QFont font = label->font();
        font.setPointSize(12);
        font.setBold(true);
        label->setFont(font);
        label->move(56, 16);
        label->adjustSize();
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(caption);
        setAccessibleDescription(KeyCaption(QString::number(key)));
        setToolTip(WithKeyTip(caption, QString::number(key)));
    }
    bool IsPressable() const override { return true; }
    void Press() override { choose_(); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (rect().contains(e->position().toPoint())) choose_();
    }
    void keyPressEvent(QKeyEvent* e) override {
        const int k = e->key();
        if (!e->isAutoRepeat() && (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)) {
            choose_();
            return;
        }
        QFrame::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        DrawFocusMark(p, rect().adjusted(1, 1, -1, -1));
    }

private:
    std::function<void()> choose_;
};

}  // namespace

TDifficultyForm::TDifficultyForm() : QDialog(nullptr) {
    InstallAccessibility();  // the panels are buttons to a screen reader
    setWindowTitle(QTr("Saucers", "Difficulty?"));
    // A tool window without title-bar buttons: a choice closes it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(130, 203);
    KeepDesignFont(this);
    setModal(false);
    // Never exec()'d: it may be mapped again to come back in front of the room.
    setProperty(kMayRemap, true);
    auto* title = new QLabel(QTr("Saucers", "Difficulty Level:"), this);
    QFont font = title->font();
    font.setPixelSize(15);  // the design's 13 points, narrowed to fit the chooser
    font.setBold(true);
    title->setFont(font);
    title->move(4, 6);
    title->adjustSize();
    // Each panel: its picture, what the picture shows, the level and the level's key.
    easy_ = new ChoicePanel(this, 28, "EASY", QTr("Saucers", "One saucer"), QTr("Saucers", "Easy"), 1,
                            [this] { EasyClick(); });
    new ChoicePanel(this, 88, "MEDIUM", QTr("Saucers", "Two saucers"), QTr("Saucers", "Medium"), 2, [this] { MedClick(); });
    new ChoicePanel(this, 148, "HARD", QTr("Saucers", "Three saucers"), QTr("Saucers", "Hard"), 3, [this] { HardClick(); });
}

void TDifficultyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!Remapping(*this)) easy_->setFocus();  // each choosing starts on Easy, whatever was chosen last
}

void TDifficultyForm::Choose(int timeLeft, int interval) {
    if (OnChoice) OnChoice(timeLeft, interval);
    choosing_ = true;
    close();
    choosing_ = false;
}

void TDifficultyForm::closeEvent(QCloseEvent* e) {
    if (!choosing_) {  // only a choice closes it
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
    if (OnFormClose) OnFormClose();
}

void TDifficultyForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !e->isAutoRepeat()) {
        switch (e->key()) {
            case Qt::Key_1: EasyClick(); return;
            case Qt::Key_2: MedClick(); return;
            case Qt::Key_3: HardClick(); return;
            default: break;
        }
    }
    QDialog::keyPressEvent(e);
}

}  // namespace vz
