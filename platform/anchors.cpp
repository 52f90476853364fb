#include "anchors.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// One watcher per anchored child, owned by the child: it follows the
// parent's resize events and places the child from the distances taken at
// the start.
class AnchorWatcher : public QObject {
 public:
  AnchorWatcher(QWidget& child, Anchors sides)
      : QObject(&child),
        child_(&child),
        sides_(sides),
        start_(child.geometry()),
        parent_start_(child.parentWidget()->size()) {
    child.parentWidget()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && child_ && watched == child_->parentWidget()) Place();
    return false;
  }

 private:
  // One axis: the start and size of the child along it, given the parent's
  // growth `grown` since the start.
  static void Follow(bool near, bool far, int grown, int& start, int& size) {
    if (near && far)
      size += grown;
    else if (far)
      start += grown;
  }

  void Place() {
    const QSize parent = child_->parentWidget()->size();
    int x = start_.x(), y = start_.y(), width = start_.width(), height = start_.height();
    Follow(sides_ & Anchor::Left, sides_ & Anchor::Right, parent.width() - parent_start_.width(), x,
           width);
    Follow(sides_ & Anchor::Top, sides_ & Anchor::Bottom, parent.height() - parent_start_.height(),
           y, height);
    child_->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
  }

  QPointer<QWidget> child_;
  Anchors sides_;
  QRect start_;
  QSize parent_start_;
};

}  // namespace

void SetAnchors(QWidget& child, Anchors sides) {
  if (child.parentWidget() == nullptr) return;
  new AnchorWatcher(child, sides);
}

}  // namespace platform
