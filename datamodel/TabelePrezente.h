#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

// Kindergarten day marks.
namespace marcaj {
inline const QString Prezent = QStringLiteral("P");
inline const QString AbsentMotivat = QStringLiteral("M");
inline const QString AbsentNemotivat = QStringLiteral("N");
inline const QString ScutireMedicala = QStringLiteral("S");
inline const QString ZiLibera = QStringLiteral("L");
} // namespace marcaj

struct TPREZENTE_GRADINITA : RandTabela<TPREZENTE_GRADINITA>
{
    int ID_PREZENTE_GRADINITA = 0;
    int ID_COPIL = 0;
    int LUNA = 0;
    int AN = 0;
    QString Z1, Z2, Z3, Z4, Z5, Z6, Z7, Z8, Z9, Z10, Z11, Z12, Z13, Z14, Z15, Z16;
    QString Z17, Z18, Z19, Z20, Z21, Z22, Z23, Z24, Z25, Z26, Z27, Z28, Z29, Z30, Z31;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TPREZENTE_GRADINITA> &Descriere();

    // Day `zi` (1..31) of the month.
    QString &Zi(int zi);
    const QString &Zi(int zi) const;

    // The 31 marks as one text, and back (a shorter text leaves the rest empty).
    QString Marcaje() const;
    void PuneMarcaje(const QString &marcaje);
};

// The marks of a month with no row yet: "L" past the month's end and on
// Saturdays and Sundays, "P" on every other day.
QString MarcajeImplicite(int an, int luna);

// A month's marks counted as the kindergarten-incentive calculation counts them.
struct ContorZile
{
    int ZileLibere = 0;
    int ZileProgram = 0;   // P, M, N and S
    int Motivate = 0;
    int Nemotivate = 0;
    int Scutiri = 0;
};
// Raises "Nu stiu cum sa contorizez ziua pentru codificarea: "X"" on any other mark.
ContorZile ContorizeazaZile(const TPREZENTE_GRADINITA &prezente);

class TListaPREZENTE_GRADINITA : public TListaTabela<TPREZENTE_GRADINITA>
{
public:
    using TListaTabela::TListaTabela;
    bool GetPREZENTE_GRADINITA(int ID_PREZENTE_GRADINITA, PtrRand &ouPREZENTE_GRADINITA) const
    {
        return Get(ID_PREZENTE_GRADINITA, ouPREZENTE_GRADINITA);
    }
};

} // namespace UStructuriDate
