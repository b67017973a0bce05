/*
 * Shows the kept backups of the pet's folder in a modal box and brings one back once the player
 * confirms. Open fills Listed and the list widget from the same vector, so a row number names the
 * same Backup in both. RestoreClick reads that row, refuses a backup whose stats are not valid,
 * and asks with the pet's name and the save date. Only then does it hide the box and pass a copy
 * of the Backup to the form's RestoreBackup.
 */
#include "app/RestoreBox.h"

#include "app/Zibble.h"
#include "platform/Language.h"
#include "platform/widgets/Access.h"

#include <QLocale>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vz {

TRestoreBox::TRestoreBox(TForm1& form) : QDialog(&form), f(form) {
    // The Restore a backup item is wired here rather than in the form's Wire, so each choice lists
    // the backups again before showing them.
    OnChosen(f.RestoreBackup1, *this, [this] { Open(); });
    setWindowTitle(QTr("Backups", "Restore a backup"));
    setWindowModality(Qt::ApplicationModal);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    List = new QListWidget(this);
    List->setAccessibleName(QTr("Backups", "Backups"));
    List->setMinimumSize(460, 200);
    SayCurrentEntryOnFocus(List);
    RestoreButton = new QPushButton(QTr("Backups", "&Restore"), this);
    RestoreButton->setDefault(true);
    CancelButton = new QPushButton(QTr("Backups", "Cancel"), this);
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
    // A row whose stats are not valid can be selected but not restored, and row -1, with nothing
    // current, also disables the button.
    connect(List, &QListWidget::currentRowChanged, this,
            [this](int row) { RestoreButton->setEnabled(row >= 0 && Listed[std::size_t(row)].Stats.Valid); });
}

void TRestoreBox::Open() {
    Listed = ListBackups(f.WorkDir);
    List->clear();
    for (const Backup& b : Listed) List->addItem(QString::fromStdString(DescribeBackup(b)));
    Label1->setText(Listed.empty()
                        ? QTr("Backups", "No backups yet: the game keeps one each time it saves your pet.")
                        : QTr("Backups", "Choose a saved pet to bring back. The pet you have now is kept as a "
                                         "backup first."));
    List->setCurrentRow(Listed.empty() ? -1 : 0);
    RestoreButton->setEnabled(!Listed.empty() && Listed.front().Stats.Valid);
    show();
    raise();
    activateWindow();
}

void TRestoreBox::RestoreClick() {
    const int row = List->currentRow();
    // Guards against no current row and against a row past the end of Listed, so Listed is never
    // indexed out of range.
    if (row < 0 || std::size_t(row) >= Listed.size()) return;
    const Backup chosen = Listed[std::size_t(row)];
    if (!chosen.Stats.Valid) {
        f.platform.dialogs.Error(Tr("Backups", kChangedBackup));
        return;
    }
    const QString when = QLocale().toString(chosen.Taken, QTr("Backups", "d MMMM yyyy, HH:mm", "a date format; the month in words"));
    const QString ask =
        QTr("Backups", "Bring back %1 as saved on %2? The pet you have now is kept as a backup first.")
            .arg(QString::fromStdString(chosen.Stats.PetName), when);
    // Answering no leaves the box open with the same row still chosen.
    if (!f.platform.dialogs.AskYesNo(ask.toStdString())) return;
    hide();
    f.RestoreBackup(chosen);
}

}  // namespace vz
