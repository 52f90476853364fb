// TEdit: a single-line edit field as the windows use it.
//
// Qt's line edit differs in two ways from the field the windows expect. It
// cuts its text at 32,767 characters; this field takes text of any length
// up to its maxLength (which a window sets to what its use can take). A
// paste of kLongPaste characters or more cannot be undone: Qt's undo
// history would keep a step for each of its characters.
// And it keeps the line breaks of pasted text, which a single line cannot
// show and no search can use; this field keeps a pasted text up to its first
// line break, as single-line fields on Windows do, so that a word copied with
// its line end from a text file arrives as the word. Typed characters reach
// the field unchanged.
//
// Qt gives no one place where pasted text passes, so each way in is taken
// here: the paste keys (Ctrl+V, Shift+Insert), the context menu's paste, the
// X11 selection pasted with the middle button, and text dropped on the field.
// A paste replaces the selection or goes in at the cursor, like any paste.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

namespace platform {

// `text` up to its first line break (CR, LF, or a Unicode line or paragraph
// separator), without the break.
QString FirstLine(const QString& text);

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  static constexpr qsizetype kLongPaste = 4096;

  // Pastes the first line of the clipboard or of the X11 selection.
  void PasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace platform
