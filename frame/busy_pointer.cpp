#include "busy_pointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace vc {

// Qt keeps the pointers set over the application on a stack: pushing the hourglass keeps
// the pointer in force, and popping it puts that one back.
BusyPointer::BusyPointer() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    QGuiApplication::restoreOverrideCursor();
}

void BusyPointer::showForGood() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void ProcessWaitingEvents() {
    QCoreApplication::processEvents();
}

} // namespace vc
