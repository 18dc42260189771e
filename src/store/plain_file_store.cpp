/*
 * Sets a TextStore on a FileMedium and refreshes it at once.
 */
#include "store/plain_file_store.h"

#include "store/file_medium.h"

namespace varnok {

PlainFileStore::PlainFileStore(const std::string& file) : TextStore(std::make_unique<FileMedium>(file)) { refresh(); }

}  // namespace varnok
