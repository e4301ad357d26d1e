#pragma once

#include <QString>

// Passwords of UTILIZATORI.PAROLA: a salted, iterated hash (PBKDF2 over
// HMAC-SHA256) written as "P2$" + salt + "$" + key, 64 characters, so it fits
// the column. Every place that writes or compares a password goes through here.
QString HashParola(const QString &parola);
// True when `parola` is the password that `stocat` holds. An older database
// holds plain passwords: those compare as they stand (the caller then replaces them).
bool VerificaParola(const QString &parola, const QString &stocat);
bool EsteParolaHash(const QString &stocat);
