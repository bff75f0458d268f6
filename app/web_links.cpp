/*
 * Starts the browser detached, with the address as its only argument.
 */
#include "app/web_links.h"

#include <QProcess>

namespace app {

bool openAddress(const QString& program, const QString& address) {
    return QProcess::startDetached(program, {address});
}

}  // namespace app
