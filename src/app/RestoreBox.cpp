#include "app/RestoreBox.h"

#include "app/Zibble.h"
#include "platform/widgets/Access.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vz {

TRestoreBox::TRestoreBox(TForm1& form) : QDialog(&form), f(form) {
    OnChosen(f.RestoreBackup1, *this, [this] { Open(); });
    setWindowTitle(QStringLiteral("Restore a backup"));
    setWindowModality(Qt::ApplicationModal);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    List = new QListWidget(this);
    List->setAccessibleName(QStringLiteral("Backups"));
    List->setMinimumSize(460, 200);
    SayCurrentEntryOnFocus(List);
    RestoreButton = new QPushButton(QStringLiteral("&Restore"), this);
    RestoreButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RestoreButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(List);
    layout->addLayout(buttons);
    connect(RestoreButton, &QPushButton::clicked, this, [this] { RestoreClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { hide(); });
    connect(List, &QListWidget::itemDoubleClicked, this, [this] { RestoreClick(); });  // Return goes to the default button
    connect(List, &QListWidget::currentRowChanged, this,
            [this](int row) { RestoreButton->setEnabled(row >= 0 && Listed[std::size_t(row)].Stats.Valid); });
}

void TRestoreBox::Open() {
    Listed = ListBackups(f.WorkDir);
    List->clear();
    for (const Backup& b : Listed) List->addItem(QString::fromStdString(DescribeBackup(b)));
    Label1->setText(Listed.empty()
                        ? QStringLiteral("No backups yet: the game keeps one each time it saves your pet.")
                        : QStringLiteral("Choose a saved pet to bring back. The pet you have now is kept as a "
                                         "backup first."));
    List->setCurrentRow(Listed.empty() ? -1 : 0);
    RestoreButton->setEnabled(!Listed.empty() && Listed.front().Stats.Valid);
    show();
    raise();
    activateWindow();
}

void TRestoreBox::RestoreClick() {
    const int row = List->currentRow();
    if (row < 0 || std::size_t(row) >= Listed.size()) return;
    const Backup chosen = Listed[std::size_t(row)];
    if (!chosen.Stats.Valid) {
        f.platform.dialogs.Error(kChangedBackup);
        return;
    }
    const std::string when = chosen.Taken.toString(QStringLiteral("d MMMM yyyy, HH:mm")).toStdString();
    if (!f.platform.dialogs.AskYesNo("Bring back " + chosen.Stats.PetName + " as saved on " + when +
                                     "? The pet you have now is kept as a backup first."))
        return;
    hide();
    f.RestoreBackup(chosen);
}

}  // namespace vz
