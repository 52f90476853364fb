#include "edit.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

namespace platform {

QString FirstLine(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return text.left(i);
  }
  return text;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { setMaxLength(std::numeric_limits<int>::max()); }

void TEdit::PasteFirstLine(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  QString text = FirstLine(QGuiApplication::clipboard()->text(mode));
  // As Qt's own paste: an empty paste still removes the selection.
  if (text.isEmpty() && !hasSelectedText()) return;
  const QString before = this->text();
  const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
  const qsizetype end = hasSelectedText() ? selectionEnd() : start;
  // What does not fit the field's length is left out, never a half of a
  // character's surrogate pair.
  const qsizetype room = std::max<qsizetype>(0, maxLength() - (before.size() - (end - start)));
  if (text.size() > room) {
    text.truncate(room);
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
  }
  if (text.size() < kLongPaste) {
    insert(text);
    return;
  }
  // Qt keeps an undo step for every character inserted or removed, some
  // 30 bytes each: a paste of a megabyte kept tens of megabytes, paste after
  // paste, that nothing gave back. A long paste is therefore set as the
  // field's text, which starts its undo history afresh.
  setText(before.left(start) + text + before.mid(end));
  setCursorPosition(static_cast<int>(start + text.size()));
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteFirstLine();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The base class is not called after the paste, since it would paste the whole selection again.
void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    // The press has already put the cursor under the pointer.
    deselect();
    PasteFirstLine(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The standard menu's paste action is the one wired to QLineEdit::paste;
  // it is found by that wiring, which holds in every language.
  for (QAction* action : menu->actions()) {
    // disconnect() returns true only when it broke a connection, so other actions keep their
    // wiring. Both forms are tried because a string-based connection and a pointer-based one do
    // not match each other.
    const bool pastes = disconnect(action, nullptr, this, SLOT(paste())) ||
                        disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
    if (pastes) connect(action, &QAction::triggered, this, [this] { PasteFirstLine(); });
  }
  menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return QLineEdit::dropEvent(event);
  // The stack object is enough, as the base handler runs before this method returns.
  QMimeData line;
  line.setText(FirstLine(event->mimeData()->text()));
  QDropEvent drop(event->position(), event->possibleActions(), &line, event->buttons(),
                  event->modifiers(), event->type());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  // The outcome goes back to the real event, from which the drag source learns whether the text
  // was copied or moved.
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

}  // namespace platform
