#include "pet/NamePet.h"

#include "app/Zibble.h"
#include "platform/Language.h"
#include "platform/Resources.h"
#include "platform/widgets/Controls.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>

namespace vz {

std::string PetHint(const std::string& petName) {
    return QTr("Name", "This is %1", "the pet's hint: %1 is its name")
        .arg(QString::fromStdString(petName))
        .toStdString();
}

QString WithoutControlCharacters(const QString& text) {
    QString clean;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control) clean += c;
    return clean;
}

TInputName::TInputName(TForm1& form) : QDialog(nullptr), f(form) {
    OnChosen(f.RenameZibble1, *this, [this] { RenameZibble1Click(); });
    setWindowTitle(QTr("Name", "Enter a name for your new pet:"));
    // No border icons: only the confirmation closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(295, 179);
    KeepDesignFont(this);
    FixGround(this, QColor(212, 208, 200));  // the blue title reads on a light ground, whatever the desktop's
    setModal(false);
    auto* bevel = new QFrame(this);
    bevel->setGeometry(8, 8, 281, 161);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Label2 = new QLabel(QStringLiteral("Virtual Zibble"), this);
    QFont comic(QStringLiteral("Comic Neue"));
    comic.setPixelSize(29);
    Label2->setFont(comic);
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label2->setPalette(blue);
    Label2->move(24, 24);
    Label2->adjustSize();
    Label1 = new QLabel(QTr("Name", "by Zibble Games"), this);
    Label1->move(32, 80);
    Label1->adjustSize();
    Label3 = new QLabel(QTr("Name", "Please enter a name for your pet Zibble:"), this);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->move(16, 104);
    Label3->adjustSize();
    Image1 = new Picture(this, false, false, true);
    Image1->setGeometry(224, 40, 50, 52);
    Image1->SetPicture(BitmapResource("NAMEPET"), "NAMEPET");
    TypeHere = new QLineEdit(QStringLiteral("Oobja"), this);
    TypeHere->setGeometry(16, 128, 105, 21);
    TypeHere->setAccessibleName(QTr("Name", "Name for your pet"));
    Label3->setBuddy(TypeHere);
    Image1->setAccessibleName(QTr("Name", "Zibble", "the picture of a Zibble, as a screen reader names it"));
    bevel->setAccessibleName(QTr("Name", "Frame", "the frame around the dialog, as a screen reader names it"));
    // The name is one line of the statistics file: a pasted line break or other
    // control character would split it.
    connect(TypeHere, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString clean = WithoutControlCharacters(text);
        if (clean != text) TypeHere->setText(clean);
    });
    Button1 = new QPushButton(QTr("Name", "Okay! Let's go!!"), this);
    Button1->setGeometry(127, 128, 90, 21);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    Button1->setFocusPolicy(Qt::ClickFocus);
    Button2 = new QPushButton(QTr("Name", "&Random", "a button that picks a name; & marks the key"), this);
    Button2->setGeometry(224, 128, 57, 21);
    Button2->setAutoDefault(false);
    Button2->setFocusPolicy(Qt::ClickFocus);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TInputName::RenameZibble1Click() {
    if (!f.platform.dialogs.AskYesNo(Tr("Name", "Are you sure you want to reset your Virtual Zibble?"))) return;
    f.files.KeepCurrentPet();  // a reset answered Yes by mistake can be undone
    f.EndLife();               // whatever the old pet was doing ends here, and reaches no new pet
    f.TimerEvent->SetEnabled(false);
    f.SickTimer->SetEnabled(false);
    f.SleepTimer->SetEnabled(false);
    f.pet.IsAsleep = false;
    f.HungryTimer->SetEnabled(false);
    f.ThirstyTimer->SetEnabled(false);
    f.setEnabled(false);  // no input until the intro movie has ended
    show();
    raise();
    activateWindow();
    Button2Click();
}

void TInputName::Button2Click() {
    const int index = f.platform.random.Roll(int(kRandomNames.size()));
    TypeHere->setText(QString::fromLatin1(kRandomNames[std::size_t(index)]));
}

void TInputName::Button1Click() {
    PetState& p = f.pet;
    f.EndLife();
    ResetStatistics(p);
    p.IsDirty = false;
    f.SetStatus("");
    for (Picture* icon : {f.Image2, f.Image3, f.Image4, f.Image7}) icon->hide();
    p.IsGone = false;
    f.stages.BabyStuff();
    p.PetName = WithoutControlCharacters(TypeHere->text()).toStdString();
    f.Image1->SetHint(PetHint(p.PetName));
    hide();
    FormClose();
    f.show();
}

void TInputName::FormClose() {
    f.pet.IntroStarted = true;
    f.PlayIntro();
}

// From the dialog to the end of the intro the pet's clock stands still: nothing
// can switch the tick or a need timer on before the new pet's life begins.
void TInputName::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    f.HoldPetClock(true);
}

void TInputName::closeEvent(QCloseEvent* e) {
    e->ignore();  // only the confirmation closes the dialog
}

void TInputName::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;  // Escape would close it without a pet
    QDialog::keyPressEvent(e);
}

}  // namespace vz
