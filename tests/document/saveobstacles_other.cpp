// Where the system gives a test no way to make a folder unwritable, a disk full or a file
// unreadable, those rows are skipped.
#include "saveobstacles.h"

namespace stavemere::test {

namespace {
const QString NoWay = QStringLiteral("this system gives a test no way to do this");
}

SystemObstacle LockFolder(const QString&) {
    return {{}, NoWay};
}

void UnlockFolder(const QString&) {}

SystemObstacle FillDisk() {
    return {{}, NoWay};
}

void EmptyDisk() {}

QString UnreadableFile() {
    return {};
}

QString UnreadableFileReason() {
    return {};
}

QString MakePipe(const QString&) {
    return NoWay;
}

} // namespace stavemere::test
