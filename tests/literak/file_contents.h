// What a file the window wrote holds, for the tests that check it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
