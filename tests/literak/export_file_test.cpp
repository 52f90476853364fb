// The file writer: whole files replaced at once, and the errors the user
// sees when the file cannot be made or written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "ExportFile.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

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
  qint64 writeData(const char*, qint64) override { return -1; }
};

class FileWriter : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir dir_;
};

TEST_F(FileWriter, ReplacesAnExistingFileWhole) {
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

TEST_P(FileThatCannotBeCreated, ReportsThePathAndWritesNothing) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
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
  EXPECT_EQ(Entries(), QStringList{"folder"});
  EXPECT_EQ(QDir(Path("folder")).entryList(QDir::Files), QStringList{"inny.txt"});
}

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

}  // namespace
