/*
 * Declares the application form's pages as plain objects whose public fields hold the answers. A
 * page is filled either from an existing person's row or with the values of a new form, can then
 * be asked for its missing items and its objections to saving, and is written by its save method.
 * The classes have no common base, so a caller works with each concrete type, and the query is
 * passed into each load and save rather than stored in a field. The lists returned by the checks
 * are owned by the caller. A small owning list of id_dosar records closes the header.
 */
#pragma once

#include "casemodel/UAsistentaInput_helperStructuriDate.h"
#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace db {
// A forward declaration is enough because the header uses Query only by reference; code that calls
// a method on it needs the full definition.
class Query;
}

// The section pages of the application form: each section reads and writes its own
// columns of the applicant's rows through the query the caller lends it.
namespace UAsistentaInput {

using ListaPozitii = std::unique_ptr<TListaPozitiiIncomplete>;
using ListaMotive = std::unique_ptr<QStringList>;

class TA1
{
public:
    QString Nume, Prenume, CNP;
    int TipActIdentitate = 0;
    QString ActIdentitateNr, ActIdentitateSeria, ActIdentitateEliberatDe;
    TDateTime BuletinEliberatLaData;
    QString PasaportSerie, PasaportNr;
    int id_cod_postal = 0;
    bool GradDizabilitate = false;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void InitializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    // This save returns an int, while the saves of the other pages declared here return nothing.
    int Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TA1> Cloneaza(const TA1 &Element) const;

    static QString TextTipAct(int tip);        // raises outside 0..8
    // NULL arrives as its own argument, so a NULL column can be told apart from an empty text.
    static int TipActDinText(const QString &text, bool esteNull);
};

class TA2
{
public:
    // Each id and its matching name are independent public fields, so code that changes one has to
    // set the other as well.
    int id_localitate = 0;
    QString DenumireLocalitate;
    int id_strada = 0;
    QString DenumireStrada;
    int id_cod_postal = 0;
    int CodPostal = 0;
    QString nr, Bloc, Scara, Etaj, Apartament, OficiuPostal, Telefon, Mobil, Fax, Mail;
    int id_judet = 0;
    QString DenumireJudet;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void InitializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TA2> Cloneaza(const TA2 &Element) const;
};

class TA3
{
public:
    int ResedintaAfara = 0;
    int TipAltaTara = 0;
    QString AltaTara, AltaLocalitate;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    // The spelling of this method differs between the classes (compare TA1, TA2 and TA4), so code
    // written for one page may not compile for another.
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TA3> Cloneaza(const TA3 &Element) const;
};

class TA4
{
public:
    int StareCivila = 0;
    QString Detalii;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void InitializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TA4> Cloneaza(const TA4 &Element) const;
};

class TA5
{
public:
    int SituatiaScolara = 0;
    QString ActDoveditor;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TA5> Cloneaza(const TA5 &Element) const;
};

class TA6
{
public:
    bool Cetatenie_romana = false;
    bool Cetatenie_ue = false;
    QString Cetatenie_tara;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TA6> Cloneaza(const TA6 &Element) const;
};

class TInCalitateDeReprezentantAl
{
public:
    int InCalitateDeReprezentantAl = 0;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TInCalitateDeReprezentantAl> Cloneaza(const TInCalitateDeReprezentantAl &Element) const;
};

class TH0
{
public:
    int Gospodareste = 0;
    Currency VenitLunarTotal;
    Currency VenitLunarPerPersoana;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
};

class TI
{
public:
    int ModPlata = 0;
    QString TitularCont, NumarCont, Banca;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
};

struct TDosarUni
{
    int id_dosar = 0;
};

class TListaDosareUni
{
public:
    // Takes ownership. A null pointer is stored too and raises the count by one.
    void Add(std::unique_ptr<TDosarUni> X) { m_dosare.push_back(std::move(X)); }
    int Count() const { return static_cast<int>(m_dosare.size()); }
    // The list keeps ownership of the result. A bad index throws std::out_of_range, including a
    // negative one, which the cast turns into a huge size.
    TDosarUni *GetItem(int i) const { return m_dosare.at(static_cast<size_t>(i)).get(); }

private:
    // Growth moves only the owning pointers, so a record obtained from GetItem stays at its
    // address after later additions.
    std::vector<std::unique_ptr<TDosarUni>> m_dosare;
};

} // namespace UAsistentaInput
