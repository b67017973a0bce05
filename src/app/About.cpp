/*
 * Builds the About box: a fixed 250×298 non-modal dialog on black, with three pet pictures, a
 * large title, coloured labels, a project link and a button that hides it. The helpers change one
 * palette role at a time on a copy of the widget's palette, so every other colour is kept.
 * OpenFrom ties a menu action to showing the box and bringing it to the front.
 */
#include "app/About.h"

#include "platform/Language.h"
#include "platform/Resources.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Picture.h"

namespace vz {

namespace {
void SetTextColour(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// Blue cannot be read on black: the blue texts stand on a pale ground of their own.
const QColor kPale(224, 232, 255);

// Without autofill, a QLabel does not paint its Window colour, so the pale ground would not show.
void GiveGround(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Bold, centred at the top and wrapped within `at`. A caller may turn wrapping off afterwards, as
// the version line does below.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& at, const QColor& colour, bool underline = false) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(at);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(underline);
    label->setFont(font);
    SetTextColour(label, colour);
    return label;
}

Picture* MakePet(QWidget* parent, const char* name, int x, int y) {
    auto* pic = new Picture(parent, true, false, true);
    pic->move(x, y);
    // The resource name is also passed to the picture along with the bitmap.
    pic->SetPicture(BitmapResource(name), name);
    return pic;
}
}  // namespace

void TAboutBox::OpenFrom(QAction* item) {
    // show, raise and activateWindow together bring a box that is already open, but hidden or
    // covered, to the front with the keyboard.
    OnChosen(item, *this, [this] {
        show();
        raise();
        activateWindow();
    });
}

TAboutBox::TAboutBox() {
    setWindowTitle(QTr("About", "About Zibble version 2.21"));
    // Only title and close hints, so the window manager offers no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(250, 298);
    KeepDesignFont(this);
    // Non-modal: the rest of the game stays usable while the box is open.
    setModal(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    Image3 = MakePet(this, "ABOUT1", 208, 32);
    Image4 = MakePet(this, "ABOUT2", 0, 136);
    Image1 = MakePet(this, "ABOUT3", 208, 256);
    Label2 = new QLabel(QStringLiteral("Virtual Zibble!"), this);
    // The negative top and bottom alignment set the 32-pixel text against the dialog's upper edge.
    Label2->setGeometry(16, -8, 220, 45);
    QFont comic(QStringLiteral("Comic Neue"));
    comic.setPixelSize(32);
    comic.setBold(true);
    Label2->setFont(comic);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    SetTextColour(Label2, Qt::blue);
    GiveGround(Label2, kPale);
    const QColor lime(0, 255, 0), yellow(255, 255, 0);
    VersionLabel = MakeLabel(this, QTr("About", "Final Release 2.21 by Zibble Games"), QRect(6, 40, 211, 26),
                             lime, true);
    CreditsLabel = MakeLabel(this, QTr("About", "Art, sounds and code made with love for Linux"),
                             QRect(40, 104, 161, 41), yellow);
    GetVersionFromLabel = MakeLabel(this, QTr("About", "Get latest version from:"), QRect(56, 232, 133, 13), lime);
    // The rect is 13 pixels high, one line, so wrapping would cut the text.
    GetVersionFromLabel->setWordWrap(false);
    URLLabel1 = new LinkLabel(this, QString::fromLatin1(kProjectPage));
    URLLabel1->setGeometry(5, 248, 238, 13);
    URLLabel1->SetGrounds(kPale, Qt::black);  // aqua under the mouse, on the box's black
    Image3->setAccessibleName(QTr("About", "Zibble waving"));
    Image4->setAccessibleName(QTr("About", "Zibble", "the pet, as a screen reader names its picture"));
    Image1->setAccessibleName(QTr("About", "Zibble smiling"));
    TheButton = new QPushButton(QTr("About", "Okay, go away now"), this);
    TheButton->setGeometry(48, 270, 153, 25);
    // As the default button, Enter triggers it, and TheButtonClick only hides the box.
    TheButton->setDefault(true);
    connect(TheButton, &QPushButton::clicked, this, [this] { TheButtonClick(); });
}

}  // namespace vz
