#pragma once
// Only one game runs at a time. The marker is "OnlyOne" plus the first 20
// characters of the title. A second start asks the first to restore or raise
// its window and then ends without saving anything.
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace vz {

class SingleInstance {
public:
    explicit SingleInstance(const QString& title);
    ~SingleInstance();
    // True when another instance runs; it has then been asked to show itself.
    bool AnotherRunning() const { return another_; }
    // Called in the first instance when a later start asks it to show itself.
    std::function<void()> OnRaiseRequest;
    static QString MarkerName(const QString& title);

private:
    bool another_ = false;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace vz
