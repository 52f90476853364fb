// The file writer: whole files replaced at once, and the errors the user
// sees when the file cannot be made or written.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "ExportFile.h"
#include "cp1250.h"
#include "file_contents.h"

namespace {

// ASSERT_TRUE returns from Put alone, so the calling test carries on after a failed open. The file
// is flushed and closed when `file` goes out of scope, before the caller reads it.
void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A disk that fails every write, as a full or vanished one would.
class FailingSaveFile : public QSaveFile {
 public:
  using QSaveFile::QSaveFile;

 protected:
  // -1 is how a QIODevice reports a failed write to its caller.
  qint64 writeData(const char*, qint64) override { return -1; }
};

class FileWriter : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Hidden entries are listed too, so a temporary file with a leading dot would also show up.
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir dir_;
};

TEST_F(FileWriter, ReplacesAnExistingFileWhole) {
  // The old text is longer than the new one, so an overwrite that failed to truncate would leave a
  // visible tail.
  Put(Path("lista.txt"), "dawna zawartość, dłuższa niż nowa\r\n");
  literak::WriteFileAtomically(Path("lista.txt"), "kot\r\npies\r\n");
  EXPECT_EQ(Contents(Path("lista.txt")), QByteArray("kot\r\npies\r\n"));
  EXPECT_EQ(Entries(), QStringList{"lista.txt"});  // no temporary file left behind
}

TEST_F(FileWriter, EmptyTextLeavesAnEmptyFile) {
  Put(Path("lista.txt"), "kot\r\n");
  literak::WriteFileAtomically(Path("lista.txt"), "");
  literak::WriteFileAtomically(Path("nowy"), "");
  EXPECT_EQ(Contents(Path("lista.txt")), QByteArray(""));
  EXPECT_EQ(Contents(Path("nowy")), QByteArray(""));
}

TEST_F(FileWriter, WritesBytesAsGiven) {
  // The explicit length carries the string past the NUL at index 4, where a plain C string would
  // stop. The literal is split after \x9F because "d" is a hex digit and would be read as part of
  // the escape.
  const std::string bytes(
      "\x9F"
      "d\r\n\0\xFF\r\n",
      7);
  literak::WriteFileAtomically(Path("wyniki"), bytes);
  EXPECT_EQ(Contents(Path("wyniki")), QByteArray(bytes.data(), 7));
}

struct CreateCase {
  const char* name;
  const char* relative_path;  // UTF-8, under the test's folder
  const char* shown_tail;     // what() after the folder, Windows-1250
};

class FileThatCannotBeCreated : public FileWriter,
                                public ::testing::WithParamInterface<CreateCase> {};

// Text() keeps the path in Unicode, while what() holds it in Windows-1250: "ą" becomes \xB9, and a
// character the code page lacks is spelled out, as in <U+65E5>.
TEST_P(FileThatCannotBeCreated, ReportsThePathAndWritesNothing) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  // A file inside the folder shows that a failed save onto the folder's own name leaves its
  // contents alone.
  Put(Path("folder/inny.txt"), "x");
  const QString path = Path(QString::fromUtf8(GetParam().relative_path));
  try {
    literak::WriteFileAtomically(path, "kot\r\n");
    ADD_FAILURE() << "no error";
  } catch (const literak::FileError& error) {
    EXPECT_EQ(error.Text(), "Cannot create file " + path);
    EXPECT_EQ(std::string(error.what()),
              "Cannot create file " + dir_.path().toStdString() + GetParam().shown_tail);
  }
  // Also proves that the missing "brak" folder was not created along the way.
  EXPECT_EQ(Entries(), QStringList{"folder"});
  EXPECT_EQ(QDir(Path("folder")).entryList(QDir::Files), QStringList{"inny.txt"});
}

// Three rows fail because "brak" does not exist, and FolderInTheWay because the target is itself a
// folder.
INSTANTIATE_TEST_SUITE_P(
    Export, FileThatCannotBeCreated,
    ::testing::Values(CreateCase{"MissingFolder", "brak/lista.txt", "/brak/lista.txt"},
                      CreateCase{"FolderInTheWay", "folder", "/folder"},
                      CreateCase{"PolishNameKeepsItsLetters", "brak/źródło.txt",
                                 "/brak/\x9Fr\xF3"
                                 "d\xB3o.txt"},
                      CreateCase{"CharacterOutsideTheCodePage", "brak/日本ą.txt",
                                 "/brak/<U+65E5><U+672C>\xB9.txt"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileWriter, FailedWriteLeavesTheExistingFileAsItWas) {
  Put(Path("lista.txt"), "poprzednia lista\r\n");
  try {
    // Leaving the try block destroys `file` uncommitted, and QSaveFile then discards its temporary
    // file, so the folder can be checked below.
    FailingSaveFile file(Path("lista.txt"));
    literak::WriteFileAtomically(file, "kot\r\npies\r\n");
    ADD_FAILURE() << "no error";
  } catch (const literak::FileError&) {
    ADD_FAILURE() << "reported as a file that cannot be created";
  } catch (const literak::Error& error) {
    EXPECT_STREQ(error.what(), "Stream write error");
  }
  EXPECT_EQ(Contents(Path("lista.txt")), QByteArray("poprzednia lista\r\n"));
  EXPECT_EQ(Entries(), QStringList{"lista.txt"});
}

// The return type needs the word `struct`, because the function stat() hides the type of the same
// name. On failure the caller gets a zeroed status along with the recorded failure.
struct stat Status(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
  return status;
}

// Serves as both the user id and the group id.
constexpr uid_t kNobody = 65534;

// Runs `save` in a child process as a user other than the folder's owner:
// as root, which may write anywhere, the child becomes "nobody"; any other
// user stays itself, since a folder without the write right refuses even
// its owner. Returns what `save` returned, or the error it threw.
std::string AsAnotherUser(const std::function<void()>& save) {
  int out[2];
  if (::pipe(out) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    std::string result = "saved";
    // The order matters: groups and group id must go first, because after setuid() the process no
    // longer has the right to change them.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      // `save` is not run here, since root would pass every permission check; the text matches no
      // expected result, so the test fails.
      result = "<cannot become nobody>";
    } else {
      try {
        save();
      } catch (const std::exception& error) {
        // what() is in Windows-1250, while the tests compare with UTF-8 paths.
        result = cp1250::ToUtf8(error.what());
      }
    }
    // _exit() ends the child without running destructors. A normal return would destroy the
    // child's copy of the fixture, and its QTemporaryDir would delete the folder the parent is
    // still checking.
    const ssize_t written = ::write(out[1], result.data(), result.size());
    ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  ::close(out[1]);
  std::string result;
  char buffer[256];
  // read() returns 0 only when every write end is closed, which is why the parent closes its own
  // first. Reading before waitpid() keeps a child with a long message from blocking on a full
  // pipe.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that was killed or could not write its whole result is reported here, apart from any
  // mismatch in the text.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return result;
}

// Saving over a file whose folder the user may not write to.
class FolderWithoutWriteRight : public FileWriter {
 protected:
  void SetUp() override {
    // QTemporaryDir makes its folder accessible to the owner alone, so without this "nobody" could
    // not even reach the files inside.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  }
  void Lock(mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(Path("folder")).constData(), mode), 0);
  }
  // Gives the write right back before dir_ is destroyed; otherwise an owner other than root could
  // not delete the folder's contents.
  void TearDown() override { Lock(0755); }
  QStringList FolderEntries() const {
    return QDir(Path("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // A file anyone may write, in a folder that refuses new files.
  QString WritableFile() {
    const QString path = Path("folder/lista.txt");
    Put(path, "poprzednia lista, dłuższa niż nowa\r\n");
    // Set explicitly, because the umask would normally take the write right from others. The file
    // must be made before Lock(0555), which stops an ordinary user from adding it.
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    Lock(0555);
    return path;
  }
};

TEST_F(FolderWithoutWriteRight, WritesAWritableFileInPlace) {
  const QString path = WritableFile();
  const struct stat before = Status(path);
  EXPECT_EQ(AsAnotherUser([&] { literak::WriteFileAtomically(path, "kot\r\npies\r\n"); }), "saved");
  EXPECT_EQ(Contents(path), QByteArray("kot\r\npies\r\n"));
  const struct stat after = Status(path);
  // The same inode means the file was written in place; a replacement would be a new file with
  // another number.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(FolderEntries(), QStringList{"lista.txt"});
}

TEST_F(FolderWithoutWriteRight, FileWithoutWriteRightIsRefusedAndKept) {
  const QString path = WritableFile();
  // Now neither way is open: the folder takes no new file and the file takes no writes. The locked
  // folder does not hinder chmod(), which changes the file and not its folder entry.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  EXPECT_EQ(AsAnotherUser([&] { literak::WriteFileAtomically(path, "kot\r\n"); }),
            "Cannot create file " + path.toStdString());
  EXPECT_EQ(Contents(path), QByteArray("poprzednia lista, dłuższa niż nowa\r\n"));
  EXPECT_EQ(FolderEntries(), QStringList{"lista.txt"});
}

TEST_F(FolderWithoutWriteRight, NewFileCannotBeCreated) {
  // There is no existing file to write in place, so the save has nothing to fall back on.
  Lock(0555);
  const QString path = Path("folder/nowy.txt");
  EXPECT_EQ(AsAnotherUser([&] { literak::WriteFileAtomically(path, "kot\r\n"); }),
            "Cannot create file " + path.toStdString());
  EXPECT_TRUE(FolderEntries().isEmpty());
}

// The replacement is a new file, made by whoever saves.
TEST_F(FileWriter, ReplacementKeepsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const QString path = Path("lista.txt");
  Put(path, "poprzednia lista\r\n");
  const QByteArray name = QFile::encodeName(path);
  // Owner before mode, because chown() may clear the setgid bit that 02640 sets.
  ASSERT_EQ(::chown(name.constData(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(name.constData(), 02640), 0);
  literak::WriteFileAtomically(path, "kot\r\n");
  EXPECT_EQ(Contents(path), QByteArray("kot\r\n"));
  const struct stat after = Status(path);
  EXPECT_EQ(after.st_uid, kNobody);
  EXPECT_EQ(after.st_gid, kNobody);
  // The mask drops the file type and keeps the permission bits along with setuid, setgid and
  // sticky.
  EXPECT_EQ(after.st_mode & 07777, 02640u);
  EXPECT_EQ(Entries(), QStringList{"lista.txt"});
}

// Another user's file in a folder open to all: replacing it would make it
// the saver's own, so it is written in place.
TEST_F(FolderWithoutWriteRight, FileOfAnotherUserKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  const QString path = Path("folder/lista.txt");
  Put(path, "poprzednia lista\r\n");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
  // Here the saver could create a replacement, unlike under 0555, so only the file's owner speaks
  // for writing in place.
  Lock(0777);
  const struct stat before = Status(path);
  EXPECT_EQ(AsAnotherUser([&] { literak::WriteFileAtomically(path, "kot\r\n"); }), "saved");
  EXPECT_EQ(Contents(path), QByteArray("kot\r\n"));
  const struct stat after = Status(path);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(FolderEntries(), QStringList{"lista.txt"});
}

}  // namespace
