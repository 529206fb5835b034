// Root writes wherever permissions say it may not, so the folder is made immutable instead,
// and a full disk is a limit on the size of the files this process writes.
#include "saveobstacles.h"

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace stavemere::test {

namespace {

// Runs chattr; returns what went wrong, or nothing.
QString Chattr(const QString& flag, const QString& path) {
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {flag, path});
    if (!chattr.waitForFinished(-1) || chattr.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("chattr could not run: %1").arg(chattr.errorString());
    if (chattr.exitCode() != 0)
        return QString::fromLocal8Bit(chattr.readAllStandardError()).trimmed();
    return {};
}

// Smaller than any reading file.
constexpr rlim_t WriteLimitBytes = 64;
rlimit g_savedLimit{};
void (*g_savedHandler)(int) = SIG_DFL;

} // namespace

SystemObstacle LockFolder(const QString& folder) {
    const QString failure = Chattr(QStringLiteral("+i"), folder);
    if (!failure.isEmpty())
        return {{}, QStringLiteral("the folder cannot be made immutable: ") + failure};
    return {QStringLiteral("Operation not permitted"), {}};
}

void UnlockFolder(const QString& folder) {
    Chattr(QStringLiteral("-i"), folder);
}

SystemObstacle FillDisk() {
    if (getrlimit(RLIMIT_FSIZE, &g_savedLimit) != 0)
        return {{}, QStringLiteral("the limit on file sizes cannot be read")};
    rlimit limit = g_savedLimit;
    limit.rlim_cur = WriteLimitBytes;
    // Past the limit a write stops short and then fails with EFBIG, as on a full disk, instead
    // of ending the process.
    g_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::signal(SIGXFSZ, g_savedHandler);
        return {{}, QStringLiteral("the limit on file sizes cannot be set")};
    }
    return {QStringLiteral("File too large"), {}};
}

void EmptyDisk() {
    setrlimit(RLIMIT_FSIZE, &g_savedLimit);
    std::signal(SIGXFSZ, g_savedHandler);
}

// The kernel lists a process's memory as a file, but unmapped addresses, the first page among
// them, cannot be read.
QString UnreadableFile() {
    return QFile::exists(QStringLiteral("/proc/self/mem")) ? QStringLiteral("/proc/self/mem")
                                                           : QString();
}

QString UnreadableFileReason() {
    return QStringLiteral("it cannot be read (Input/output error)");
}

QString MakePipe(const QString& path) {
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

} // namespace stavemere::test
