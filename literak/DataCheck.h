// The window's check of the program's built-in data: once per file that
// holds them, the data library (its path, size and time stamp remembered
// in the settings), on a thread
// of idle priority, after the window is up, so that it never delays the
// start or a search. A damaged part is reported once the check is over; a
// sound program is remembered and not checked again until its file changes.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

#include "data_parts.h"

class QThread;

class DataCheck : public QObject {
  Q_OBJECT

 public:
  // The file the parts come from, as the settings remember it.
  struct ProgramFile {
    QString path;
    qint64 size = 0;
    qint64 modified = 0;  // milliseconds since the epoch
  };
  // The file mapped at `bytes`: for the built-in parts the data library,
  // which a new install may replace without the program. The program's own
  // file when the loader cannot tell.
  static ProgramFile FileHolding(const void* bytes);

  // `damaged` is called on the GUI thread with the names of the damaged
  // parts; the parts' bytes outlive the check.
  DataCheck(std::vector<literak::DataPart> parts, ProgramFile file,
            std::function<void(const QStringList&)> damaged, QObject* parent = nullptr);
  // Stops a check under way (between megabytes) and waits for its thread.
  ~DataCheck() override;

  // Starts the check unless this program file was found sound before.
  // Returns whether it started.
  bool Start();
  // Whether the check has ended (for the tests).
  bool Finished() const { return finished_; }

 private:
  void Report(const QStringList& damaged, bool complete);

  std::vector<literak::DataPart> parts_;
  ProgramFile file_;
  std::function<void(const QStringList&)> damaged_;
  std::atomic<bool> stop_{false};
  QThread* thread_ = nullptr;
  bool finished_ = false;
};

// The warning for damaged parts, in Windows-1250, as the window shows it.
std::string DamagedDataWarning(const QStringList& damaged);
