// Literak started where no display can be opened: one line that says so and
// exit code 1, where Qt's own lines and an abort (exit code 134) came.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct DisplayCase {
  const char* name;
  const char* display;   // DISPLAY, or nullptr for none
  const char* platform;  // QT_QPA_PLATFORM, or nullptr for none
};

void PrintTo(const DisplayCase& row, std::ostream* out) { *out << row.name; }

class NoDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplay, OneLineAndExitCodeOne) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  if (GetParam().display)
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(GetParam().display));
  if (GetParam().platform)
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(GetParam().platform));
  QProcess literak;
  literak.setProcessEnvironment(environment);
  literak.start(QStringLiteral(LITERAK_PROGRAM), {});
  ASSERT_TRUE(literak.waitForFinished(30000));
  EXPECT_EQ(literak.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(literak.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(literak.readAllStandardError()),
            QString::fromUtf8(
                "literak: nie można otworzyć ekranu; program potrzebuje sesji graficznej (X11 albo "
                "Wayland)\n"));
  EXPECT_EQ(literak.readAllStandardOutput(), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Starts, NoDisplay,
                         ::testing::Values(DisplayCase{"NoDisplaySet", nullptr, nullptr},
                                           DisplayCase{"AnXServerThatIsNotThere", ":97", nullptr},
                                           DisplayCase{"X11AskedForWithoutADisplay", nullptr,
                                                       "xcb"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
