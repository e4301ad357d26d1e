/*
 * Maps the 31 day columns of an attendance row to day numbers, so that the rest of the code can
 * loop over a month. Access by day goes through one checked lookup, on which the text conversion
 * and the counting both rest. Default marks are built separately as a text that PuneMarcaje can
 * spread over a row.
 */
#include "TabelePrezente.h"

#include "datamodel/Eroare.h"

#include <QDate>

namespace UStructuriDate {

namespace {

using R = TPREZENTE_GRADINITA;

// Position is the rule here: index 0 must stay Z1 and index 30 must stay Z31.
QString R::*const Zile[31] = {&R::Z1,  &R::Z2,  &R::Z3,  &R::Z4,  &R::Z5,  &R::Z6,  &R::Z7,  &R::Z8,
                              &R::Z9,  &R::Z10, &R::Z11, &R::Z12, &R::Z13, &R::Z14, &R::Z15, &R::Z16,
                              &R::Z17, &R::Z18, &R::Z19, &R::Z20, &R::Z21, &R::Z22, &R::Z23, &R::Z24,
                              &R::Z25, &R::Z26, &R::Z27, &R::Z28, &R::Z29, &R::Z30, &R::Z31};

QString R::*ziua(int zi)
{
    // Checked before indexing: day 31 reads Zile[30], while 0 and 32 throw.
    if (zi < 1 || zi > 31)
        throw EroareDate(QStringLiteral("Ziua %1 nu exista in luna").arg(zi));
    return Zile[zi - 1];
}

std::vector<Coloana> coloaneTabela()
{
    std::vector<Coloana> c{Col("ID_PREZENTE_GRADINITA", &R::ID_PREZENTE_GRADINITA), Col("ID_COPIL", &R::ID_COPIL),
                           Col("LUNA", &R::LUNA), Col("AN", &R::AN)};
    for (int z = 1; z <= 31; ++z) {
        const QByteArray nume = "Z" + QByteArray::number(z);
        Coloana col = Col(nume.constData(), Zile[z - 1]);
        c.push_back(col);
    }
    return c;
}

} // namespace

const DescriereTabela<TPREZENTE_GRADINITA> &TPREZENTE_GRADINITA::Descriere()
{
    static const DescriereTabela<R> d{"PREZENTE_GRADINITA", "G_ID_PREZENTE_GRADINITA", &R::ID_PREZENTE_GRADINITA,
                                      coloaneTabela(), &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

QString &TPREZENTE_GRADINITA::Zi(int zi) { return this->*ziua(zi); }
const QString &TPREZENTE_GRADINITA::Zi(int zi) const { return this->*ziua(zi); }

QString TPREZENTE_GRADINITA::Marcaje() const
{
    QString s;
    // An empty day adds no character, so position matches day only when each day holds exactly
    // one.
    for (int z = 1; z <= 31; ++z)
        s += Zi(z);
    return s;
}

void TPREZENTE_GRADINITA::PuneMarcaje(const QString &marcaje)
{
    for (int z = 1; z <= 31; ++z)
        Zi(z) = z <= marcaje.size() ? QString(marcaje.at(z - 1)) : QString();
}

QString MarcajeImplicite(int an, int luna)
{
    const QDate prima(an, luna, 1);
    QString s;
    for (int z = 1; z <= 31; ++z) {
        // The length test comes first, so no weekday is asked of a nonexistent date. February 2023
        // gets L on 4, 5 and 29 to 31, among others.
        const bool libera = z > prima.daysInMonth() || QDate(an, luna, z).dayOfWeek() >= Qt::Saturday;
        s += libera ? marcaj::ZiLibera : marcaj::Prezent;
    }
    return s;
}

ContorZile ContorizeazaZile(const TPREZENTE_GRADINITA &p)
{
    ContorZile c;
    for (int z = 1; z <= 31; ++z) {
        const QString &m = p.Zi(z);
        if (m == marcaj::ZiLibera) {
            ++c.ZileLibere;
            // Skips the increment at the loop's end, keeping free days out of ZileProgram. An
            // empty mark is not free and throws.
            continue;
        }
        if (m == marcaj::AbsentMotivat)
            ++c.Motivate;
        else if (m == marcaj::AbsentNemotivat)
            ++c.Nemotivate;
        else if (m == marcaj::ScutireMedicala)
            ++c.Scutiri;
        else if (m != marcaj::Prezent)
            throw EroareDate(QStringLiteral("Nu stiu cum sa contorizez ziua pentru codificarea: \"%1\"").arg(m));
        ++c.ZileProgram;
    }
    return c;
}

} // namespace UStructuriDate
