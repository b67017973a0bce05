#pragma once
// A room with its name dialog and restore box, for the tests of backups and restores.
#include "Fixture.h"

#include "app/RestoreBox.h"
#include "pet/Backups.h"
#include "pet/NamePet.h"

namespace vz::test {

class BackupsFixture : public RoomTest {
protected:
    std::unique_ptr<TInputName> names;
    std::unique_ptr<TRestoreBox> box;

    void TearDown() override { EndRoom(); }
    // The box and the dialog are the room's children: they go first.
    void EndRoom() {
        box.reset();
        names.reset();
        form.reset();
    }
    TForm1& WithBoxes(TForm1& f) {
        names = std::make_unique<TInputName>(f);
        box = std::make_unique<TRestoreBox>(f);
        return f;
    }
    std::vector<Backup> Backups() const { return ListBackups(Dir()); }
};

}  // namespace vz::test
