#pragma once

// An account deleted on another workstation ends the session it had open: every window over the launcher
// and the launcher itself close (the message that says why is read first), and the program goes back to
// its login.

// Asked once the account is found gone; the closing runs from the event loop.
void CereIntoarcereaLaAutentificare();
// True from the request until UitaSesiunea.
bool IntoarcereaCeruta();
// Lets go of everything the ended session loaded, so that the next login loads it afresh.
void UitaSesiunea();
