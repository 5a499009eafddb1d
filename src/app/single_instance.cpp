#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>

namespace kavrel {

namespace {

std::unique_ptr<QLockFile> lockAt(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // A running copy keeps its lock however long it runs; only a lock whose
    // process is gone counts as stale.
    lock->setStaleLockTime(0);
    lock->tryLock(0);
    return lock;
}

// Where the lock goes when the program folder cannot hold one (a folder the
// user may not write to): one lock per program folder in the temporary folder.
QString fallbackLockPath(const QString& programFolder) {
    const QByteArray key =
        QCryptographicHash::hash(QDir(programFolder).absolutePath().toUtf8(), QCryptographicHash::Sha1);
    return QDir::temp().filePath(QStringLiteral("kavrel-%1.lock").arg(QString::fromLatin1(key.toHex().left(16))));
}

}  // namespace

SingleInstance::SingleInstance(const QString& programFolder) {
    lock_ = lockAt(QDir(programFolder).filePath(QString::fromLatin1(kLockName)));
    if (lock_->error() != QLockFile::NoError && lock_->error() != QLockFile::LockFailedError)
        lock_ = lockAt(fallbackLockPath(programFolder));
    // When no lock can be made at all the program still starts: refusing to
    // start for good would be worse than the rare second copy.
    anotherIsRunning_ = lock_->error() == QLockFile::LockFailedError;
}

}  // namespace kavrel
