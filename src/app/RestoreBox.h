#pragma once
// TRestoreBox: the list of kept backups, newest first, from which the player
// brings a saved pet back.
#include "pet/Backups.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <vector>

namespace vz {

class TForm1;

class TRestoreBox : public QDialog {
public:
    explicit TRestoreBox(TForm1& form);
    // Lists the backups as they are now and shows the box.
    void Open();
    // Asks, then makes the chosen backup the current pet.
    void RestoreClick();

    QLabel* Label1;
    QListWidget* List;
    QPushButton* RestoreButton;
    QPushButton* CancelButton;
    std::vector<Backup> Listed;

private:
    TForm1& f;
};

}  // namespace vz
