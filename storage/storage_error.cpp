/*
 * Builds a storage failure from either an errno value or a named problem with its cause, the path
 * leading the message in both.
 */
#include "storage_error.h"

#include <cstring>

namespace literak {

StorageError::StorageError(int error_number, const std::string& path)
    : std::runtime_error(path + ": " + std::strerror(error_number)),
      error_number_(error_number),
      path_(path) {}

StorageError::StorageError(const std::string& path, StorageProblem problem,
                           const std::string& cause)
    : std::runtime_error(path + ": " + cause), problem_(problem), path_(path) {}

}  // namespace literak
