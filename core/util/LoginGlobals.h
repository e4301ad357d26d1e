#pragma once

#include <QString>

// Who is logged in, set by the program's main block after the login window
// (tests set them too). The user name goes into every row's UTILIZATOR.
extern QString IPServer;
extern int IdUtilizatorLogat;          // -1: the built-in service account
extern QString NumeUtilizatorLogat;

// This computer's name, written into every row's CALCULATOR.
QString NumeCalculatorLocal();
