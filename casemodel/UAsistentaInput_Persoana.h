#pragma once

#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Linii.h"
#include "casemodel/UAsistentaInput_helperStructuriDate.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabeleSectiuni.h"
#include "datamodel/TabeleVenituri.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace UAsistentaInput {

// The 23 section rows of a person, in the order the model reads and writes them.
#define VELOR_SECTIUNI_PERSOANA(X)                                                                                \
    X(PERSOANE_B) X(PERSOANE_C) X(PERSOANE_D) X(PERSOANE_F) X(PERSOANE_G) X(PERSOANE_H) X(PERSOANE_H1)            \
    X(PERSOANE_H2) X(PERSOANE_H3) X(PERSOANE_H4) X(PERSOANE_H5) X(PERSOANE_H6) X(PERSOANE_H7) X(PERSOANE_H8)      \
    X(PERSOANE_H9) X(PERSOANE_H10) X(PERSOANE_H11) X(PERSOANE_H12) X(PERSOANE_H13) X(PERSOANE_H14)                \
    X(PERSOANE_H15) X(PERSOANE_H16) X(PERSOANE_H17)

// Section rows, children, household and dependants of one person.
class TInfoPersoana
{
public:
    TInfoPersoana();
    TInfoPersoana(const TInfoPersoana &) = delete;
    TInfoPersoana &operator=(const TInfoPersoana &) = delete;

    std::shared_ptr<UStructuriDate::TPERSOANE_B> PERSOANE_B;
    std::shared_ptr<UStructuriDate::TPERSOANE_C> PERSOANE_C;
    std::shared_ptr<UStructuriDate::TPERSOANE_D> PERSOANE_D;
    TListaCopiii ListaCopiii;
    std::shared_ptr<UStructuriDate::TPERSOANE_F> PERSOANE_F;
    std::shared_ptr<UStructuriDate::TPERSOANE_G> PERSOANE_G;
    std::shared_ptr<UStructuriDate::TPERSOANE_H> PERSOANE_H;
#define VELOR_CAMP_VENIT(n) std::shared_ptr<UStructuriDate::TPERSOANE_H##n> PERSOANE_H##n;
    VELOR_CAMP_VENIT(1) VELOR_CAMP_VENIT(2) VELOR_CAMP_VENIT(3) VELOR_CAMP_VENIT(4) VELOR_CAMP_VENIT(5)
    VELOR_CAMP_VENIT(6) VELOR_CAMP_VENIT(7) VELOR_CAMP_VENIT(8) VELOR_CAMP_VENIT(9) VELOR_CAMP_VENIT(10)
    VELOR_CAMP_VENIT(11) VELOR_CAMP_VENIT(12) VELOR_CAMP_VENIT(13) VELOR_CAMP_VENIT(14) VELOR_CAMP_VENIT(15)
    VELOR_CAMP_VENIT(16) VELOR_CAMP_VENIT(17)
#undef VELOR_CAMP_VENIT
    TComponentaFamilie ComponentaFamilie;
    TListaPersoaneInIntretinere ListaPersoaneInIntretinere;
    // The stored rows as the file loaded them (the person's too): a save writes only those changed.
    UStructuriDate::RanduriIncarcate Incarcate;

    std::unique_ptr<TListaPozitiiIncomplete> EsteComplet() const;
    // Keeps the person generator ahead of every section generator, so that the new
    // person's id is free in every section table; never moves a generator back.
    static void Regularizare_GENERATOARE(db::Query &Q);
    // Section rows never stored (key -1) are inserted under the person's id, the
    // others updated when changed since the load; then children, dependants and the household.
    void Salveaza(int id_persoana, bool facInsert, db::Query &Q);
};

// The live model of one person's file: built once, edited, saved at most once.
class TPersoana_InFisaPersonala
{
public:
    TPersoana_InFisaPersonala();
    TPersoana_InFisaPersonala(const TPersoana_InFisaPersonala &) = delete;
    TPersoana_InFisaPersonala &operator=(const TPersoana_InFisaPersonala &) = delete;

    Currency VenitLunarTotalAlFamiliei;
    Currency VenitLunarTotalAlFaimilieiPentruVMG_2016;
    int nr_total_persoane_in_familie = 0;
    Currency VenitLunarPerMembruDeFamilie;
    Currency VenitLunarPerMembruDeFamilieVMG_2016;
    std::shared_ptr<UStructuriDate::TPERSOANE> Persoana;
    std::unique_ptr<TInfoPersoana> InfoPersoana;
    std::unique_ptr<TListaDosare> ListaDosare;
    std::unique_ptr<TAdeverinte> Adeverinte;

    void InitializeazaPozitieExistenta(int id_persoana);
    void InitializeazaPozitieGoala();
    void CalculeazaNrTotalPersoaneInFamilie();
    void CalculeazaVenituri();
    std::unique_ptr<TListaPozitiiIncomplete> EsteComplet() const;
    QString PotSalva() const;
    // Writes the whole model in the caller's transaction; returns the person's id.
    // On failure the model's rows get back the ids they had, so that after the
    // caller's rollback it can be saved again.
    int Salveaza(db::Query &Q);
};

// Family members by the family-type code of section D, the children and the dependants.
int NrPersoaneInFamilie(const QString &cod, int copii, int intretinuti);

// The numbers of the new applications and inquiries of a person file as the clerk was shown them: checked
// again inside the OK's transaction, under the numbers' lock, before anything else is written (NumereDosar.h),
// and put back when the save fails, so that the next OK judges and tells them anew.
class NumereDocumenteNoi
{
public:
    explicit NumereDocumenteNoi(const TListaDosare *dosare);
    // The new documents of one case file saved on its own (a kindergarten request).
    explicit NumereDocumenteNoi(TDosarN &dosar);
    // What the clerk is told once the save has committed; empty when every number stood. A moved
    // application's filed copy takes its new number too.
    QString Verifica(db::Query &Q);
    void PuneInapoi();

private:
    void adauga(TDosarN *d);
    void retineAratate();

    std::vector<TCerereN *> m_cereri;
    std::vector<TAnchetaSocialaN *> m_anchete;
    std::vector<std::pair<QString *, QString>> m_aratate;
};

// Currency quotient to 1/10,000 leu, an exact half going to the even neighbour.
Currency ImparteJumatateLaPar(Currency suma, int64_t impartitor);

} // namespace UAsistentaInput
