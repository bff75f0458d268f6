#pragma once

#include <QString>

namespace app {

// Starts `program` with `address` as its one argument (no shell in between) and returns
// at once without waiting for it; false when the program could not be started.
bool openAddress(const QString& program, const QString& address);

}  // namespace app
