#pragma once

#include "app/USplashScreen.h"
#include "core/util/LoginGlobals.h"
#include "core/util/UParole.h"

#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>

namespace testcoreapp {

// A clerk's account holding exactly `sectiuni`, logged in through the real login window on the local
// database at `cale` (password "parola"): the login globals are then that clerk's.
template <class Statie>
void IntraCaFunctionar(Statie &A, const QString &cale, int id, const QString &nume, std::initializer_list<int> sectiuni,
                       const QString &prenume = QStringLiteral("Ana"))
{
    A.Exec(QString("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                   "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (%1, 'Pop', '%2', '%3', '%4', 'referent', '1', "
                   "'ana', 'PC')")
               .arg(id)
               .arg(prenume, nume, HashParola("parola")));
    for (int s : sectiuni)
        A.Exec(QString("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                       "VALUES (%1, %2, 'ana', 'PC')")
                   .arg(id)
                   .arg(s));
    CaleBazaDeDateLocala = cale;
    TSplashScreen login;
    login.findChild<QLineEdit *>("InsertUser")->setText(nume);
    login.findChild<QLineEdit *>("InsertParola")->setText("parola");
    login.findChild<QLineEdit *>("InsertIP")->setText("local");
    ASSERT_TRUE(login.UserulSiParolaSuntOK());
    IdUtilizatorLogat = login.id_utilizator_logat;
    NumeUtilizatorLogat = login.UtilizatorLogat;
    ASSERT_EQ(IdUtilizatorLogat, id);
}

} // namespace testcoreapp
