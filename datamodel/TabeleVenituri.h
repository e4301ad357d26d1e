/*
 * Declares the income rows and their lists, using item lists as the single source of the item
 * field names. VELOR_ELEMENTE_Hn applies a macro to each item of table n: with
 * VELOR_CAMPURI_ELEMENT it produces the struct's fields, and with VELOR_POINTERI_ELEMENT the
 * member pointers to those same fields. VELOR_TABELA_VENIT then wraps the fields in a row struct
 * and adds its list class. PERSOANE_H has no items and is declared by hand.
 */
#pragma once

#include "datamodel/ElementeVenit.h"
#include "datamodel/TListaSectiune.h"

namespace UStructuriDate {

// The item numbers of each income table; the captions, labels and the place
// of every item's columns come from the item table (ElementeVenit), which
// builds the column lists, so these only declare the fields.
#define VELOR_ELEMENTE_H1(X) X(1, 1) X(1, 2) X(1, 3)
// Item numbers must run from 1 without gaps and in order, because DescriereVenit uses an item's
// number minus one as its position in the list. These 21 items expand to 105 fields.
#define VELOR_ELEMENTE_H2(X) X(2, 1) X(2, 2) X(2, 3) X(2, 4) X(2, 5) X(2, 6) X(2, 7) X(2, 8) X(2, 9) X(2, 10) X(2, 11) X(2, 12) X(2, 13) X(2, 14) X(2, 15) X(2, 16) X(2, 17) X(2, 18) X(2, 19) X(2, 20) X(2, 21)
#define VELOR_ELEMENTE_H3(X) X(3, 1)
#define VELOR_ELEMENTE_H4(X) X(4, 1) X(4, 2) X(4, 3) X(4, 4) X(4, 5)
#define VELOR_ELEMENTE_H5(X) X(5, 1) X(5, 2) X(5, 3) X(5, 4) X(5, 5) X(5, 6) X(5, 7) X(5, 8) X(5, 9) X(5, 10) X(5, 11)
#define VELOR_ELEMENTE_H6(X) X(6, 1) X(6, 2) X(6, 3) X(6, 4)
#define VELOR_ELEMENTE_H7(X) X(7, 1) X(7, 2) X(7, 3) X(7, 4)
#define VELOR_ELEMENTE_H8(X) X(8, 1) X(8, 2) X(8, 3) X(8, 4) X(8, 5) X(8, 6) X(8, 7) X(8, 8) X(8, 9) X(8, 10)
#define VELOR_ELEMENTE_H9(X) X(9, 1) X(9, 2) X(9, 3) X(9, 4)
#define VELOR_ELEMENTE_H10(X) X(10, 1) X(10, 2)
#define VELOR_ELEMENTE_H11(X) X(11, 1)
#define VELOR_ELEMENTE_H12(X) X(12, 1) X(12, 2) X(12, 3) X(12, 4) X(12, 5)
#define VELOR_ELEMENTE_H13(X) X(13, 1)
#define VELOR_ELEMENTE_H14(X) X(14, 1) X(14, 2) X(14, 3)
#define VELOR_ELEMENTE_H15(X) X(15, 1) X(15, 2)
#define VELOR_ELEMENTE_H16(X) X(16, 1)
#define VELOR_ELEMENTE_H17(X) X(17, 1) X(17, 2) X(17, 3) X(17, 4)

// The five fields of one item, named after its code.
#define VELOR_CAMPURI_ELEMENT(n, k) \
    int H##n##_##k = 0;              \
    QString H##n##_##k##_SERIA;      \
    QString H##n##_##k##_NR;         \
    TDateTime H##n##_##k##_DATA;     \
    Currency H##n##_##k##_VALOARE;

// Where the five fields of an item live in a row.
template <class Row>
struct CampuriElement
{
    // Repeats the item number; DescriereVenit relies on the position in Campuri() instead.
    int Numar;
    // Pointers to members, not to data: they are tied to a row type and need an actual row to be
    // read through, so one set serves all rows of a table.
    int Row::*Stegulet;
    QString Row::*Seria;
    QString Row::*Nr;
    TDateTime Row::*Data;
    Currency Row::*Valoare;
};

// Expands inside a function where R names the row type. The closing comma separates the entries of
// the initializer list, and a trailing one is allowed there.
#define VELOR_POINTERI_ELEMENT(n, k) \
    CampuriElement<R>{k, &R::H##n##_##k, &R::H##n##_##k##_SERIA, &R::H##n##_##k##_NR, &R::H##n##_##k##_DATA, \
                      &R::H##n##_##k##_VALOARE},

struct TPERSOANE_H : RandTabela<TPERSOANE_H>
{
    int ID_PERSOANA = 0;
    Currency H0_VENIT_LUNAR_TOTAL;
    Currency H0_VENIT_LUNAR_PERS;
    int ID_PERSOANA_H = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TPERSOANE_H> &Descriere();
};

class TListaPERSOANE_H : public TListaSectiune<TPERSOANE_H>
{
public:
    using TListaSectiune::TListaSectiune;
    bool GetPERSOANE_H(int ID_PERSOANA_H, PtrRand &ouPERSOANE_H) const { return Get(ID_PERSOANA_H, ouPERSOANE_H); }
};

// No semicolon follows the item list because each item's fields already end in one. For n = 3 this
// gives TPERSOANE_H3 with ID_PERSOANA, the five H3_1 fields and ID_PERSOANA_H3, and the list class
// TListaPERSOANE_H3 with GetPERSOANE_H3.
#define VELOR_TABELA_VENIT(n)                                                                                    \
    struct TPERSOANE_H##n : RandTabela<TPERSOANE_H##n>                                                          \
    {                                                                                                          \
        int ID_PERSOANA = 0;                                                                                   \
        VELOR_ELEMENTE_H##n(VELOR_CAMPURI_ELEMENT) int ID_PERSOANA_H##n = 0;                                   \
        QString UTILIZATOR;                                                                                    \
        QString CALCULATOR;                                                                                    \
        static const DescriereTabela<TPERSOANE_H##n> &Descriere();                                             \
        static const std::vector<CampuriElement<TPERSOANE_H##n>> &Campuri();                                   \
    };                                                                                                         \
    class TListaPERSOANE_H##n : public TListaSectiune<TPERSOANE_H##n>                                          \
    {                                                                                                          \
    public:                                                                                                    \
        using TListaSectiune::TListaSectiune;                                                                  \
        bool GetPERSOANE_H##n(int ID_PERSOANA_H##n, PtrRand &ouPERSOANE_H##n) const                            \
        {                                                                                                      \
            return Get(ID_PERSOANA_H##n, ouPERSOANE_H##n);                                                     \
        }                                                                                                      \
    };

// One line per table; each needs its VELOR_ELEMENTE list above and a matching
// VELOR_DESCRIERE_VENIT line in the source file, or Descriere() and Campuri() stay undefined at
// link time.
VELOR_TABELA_VENIT(1)
VELOR_TABELA_VENIT(2)
VELOR_TABELA_VENIT(3)
VELOR_TABELA_VENIT(4)
VELOR_TABELA_VENIT(5)
VELOR_TABELA_VENIT(6)
VELOR_TABELA_VENIT(7)
VELOR_TABELA_VENIT(8)
VELOR_TABELA_VENIT(9)
VELOR_TABELA_VENIT(10)
VELOR_TABELA_VENIT(11)
VELOR_TABELA_VENIT(12)
VELOR_TABELA_VENIT(13)
VELOR_TABELA_VENIT(14)
VELOR_TABELA_VENIT(15)
VELOR_TABELA_VENIT(16)
VELOR_TABELA_VENIT(17)

#undef VELOR_TABELA_VENIT

} // namespace UStructuriDate
