// The window's check of the program's data in the background: a damaged
// part is named in Polish once the check is over, and a sound program file
// is remembered and not checked again until it changes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "DataCheck.h"
#include "MainWindow.h"
#include "data_parts.h"
#include "dialog_texts.h"
#include "embedded_parts.h"
#include "fixture_dictionaries.h"
#include "message_box_capture.h"
#include "test_application.h"

namespace {

using literak::DataPart;
using literak::testing::Box;
using literak::testing::CaptureNextBox;
using platform::testing::TestApplication;

class ProgramDataCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings go to a folder of the test's own.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    TestApplication().SetTitle("Literak");
    platform::SetDialogTexts(platform::PolishDialogTexts());
    // Parts of a few megabytes, so that the check takes several steps.
    for (std::size_t i = 0; i < (3u << 20) + 5; ++i)
      list_ += static_cast<char>('a' + (i * 7919) % 26);
    index_.assign(std::size_t{1} << 20, '\x40');
    index_.append("index");
    damaged_index_ = index_;
    damaged_index_[index_.size() / 2] ^= 0x01;
    program_ = dir_.filePath(QStringLiteral("literak"));
    WriteProgram("program");
  }

  std::vector<DataPart> Parts(const std::string& index) const {
    return {{"slownik", list_, list_.size(), literak::PartChecksum(list_)},
            {"slownik.index", index, index_.size(), literak::PartChecksum(index_)}};
  }

  void WriteProgram(const QByteArray& bytes) {
    QFile file(program_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  DataCheck::ProgramFile Program() const {
    const QFileInfo info(program_);
    return {info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
  }

  QTemporaryDir config_, dir_;
  std::string list_, index_, damaged_index_;
  QString program_;
};

TEST_F(ProgramDataCheck, TheWindowNamesADamagedPartInPolish) {
  literak::testing::FixtureDictionaries dictionaries;
  dictionaries.Add("slownik", {"kot", "kit"});
  TfrmMain window(dictionaries);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Box box;
  CaptureNextBox(box);
  window.CheckProgramData(Parts(damaged_index_), Program());
  QTRY_VERIFY_WITH_TIMEOUT(!box.text.isEmpty(), 20000);
  EXPECT_EQ(box.caption, QString::fromUtf8("Ostrzeżenie"));
  EXPECT_EQ(box.text, QString::fromUtf8("Dane programu są uszkodzone. Zainstaluj program "
                                        "ponownie.\nUszkodzone części: slownik.index."));
}

TEST_F(ProgramDataCheck, ASoundProgramFileIsCheckedOnceUntilItChanges) {
  QStringList reported;
  const auto report = [&](const QStringList& damaged) { reported = damaged; };
  {
    DataCheck sound(Parts(index_), Program(), report);
    ASSERT_TRUE(sound.Start());
    QTRY_VERIFY_WITH_TIMEOUT(sound.Finished(), 20000);
  }
  EXPECT_TRUE(reported.isEmpty());
  // The same file is not read again, whatever its bytes are now.
  DataCheck again(Parts(damaged_index_), Program(), report);
  EXPECT_FALSE(again.Start());
  // A file of another size is.
  WriteProgram("program, installed again");
  DataCheck changed(Parts(damaged_index_), Program(), report);
  ASSERT_TRUE(changed.Start());
  QTRY_VERIFY_WITH_TIMEOUT(changed.Finished(), 20000);
  EXPECT_EQ(reported, QStringList{QStringLiteral("slownik.index")});
  // A damaged program is not remembered: it is checked, and said, again.
  DataCheck still(Parts(damaged_index_), Program(), report);
  EXPECT_TRUE(still.Start());
}

// The built-in parts lie in the data library, which a new install may
// replace without the program: the check is remembered by the library's
// file. Bytes of no file fall back on the program's own.
TEST(ProgramDataFile, TheBuiltInPartsAreRememberedByTheDataLibrary) {
  const std::vector<DataPart> parts = literak::EmbeddedParts();
  ASSERT_FALSE(parts.empty());
  const QFileInfo library(QStringLiteral(LITERAK_DATA_LIBRARY));
  for (const DataPart& part : parts) {
    const DataCheck::ProgramFile file = DataCheck::FileHolding(part.bytes.data());
    EXPECT_EQ(QFileInfo(file.path).canonicalFilePath(), library.canonicalFilePath()) << part.name;
    EXPECT_EQ(file.size, library.size()) << part.name;
    EXPECT_EQ(file.modified, library.lastModified().toMSecsSinceEpoch()) << part.name;
  }
  TestApplication();
  const std::string heap(64, 'x');
  EXPECT_EQ(QFileInfo(DataCheck::FileHolding(heap.data()).path).canonicalFilePath(),
            QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

// The package check runs the installed program with --verify, which needs
// no display.
TEST(ProgramDataVerify, TheProgramChecksItsDataWithoutAWindow) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  QProcess literak;
  literak.setProcessEnvironment(environment);
  literak.start(QStringLiteral(LITERAK_PROGRAM), {QStringLiteral("--verify")});
  ASSERT_TRUE(literak.waitForFinished(30000));
  EXPECT_EQ(literak.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(literak.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(literak.readAllStandardOutput()),
            QString::fromUtf8("slownik: w porządku\nslownik.index: w porządku\n"
                              "slownik.classes: w porządku\n"
                              "scrabble: w porządku\nscrabble.index: w porządku\n"
                              "scrabble.classes: w porządku\n"
                              "word_forms: w porządku\nword_ranks: w porządku\n"
                              "thesaurus: w porządku\n"));
  EXPECT_EQ(literak.readAllStandardError(), QByteArray());
}

}  // namespace
