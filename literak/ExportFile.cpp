#include "ExportFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <optional>

namespace literak {

namespace {

FileError CannotCreate(const QString& path) {
  return FileError(QStringLiteral("Cannot create file ") + path);
}

std::optional<struct stat> ExistingFile(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return status;
}

// Gives the open file the owner, group and mode of the file it is to
// replace. A new file belongs to whoever writes it, and QSaveFile copies
// only the read, write and execute bits. False when the system does not let
// this user give the file away (the target belongs to someone else).
bool TakeOverOwnerAndMode(int descriptor, const struct stat& target) {
  struct stat written {};
  if (::fstat(descriptor, &written) != 0) return false;
  // Written in place: nothing changes hands.
  if (written.st_dev == target.st_dev && written.st_ino == target.st_ino) return true;
  if ((written.st_uid != target.st_uid || written.st_gid != target.st_gid) &&
      ::fchown(descriptor, target.st_uid, target.st_gid) != 0)
    return false;
  return ::fchmod(descriptor, target.st_mode & 07777) == 0;
}

void WriteInPlace(const QString& path, std::string_view bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw CannotCreate(path);
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size || !file.flush()) throw Error("Stream write error");
}

}  // namespace

void WriteFileAtomically(const QString& path, std::string_view bytes) {
  QSaveFile file(path);
  WriteFileAtomically(file, bytes);
}

void WriteFileAtomically(QSaveFile& file, std::string_view bytes) {
  // A folder that refuses the temporary file may still hold a file the user
  // can write: that file is then emptied and written in place.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) throw CannotCreate(file.fileName());
  if (const auto target = ExistingFile(file.fileName());
      target && !TakeOverOwnerAndMode(file.handle(), *target)) {
    // Replacing the file would hand it to this user: it keeps its owner
    // when written in place instead.
    file.cancelWriting();
    file.commit();  // only removes the temporary file
    WriteInPlace(file.fileName(), bytes);
    return;
  }
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    file.cancelWriting();
    throw Error("Stream write error");
  }
  if (!file.commit()) {
    // The text was written; what failed is putting the file in its place
    // under the chosen name.
    if (file.error() == QFileDevice::RenameError) throw CannotCreate(file.fileName());
    throw Error("Stream write error");
  }
}

}  // namespace literak
