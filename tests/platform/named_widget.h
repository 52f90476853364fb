// Reaching a form's widgets from a test by the object names the form gives
// them, as a user's tools (and screen readers) see them: the forms keep
// their generated headers to themselves.
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace platform::testing {

// The child of `root` called `name`, of type T; throws when the form has
// none, so that a renamed widget fails the test that wanted it.
template <class T>
T* Named(const QObject& root, const char* name) {
  T* found = root.findChild<T*>(QString::fromLatin1(name));
  if (!found) throw std::logic_error(std::string("the form has no ") + name);
  return found;
}

}  // namespace platform::testing
