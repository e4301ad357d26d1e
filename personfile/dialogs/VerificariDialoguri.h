#pragma once

#include <QString>
#include <QStringList>

namespace UStructuriDate {
struct TLOCALITATI;
}

// The checks of the person dialogs on their first button, apart from the windows.

// What the child dialog shows when its first button is pressed.
struct DateCopilIntroduse
{
    QString Nume, Prenume, Varsta, CNP;
    bool AreDataNasterii = false;
    int GradRudenie = 0;
    int TipAct = 0;
    QString SerieAct, NrAct;
    int TipScoala = 0;
    QString Scoala, Clasa;
    bool VenituriDinMunca = false;   // either answer chosen
    int AltaAsistenta = 0;
    QString DinTara;
};

// The failing checks, each as its line of the message, in the order they run.
QStringList VerificaCopil(const DateCopilIntroduse &d);
// The whole message for those lines.
QString MesajCopil(const QStringList &linii);

// The first failing check of a dependant; empty when none. judet: index chosen in the county list.
QString VerificaPersoanaInIntretinere(const QString &nume, const QString &cnp, int judet);

// The first failing check of a certificate; persoanaLipsa: the member row shows with the prompt chosen.
QString VerificaAdeverinta(const QString &serie, const QString &numar, bool areData, const QString &emisaDe,
                           bool persoanaLipsa);

// School types that name a school and a class: "Scoala generala", "Liceu", "Scoala profesionala".
bool TipScoalaCuClasa(int tip);

// Writes a new locality (existenta null) or a new name for one, in a transaction of its own,
// rolled back on failure; returns the row's key.
int SalveazaLocalitate(const UStructuriDate::TLOCALITATI *existenta, const QString &denumire);
