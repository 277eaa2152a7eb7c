#pragma once
// Shows the hourglass over all the program's windows while a command works, and puts
// back the pointer that was in force before, also when commands nest.

namespace vc {

class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    // For the commands that end the program: the hourglass stays.
    static void showForGood();
};

// Lets the window system deliver the events that are already waiting, once.
void ProcessWaitingEvents();

} // namespace vc
