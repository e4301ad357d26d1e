/*
 * Builds the table descriptions of the income tables PERSOANE_H and PERSOANE_H1 to PERSOANE_H17.
 * The first is written out by hand; for the numbered ones a macro defines Campuri(), the member
 * pointers of the items, and Descriere(), which passes them to DescriereVenit. That template walks
 * the shared item table for order and codes and takes the matching pointers from Campuri(), so the
 * two must agree on the number of items. Each result is a function-local static, built on first
 * use.
 */
#include "TabeleVenituri.h"

#include "platform/db/Error.h"

namespace UStructuriDate {

namespace {

// The column list of an income table, walked from the item table: ID_PERSOANA,
// the items in number order, the key, then the items added after the key.
template <class Row>
DescriereTabela<Row> DescriereVenit(int n, int Row::*cheie, const std::vector<CampuriElement<Row>> &campuri)
{
    const QString tabela = QStringLiteral("PERSOANE_H%1").arg(n);
    const std::vector<ElementVenit> elemente = ElementeVenitSectiune(n);
    // Checked before anything is indexed. If the item table gains a fourth item for section 1
    // while VELOR_ELEMENTE_H1 still lists three, the first Descriere() call throws; the static
    // stays uninitialised, so later calls try again and throw too.
    if (elemente.size() != campuri.size())
        throw db::Error(QStringLiteral("Tabela %1: %2 elemente declarate, %3 in tabela elementelor")
                            .arg(tabela)
                            .arg(campuri.size())
                            .arg(elemente.size()));
    DescriereTabela<Row> d{tabela, QStringLiteral("G_ID_PERSOANA_H%1").arg(n), cheie, {},
                           &Row::UTILIZATOR, &Row::CALCULATOR, nullptr, {}};
    auto adauga = [&](const ElementVenit &e) {
        // Numar counts from 1 and the vector from 0: item 3 takes element 2. The number, not the
        // walk order, picks the pointers, and at() throws on a number outside the list.
        const CampuriElement<Row> &c = campuri.at(static_cast<size_t>(e.Numar - 1));
        // An item whose code is H1_2 yields the columns H1_2, H1_2_SERIA, H1_2_NR, H1_2_DATA and
        // H1_2_VALOARE, in that order.
        const QByteArray cod = e.Cod().toLatin1();
        d.Coloane.push_back(Col(cod.constData(), c.Stegulet));
        d.Coloane.push_back(Col((cod + "_SERIA").constData(), c.Seria));
        d.Coloane.push_back(Col((cod + "_NR").constData(), c.Nr));
        d.Coloane.push_back(ColData((cod + "_DATA").constData(), c.Data));
        d.Coloane.push_back(Col((cod + "_VALOARE").constData(), c.Valoare));
    };
    d.Coloane.push_back(Col("ID_PERSOANA", &Row::ID_PERSOANA));
    for (const auto &e : elemente)
        if (!e.DupaCheie)
            adauga(e);
    d.Coloane.push_back(Col(QStringLiteral("ID_PERSOANA_H%1").arg(n).toLatin1().constData(), cheie));
    for (const auto &e : elemente)
        if (e.DupaCheie)
            adauga(e);
    return d;
}

} // namespace

const DescriereTabela<TPERSOANE_H> &TPERSOANE_H::Descriere()
{
    using R = TPERSOANE_H;
    static const DescriereTabela<R> d{
        "PERSOANE_H", "G_ID_PERSOANA_H", &R::ID_PERSOANA_H,
        {Col("ID_PERSOANA", &R::ID_PERSOANA), Col("H0_VENIT_LUNAR_TOTAL", &R::H0_VENIT_LUNAR_TOTAL),
         Col("H0_VENIT_LUNAR_PERS", &R::H0_VENIT_LUNAR_PERS), Col("ID_PERSOANA_H", &R::ID_PERSOANA_H)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

// The alias R is required: VELOR_POINTERI_ELEMENT names its row type that way. The argument must
// be a plain number, since it is pasted into type and macro names.
#define VELOR_DESCRIERE_VENIT(n)                                                                  \
    const std::vector<CampuriElement<TPERSOANE_H##n>> &TPERSOANE_H##n::Campuri()                 \
    {                                                                                             \
        using R = TPERSOANE_H##n;                                                                 \
        static const std::vector<CampuriElement<R>> c{VELOR_ELEMENTE_H##n(VELOR_POINTERI_ELEMENT)}; \
        return c;                                                                                 \
    }                                                                                             \
    const DescriereTabela<TPERSOANE_H##n> &TPERSOANE_H##n::Descriere()                           \
    {                                                                                             \
        static const DescriereTabela<TPERSOANE_H##n> d =                                          \
            DescriereVenit<TPERSOANE_H##n>(n, &TPERSOANE_H##n::ID_PERSOANA_H##n, Campuri());      \
        return d;                                                                                 \
    }

VELOR_DESCRIERE_VENIT(1)
VELOR_DESCRIERE_VENIT(2)
VELOR_DESCRIERE_VENIT(3)
VELOR_DESCRIERE_VENIT(4)
VELOR_DESCRIERE_VENIT(5)
VELOR_DESCRIERE_VENIT(6)
VELOR_DESCRIERE_VENIT(7)
VELOR_DESCRIERE_VENIT(8)
VELOR_DESCRIERE_VENIT(9)
VELOR_DESCRIERE_VENIT(10)
VELOR_DESCRIERE_VENIT(11)
VELOR_DESCRIERE_VENIT(12)
VELOR_DESCRIERE_VENIT(13)
VELOR_DESCRIERE_VENIT(14)
VELOR_DESCRIERE_VENIT(15)
VELOR_DESCRIERE_VENIT(16)
VELOR_DESCRIERE_VENIT(17)

#undef VELOR_DESCRIERE_VENIT

} // namespace UStructuriDate
