#pragma once

#include "core/util/Currency.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace UStructuriDate {
struct TDOSARE;
struct TPERSOANE;
struct TPERSOANE_F;
struct TDISPOZITIA_PRIMARULUI;
} // namespace UStructuriDate

// The national agency's XML file of the heating aid and energy supplements in payment:
// the records, their texts and the file.
namespace UExportXML_ANPIS {

// One adult of a family as the file lists him.
struct TPersoanaM
{
    QString cnp, nume, prenume, tipci, serie, nrci, elibci, stareciv, sprof, hand, reltit;
    Currency venit;

    QString Rezultanta() const;
};

class TListaPersoaneM
{
public:
    // Ignored when a member with the same CNP (also an empty one) is there already.
    void QuickAdd(const QString &cnp, const QString &nume, const QString &prenume, const QString &tipci,
                  const QString &serie, const QString &nrci, const QString &elibci, const QString &stareciv,
                  const QString &sprof, const QString &hand, const QString &reltit, Currency venit);
    void Sortare();
    // The `persoane` block, without a line end after its closing line.
    QString Rezultanta(Currency VenitTotalFamilie);
    int Numar() const { return int(Dict.size()); }

    std::map<QString, std::unique_ptr<TPersoanaM>> Dict;

private:
    std::vector<const TPersoanaM *> m_lista;
};

// The supplement data of one filed application.
struct TBkCerere
{
    int id_cerere = -1;
    bool SUPL_ENERGIE_ELECTICA_30 = false;
    QString ENERGIE_ELECTRICA_FURNIZOR, ENERGIE_ELECTRICA_COD_CLIENT, ENERGIE_ELECTRICA_CNP_TITULAR,
        ENERGIE_ELECTRICA_POD;
    bool SUPL_COMBUSTIBILI_SOLIZI_20 = false;
    bool SUPL_ENERGIE_TERMICA_CENTR_20 = false;
    QString GAZE_NATURALE_FURNIZOR, GAZE_NATURALE_COD_CLIENT, GAZE_NATURALE_CNP_TITULAR, GAZE_NATURALE_POD;
    bool SUPL_ENERGIE_TERMICA_10 = false;
    QString ENERGIE_TERMICA_FURNIZOR, ENERGIE_TERMICA_COD_TIP_CONTR, ENERGIE_TERMICA_CNP_TITULAR;
};

struct TDrept
{
    QString tip, cnpctr, tipaj, furnizor, codabonat, codloc, procent, suma, valref, nrdisp, datadisp;

    QString Rezultanta1() const;   // `drepturiAI`, the heating aid
    QString Rezultanta2() const;   // `drepturiSup`, a supplement
};

// The kinds in the order the file lists them; the first is the heating aid.
extern const char *const TipuriDrepturi[5];

class TListaDrepturi
{
public:
    // The rights one case file in payment gives its family. A kind the family has already stops
    // the export: the file would hold one right of each kind only.
    void QuickAdd(const UStructuriDate::TDOSARE &DOSARE, const UStructuriDate::TPERSOANE &PERSOANE,
                  const TBkCerere &BkCerere, const UStructuriDate::TPERSOANE_F &PERSOANE_F,
                  const UStructuriDate::TDISPOZITIA_PRIMARULUI &DISPOZITIA_PRIMARULUI);
    QString Rezultanta() const;

    std::map<QString, std::unique_ptr<TDrept>> Dict;

private:
    void adauga(std::unique_ptr<TDrept> d, const QString &cnpTitular);
};

struct TCerereAdr
{
    QString localitate, strada, numar, bl, sc, et, ap, sector, email, telefon, modloc, nrcam, rjloc, provloc, tiploc;

    QString Rezultanta() const;
};

struct TCerereiAprb
{
    int nrmembri = 0;
    Currency vt, vm;

    QString Rezultanta() const;
};

struct TCerere
{
    int id_dosar = -1;
    int id_cerere = -1;
    QString nrinreg, datareg;
    int id_persoana = -1;
    QString cnpt, titcont, iban, banca, datacer, nrcopii, nrmaj;
    TCerereAdr CerereAdr;
    TCerereiAprb CerereiAprb;
    QString persoane_gata_fabricat, venituri_gata_fabricat;
    TListaDrepturi ListaDrepturi;

    QString Rezultanta(int idCerere) const;
};

class TListaCereri
{
public:
    // Gathers the families of the case files in payment for heating aid and energy supplements,
    // from the cache and the filed applications; reads only (its transaction is rolled back).
    void Populeaza();
    // Writes the file "Date_" + fiscal code + "v2.xml" in the folder, replacing one there: the
    // text goes to a temporary file that is renamed at the end, so a failure leaves no part
    // written and an earlier file as it was. Returns the file's path.
    QString GenereazaFisier(const QString &luna, const QString &locatie_salvare, int an);
    // The whole file's text.
    QByteArray Continut(const QString &luna, int an);
    void Sortare();

    int Numar() const { return int(Dict.size()); }
    const std::vector<TCerere *> &Lista() const { return m_lista; }

    QString JudetPrimarie, CIFPrimarie, DenumirePrimarie;
    std::map<int, std::unique_ptr<TCerere>> Dict;   // by the holder's id

private:
    std::vector<TCerere *> m_lista;
};

// The file name in the folder; a fiscal code that would make it a path is refused.
QString NumeFisier(const QString &locatie_salvare, const QString &CIFPrimarie);

// Texts of the file.
QString Atribut(const char *nume, const QString &valoare);   // ` nume="valoare"`, escaped
QString EscapeXml(const QString &s);
QString Suma(Currency c);   // 1.234,50, truncated

// The 82 income columns of a filed application with their `codv` texts, in output order.
struct ElementVenitXml
{
    const char *Coloana;
    const char *Text;
};
extern const ElementVenitXml ElementeVenitXml[82];

// The `venituri` block of the amounts (in the order of ElementeVenitXml), without a final line end.
QString BlocVenituri(const std::vector<Currency> &sume);

// Civil status, professional situation and housing texts.
QString TextStareCivila(int stare, const QString &alta);
QString TextSituatieProfesionala(int situatie, const QString &detalii);
void ModLocuinta(const UStructuriDate::TPERSOANE_F &F, QString &modloc, QString &nrcam);
QString TextRegimJuridic(const UStructuriDate::TPERSOANE_F &F);
QString TextModDobandire(const UStructuriDate::TPERSOANE_F &F);
QString TextTipLocuinta(const UStructuriDate::TPERSOANE_F &F);

} // namespace UExportXML_ANPIS
