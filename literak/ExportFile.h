// "Do pliku": writing the word-list text to the file the user chose.
//
// The file is written through QSaveFile: the text goes to a temporary file
// beside the target, which replaces the target only once everything is
// written, so a failure part-way leaves an existing file as it was. The
// replacement keeps the owner, group and mode of the file it replaces. Where
// that cannot be (a folder that refuses new files, a file of another user
// that this user may not give away) a writable file is emptied and written
// in place, which keeps them too (and may leave it half-written should the
// disk fail part-way).
//
// Errors carry the texts the user knows from the rest of the program:
// "Cannot create file <path>" when the file cannot be made (a missing
// folder, a folder in the way, no right to write there, a name the file
// system refuses) and "Stream write error" when writing or replacing fails.
#pragma once

#include <QString>
#include <string_view>

#include "error.h"
#include "text_error.h"

class QSaveFile;

namespace literak {

// An error whose text names a path, which the error box shows as the file
// system spells it.
class FileError : public platform::TextError {
 public:
  using TextError::TextError;
};

// Writes `bytes` to `path`, replacing the file if it exists. Throws
// FileError or Error as described above.
void WriteFileAtomically(const QString& path, std::string_view bytes);

// The same through a save file the caller has made (named, not yet open).
void WriteFileAtomically(QSaveFile& file, std::string_view bytes);

}  // namespace literak
