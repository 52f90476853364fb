/*
 * Checks the data parts on a worker thread and remembers a sound result in the settings. Start
 * compares the file's identity with the remembered one and, if they differ, starts the worker. The
 * worker collects damaged names in a list of its own and queues Report to this object's thread,
 * where the settings are written or the callback runs.
 */
#include "DataCheck.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include "cp1250.h"
#include "text.h"

using namespace cp1250::literals;

namespace {

// The settings of the program (~/.config/Literak/Literak.conf).
#define LITERAK_SETTINGS(name) QSettings name(QStringLiteral("Literak"), QStringLiteral("Literak"))

const QString kCheckedKey = QStringLiteral("DaneProgramu/sprawdzone");

// Path, size and time on three lines, so a change in one of them gives another string and a new
// check.
QString Identity(const DataCheck::ProgramFile& file) {
  return file.path + QLatin1Char('\n') + QString::number(file.size) + QLatin1Char('\n') +
         QString::number(file.modified);
}

}  // namespace

DataCheck::ProgramFile DataCheck::FileHolding(const void* bytes) {
  Dl_info object{};
  const bool found = dladdr(bytes, &object) != 0 && object.dli_fname && *object.dli_fname;
  const QFileInfo info(found ? QFile::decodeName(object.dli_fname)
                             : QCoreApplication::applicationFilePath());
  return {info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
}

DataCheck::DataCheck(std::vector<literak::DataPart> parts, ProgramFile file,
                     std::function<void(const QStringList&)> damaged, QObject* parent)
    : QObject(parent),
      parts_(std::move(parts)),
      file_(std::move(file)),
      damaged_(std::move(damaged)) {}

// The worker reads parts_ and stop_ through `this`, so it must have ended before the members go. A
// Report still queued by then is dropped with the object.
DataCheck::~DataCheck() {
  stop_.store(true, std::memory_order_relaxed);
  if (thread_) {
    thread_->wait();
    delete thread_;
  }
}

bool DataCheck::Start() {
  LITERAK_SETTINGS(settings);
  // thread_ stays set after the check ends, so one object starts at most one check. A missing
  // setting reads as an empty string, which never equals an identity with its two line feeds.
  if (thread_ || settings.value(kCheckedKey).toString() == Identity(file_)) return false;
  thread_ = QThread::create([this] {
    QStringList damaged;
    for (const literak::DataPart& part : parts_) {
      const std::optional<bool> sound = literak::IsSound(part, stop_);
      // Leaves without a Report, so nothing is remembered and the next start checks again.
      if (!sound) return;  // the window is closing
      if (!*sound) damaged << QString::fromUtf8(part.name.data(), part.name.size());
    }
    QMetaObject::invokeMethod(
        this, [this, damaged] { Report(damaged, true); }, Qt::QueuedConnection);
  });
  // Idle priority: the check takes only time no one else wants.
  thread_->start(QThread::IdlePriority);
  return true;
}

void DataCheck::Report(const QStringList& damaged, bool complete) {
  finished_ = complete;
  if (damaged.isEmpty()) {
    LITERAK_SETTINGS(settings);
    settings.setValue(kCheckedKey, Identity(file_));
  } else {
    // A damaged program is checked again at the next start, and said again.
    damaged_(damaged);
  }
}

std::string DamagedDataWarning(const QStringList& damaged) {
  return std::string(
             "Dane programu są uszkodzone. Zainstaluj program ponownie.\n"
             "Uszkodzone części: "_cp1250) +
         platform::ToCp1250(damaged.join(QStringLiteral(", "))) + ".";
}
