/*
 * Checks the bidirectional class of each UTF-16 unit and stops at the first that can bring
 * right-to-left order.
 */
#include "platform/grid/right_to_left.h"

#include <QString>

namespace platform::grid {

bool hasRightToLeft(const QString& text) {
    for (QChar c : text) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
            // This isolate takes its direction from its content, so it may turn out right-to-left.
            case QChar::DirFSI:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace platform::grid
