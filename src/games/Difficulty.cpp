#include "games/Difficulty.h"

#include "platform/Resources.h"
#include "platform/widgets/Picture.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vz {

namespace {
// A panel that chooses when it, its picture or its label is clicked.
class ChoicePanel : public QFrame {
public:
    ChoicePanel(QWidget* parent, int top, const char* picture, const char* caption, std::function<void()> choose)
        : QFrame(parent), choose_(std::move(choose)) {
        setGeometry(0, top, 129, 53);
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setCursor(Qt::PointingHandCursor);
        auto* pic = new Picture(this, false, false, true);
        pic->setGeometry(8, 8, 40, 40);
        pic->SetPicture(BitmapResource(picture), picture);
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        QFont font = label->font();
        font.setPointSize(12);
        font.setBold(true);
        label->setFont(font);
        label->move(56, 16);
        label->adjustSize();
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(QString::fromLatin1(caption));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (rect().contains(e->position().toPoint())) choose_();
    }

private:
    std::function<void()> choose_;
};
}  // namespace

TDifficultyForm::TDifficultyForm() : QDialog(nullptr) {
    setWindowTitle(QStringLiteral("Difficulty?"));
    // A tool window without title-bar buttons: a choice closes it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(130, 203);
    setModal(false);
    auto* title = new QLabel(QStringLiteral("Difficulty Level:"), this);
    QFont font = title->font();
    font.setPixelSize(15);  // the design's 13 points, narrowed to fit the chooser
    font.setBold(true);
    title->setFont(font);
    title->move(4, 6);
    title->adjustSize();
    new ChoicePanel(this, 28, "EASY", "Easy", [this] { EasyClick(); });
    new ChoicePanel(this, 88, "MEDIUM", "Medium", [this] { MedClick(); });
    new ChoicePanel(this, 148, "HARD", "Hard", [this] { HardClick(); });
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
    QDialog::keyPressEvent(e);
}

}  // namespace vz
