// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/atomic_file.h"

#include "core/errors.h"
#include "output/report_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace report_file {

namespace {

[[noreturn]] void failWithSystemReason(const QString& path, int errorNumber) {
    failToCreate(path, QString::fromStdString(systemReason(errorNumber)));
}

[[noreturn]] void failToWrite() {
    throw core::FileError("Stream write error");
}

QByteArray freshHiddenName(const QByteArray& folder) {
    return folder + "/.attenuator-" +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// The file being written: an open descriptor and, once it has one, its temporary name. Whatever
// has not been given the final name is removed with it.
class TemporaryFile {
public:
    TemporaryFile(int descriptor, QByteArray name)
        : descriptor_(descriptor)
        , name_(std::move(name)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        ::close(descriptor_);
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }

    // An unnamed file in `folder` where its file system has them, else one under a fresh
    // hidden name.
    static TemporaryFile create(const QString& path, const QByteArray& folder, mode_t mode);

    void takePermissions(mode_t mode) const { ::fchmod(descriptor_, mode & 07777); }
    void write(std::string_view bytes) const;
    // Gives the file the name `target`, replacing a file of that name in one step.
    void commit(const QString& path, const QByteArray& folder, const QByteArray& target);

private:
    bool linkAs(const QByteArray& name) const;

    int descriptor_;
    QByteArray name_;
};

TemporaryFile TemporaryFile::create(const QString& path, const QByteArray& folder, mode_t mode) {
    const int unnamed = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0)
        return TemporaryFile(unnamed, {});
    if (errno != EOPNOTSUPP && errno != EISDIR)
        failWithSystemReason(path, errno);
    for (;;) {
        QByteArray name = freshHiddenName(folder);
        const int named = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (named >= 0)
            return TemporaryFile(named, std::move(name));
        if (errno != EEXIST)
            failWithSystemReason(path, errno);
    }
}

void TemporaryFile::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            failToWrite();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool TemporaryFile::linkAs(const QByteArray& name) const {
    const QByteArray descriptorPath = "/proc/self/fd/" + QByteArray::number(descriptor_);
    return ::linkat(AT_FDCWD, descriptorPath.constData(), AT_FDCWD, name.constData(),
                    AT_SYMLINK_FOLLOW) == 0;
}

void TemporaryFile::commit(const QString& path, const QByteArray& folder,
                           const QByteArray& target) {
    if (name_.isEmpty()) {
        // A free name takes the file at once; an existing file is replaced through a rename.
        if (linkAs(target))
            return;
        if (errno != EEXIST)
            failWithSystemReason(path, errno);
        for (name_ = freshHiddenName(folder); !linkAs(name_); name_ = freshHiddenName(folder)) {
            if (errno != EEXIST) {
                name_.clear();
                failWithSystemReason(path, errno);
            }
        }
    }
    if (::rename(name_.constData(), target.constData()) != 0)
        failWithSystemReason(path, errno);
    name_.clear();
}

// The file `path` names once its symbolic links are followed, so that a save through a link
// replaces the linked file and keeps the link.
QFileInfo finalFile(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? QFileInfo(path) : file;
}

} // namespace

std::string systemReason(int errorNumber) {
    static const locale_t messages = [] {
        const locale_t russian =
            newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ru_RU.UTF-8", locale_t(nullptr));
        return russian != locale_t(nullptr) ? russian
                                            : newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    }();
    return strerror_l(errorNumber, messages);
}

void writeAtomically(const QString& path, std::string_view bytes) {
    // No file name can hold a NUL: the system would see the name cut short at it.
    if (path.contains(QChar(u'\0')))
        failWithSystemReason(path, EINVAL);
    const QFileInfo file = finalFile(path);
    const QByteArray target = QFile::encodeName(file.filePath());
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    struct stat existing {};
    const bool replacing = ::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    // Unreadable to others until it has the replaced file's permissions.
    TemporaryFile temporary = TemporaryFile::create(path, folder, replacing ? 0600 : 0666);
    if (replacing)
        temporary.takePermissions(existing.st_mode);
    temporary.write(bytes);
    temporary.commit(path, folder, target);
}

} // namespace report_file
