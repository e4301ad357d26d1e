#pragma once

namespace report {

// Sets the C runtime's heap for the whole process; called once at start-up, before anything allocates much.
void KeepFreedMemoryForPages();

} // namespace report
