// What the window says about an own list: why it cannot be loaded, and what
// the load left out or had to guess. In Polish, as the window speaks;
// literak-find says the same in the system's words.
#pragma once

#include <QString>
#include <string>

#include "loading.h"
#include "text_error.h"

// The cause of `error` in Polish, for the errors a user meets (no such
// file, no permission, not a regular file, a folder, too large, out of
// memory, an encoding that cannot be read); the system's own text, in the
// user's locale, for the rare rest.
QString PolishCause(const literak::StorageError& error);

// The error box's text: "Nie można wczytać listy wyrazów PATH: CAUSE", the
// file as the file system spells it.
platform::TextError OwnListError(const QString& path, const literak::StorageError& error);

// The warning after a load (Windows-1250), one sentence a line: the lines
// left out, a missing count line, an encoding guessed; "" when all is well.
std::string OwnListWarning(const literak::PlainListResult& report);
