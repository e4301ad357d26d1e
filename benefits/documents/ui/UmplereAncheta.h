#pragma once

#include "core/util/TDateTime.h"

#include <QString>

namespace report {
class Report;
}
namespace UAsistentaInput {
class TBKAnchetaSociala_BK;
}
struct TabeleAncheta;

// Filling the social-inquiry form's tables and boxes; drawing is the designs' business.
namespace umplereancheta {

// The inquiry being recorded (from its frozen copy), the field-visit form and the duplicate
// (both from the live model) differ in the codes they tick and the totals they print.
enum class Forma { Curenta, Teren, Duplicat };

// The energy supplements an application asked for and its suppliers, as its frozen copy holds them.
struct Suplimente
{
    bool ET = false, GN = false, CSL = false, EE = false;
    QString ET_Furnizor, ET_Cod, ET_CNP, GN_Furnizor, GN_Cod, GN_CNP, GN_POD, EE_Furnizor, EE_Cod, EE_CNP, EE_POD;
};
// Read from BK_CERERE on the shared query; nothing asked when the application has no frozen copy.
Suplimente CitesteSuplimente(int id_cerere);

// What the kinds of the field-visit, blank and duplicate forms print; raises
// "aici ai ratat ceva la implementare!!!!!" for any other kind (100 only for the duplicate).
struct TipAnchetaTeren
{
    QString TipAjutorSolicitat;
    QString DocumentSemnaturi;
    QString TipDosar;   // the duplicate's kind text
};
TipAnchetaTeren TipPentruTeren(int tip_dosar, bool CuSuplimentEnergie);
// The first signatory of a document.
QString PrimulSemnatar(const QString &DocumentSemnaturi);

struct Parametri
{
    Forma forma = Forma::Curenta;
    QString TipDosar;             // the kind text printed
    QString TipAjutorSolicitat;   // the field-visit and duplicate forms
    QString NumeFunctionar;
    bool CuNumeFunctionar = true;
    QString nr_cerere;
    TDateTime DataCerere, DataAsistenta;
    bool TotaluriVMG2016 = false;   // also leaves fields 71 to 73 empty
    const Suplimente *SuplimentEnergie = nullptr;   // kind 100
    QString I, J, K, L;
    int l_se_acorda = 0;
    int NrAltePersoane = 0;
    int NrPersoaneInFamilie = 0;   // the duplicate's divisor
    int D7LucreazaAfara = 0;
};

void Umple(TabeleAncheta &t, report::Report &r, const UAsistentaInput::TBKAnchetaSociala_BK &bk, const Parametri &p);
// The tables after the header: children, other adults, housing, goods, incomes and the closing ones.
void UmpleSectiuni(TabeleAncheta &t, const UAsistentaInput::TBKAnchetaSociala_BK &bk, const Parametri &p);
void UmpleGoale(TabeleAncheta &t);

// The empty form of a kind, to be filled in by hand.
void Goala(TabeleAncheta &t, report::Report &r, const QString &TipAjutorSolicitat, const QString &NumeFunctionar,
           int NrAltePersoane);

// A heading date, "05.03.2014"; empty for a date of 0 or below.
QString DataAntet(TDateTime d);
// The evidence of an income item: "AB,Nr.123, din:…", "Nr.7", "Din:…".
QString TextAdeverinta(const QString &Serie, const QString &Nr, TDateTime Data);
// A findings text cut to what its field holds.
QString TextCapitol(const QString &s);

} // namespace umplereancheta
