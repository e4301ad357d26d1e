#pragma once

class QDateEdit;

// Behaviour every window of the program shares, set once on the application:
// - a push button answers Enter only when its window names it the default (no Qt "auto default"),
//   so a stray Enter in an edit never presses a data-entry window's "OK";
// - an empty date edit (its minimum shown as a blank special text) takes a typed date, and its
//   calendar opens on today's month instead of the empty date's;
// - a digit typed into a date where a click left the caret types over that section; a whole date typed
//   replaces the date wherever the typing began, and a digit typed over the whole text starts from the day;
// - the first click into a box selects its value (ClicDeFocus.h).
// Installed with the application (see FerestreModale.cpp); calling it again does nothing.
void InstaleazaConventiileFerestrelor();

// True while the edit shows its blank special text for the empty date.
bool DataEsteGoala(const QDateEdit *d);
