#pragma once

#include "casemodel/JurnalSalvare.h"
#include "casemodel/UAsistentaInput_StareLinie.h"
#include "casemodel/UAsistentaInput_helperStructuriDate.h"
#include "datamodel/TabeleAdeverinte.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabeleSectiuni.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace UAsistentaInput {

// A fresh row: every column empty, key -1.
template <class Row>
std::shared_ptr<Row> RandNou()
{
    auto r = std::make_shared<Row>();
    r->InitializarePozitieNoua();
    return r;
}

// An owning list of lines that each hold one row of a cached table (the line's
// field `Camp`) and its state; the save writes them through that table's cache
// list (`ListaCache`). Inserts hand the cache a copy: the model's row keeps
// only the key drawn, so a rolled-back save leaves the model fit to save again.
template <class Linie, auto Camp, auto ListaCache>
class TListaLinii
{
public:
    using Rand = typename std::remove_reference_t<decltype(std::declval<Linie &>().*Camp)>::element_type;

    TListaLinii() = default;
    virtual ~TListaLinii() = default;
    TListaLinii(const TListaLinii &) = delete;
    TListaLinii &operator=(const TListaLinii &) = delete;

    Linie *Add(std::unique_ptr<Linie> X)
    {
        FLinii.push_back(std::move(X));
        return FLinii.back().get();
    }
    Linie *GetItem(int i) const { return FLinii.at(static_cast<size_t>(i)).get(); }
    int Count() const { return static_cast<int>(FLinii.size()); }

    // With `incarcate`, a stored line whose row is as it was loaded is not written.
    void Salveaza(int id_persoana, db::Query &Q, const UStructuriDate::RanduriIncarcate *incarcate = nullptr)
    {
        auto &lista = ListaCache();
        const auto cheie = Rand::Descriere().Cheie;
        for (const auto &l : FLinii) {
            Rand &r = *((*l).*Camp);
            switch (l->Stadiu) {
            case slVechi:
                break;
            case slSters:
                if (r.*cheie != -1)
                    lista.FaDelete(r, Q);
                break;
            case slNou:
            case slModificat:
                if (l->Stadiu == slNou || r.*cheie == -1) {
                    JurnalSalvare::Seteaza(r.ID_PERSOANA, id_persoana);
                    InainteDeScriere(*l);
                    const int nou = lista.FaInsert(std::make_shared<Rand>(r), Q);
                    JurnalSalvare::Seteaza(r.*cheie, nou);
                } else {
                    InainteDeScriere(*l);
                    if (!incarcate || incarcate->Schimbat(r))
                        lista.FaUpdate(r, Q);
                }
                break;
            }
        }
    }

protected:
    // The ids a row takes from other lines just before it is written.
    virtual void InainteDeScriere(Linie &) {}

    // Stable: lines that compare equal keep their order.
    template <class Mai>
    void SorteazaDupa(Mai inainte)
    {
        std::stable_sort(FLinii.begin(), FLinii.end(),
                         [&](const std::unique_ptr<Linie> &a, const std::unique_ptr<Linie> &b) {
                             return inainte(*((*a).*Camp), *((*b).*Camp));
                         });
    }

    std::vector<std::unique_ptr<Linie>> FLinii;
};

UStructuriDate::TListaCOPIII_SOLICITANTULUI &ListaCacheCopii();
UStructuriDate::TListaPERSOANE_IN_INTRETINERE &ListaCachePersoaneInIntretinere();
UStructuriDate::TListaCOMPONENTA_PERSOANE &ListaCacheComponenta();
UStructuriDate::TListaADEVERINTE_FINANTE &ListaCacheAdeverinteFinante();
UStructuriDate::TListaADEVERINTE_FORTELE_DE_MUNCA &ListaCacheAdeverinteFM();
UStructuriDate::TListaISTORIC_ADEVERINTE_VENIT &ListaCacheAdeverinteVenit();
UStructuriDate::TListaREFUZ_LOC_DE_MUNCA &ListaCacheRefuzLocDeMunca();
UStructuriDate::TListaANGAJARI &ListaCacheAngajari();
UStructuriDate::TListaREFUZ_CURS &ListaCacheRefuzCurs();

// ---- children and dependants

struct TCopil
{
    std::shared_ptr<UStructuriDate::TCOPIII_SOLICITANTULUI> COPIII_SOLICITANTULUI =
        RandNou<UStructuriDate::TCOPIII_SOLICITANTULUI>();
    TStareLinie Stadiu = slNou;
};

class TListaCopiii : public TListaLinii<TCopil, &TCopil::COPIII_SOLICITANTULUI, &ListaCacheCopii>
{
public:
    int NrCopiiActivi() const;
};

struct TPersoanaInIntretinere
{
    std::shared_ptr<UStructuriDate::TPERSOANE_IN_INTRETINERE> PERSOANE_IN_INTRETINERE =
        RandNou<UStructuriDate::TPERSOANE_IN_INTRETINERE>();
    TStareLinie Stadiu = slNou;
};

class TListaPersoaneInIntretinere
    : public TListaLinii<TPersoanaInIntretinere, &TPersoanaInIntretinere::PERSOANE_IN_INTRETINERE,
                         &ListaCachePersoaneInIntretinere>
{
public:
    int NrPersoaneActive() const;
    void TotiIesDinLista();
};

// ---- household

// Kinds of household lines as the model names them.
namespace tip_persoana {
inline const QString Titular = QStringLiteral("titular");
inline const QString Partener = QStringLiteral("partener");
inline const QString Copil = QStringLiteral("copil");
inline const QString Altul = QStringLiteral("persoana in intretinere");
} // namespace tip_persoana

// One household member. The child, dependant or section-D row it describes is
// the model's own row (never the cache's), shared, not owned.
struct TLinieComponentaFamilie
{
    std::shared_ptr<UStructuriDate::TCOMPONENTA_PERSOANE> COMPONENTA_PERSOANE =
        RandNou<UStructuriDate::TCOMPONENTA_PERSOANE>();
    TStareLinie Stadiu = slNou;
    QString TipPersoana;
    std::shared_ptr<UStructuriDate::TCOPIII_SOLICITANTULUI> Copil;
    std::shared_ptr<UStructuriDate::TPERSOANE_IN_INTRETINERE> PersoanaInIntretinere;
    std::shared_ptr<UStructuriDate::TPERSOANE_D> Persoana_D;
};

class TComponentaFamilie
    : public TListaLinii<TLinieComponentaFamilie, &TLinieComponentaFamilie::COMPONENTA_PERSOANE,
                         &ListaCacheComponenta>
{
public:
    using TListaLinii::Add;
    // The first that applies: a child row, a dependant row, titular, partner (with the D row).
    TLinieComponentaFamilie *Add(std::unique_ptr<TLinieComponentaFamilie> X,
                                 std::shared_ptr<UStructuriDate::TCOPIII_SOLICITANTULUI> Copil,
                                 std::shared_ptr<UStructuriDate::TPERSOANE_IN_INTRETINERE> PersoanaInIntretinere,
                                 bool Titular, bool Partener, std::shared_ptr<UStructuriDate::TPERSOANE_D> Persoana_d);

    // The lines of that very row (not of every row alike) leave the household.
    void AltulIeseDinLista(const UStructuriDate::TPERSOANE_IN_INTRETINERE *PersoanaInIntretinere);
    void CopilulIeseDinLista(const UStructuriDate::TCOPIII_SOLICITANTULUI *COPIII_SOLICITANTULUI);
    void PartenerulIeseDinLista();
    void PartenerulReintraInLista();
    void Toti_ALTUL_IesDinLista();

    void ModificaInfoTitular(const QString &Nume, const QString &Prenume);
    void ModificaInfoPartener(const QString &Nume, const QString &Prenume,
                              std::shared_ptr<UStructuriDate::TPERSOANE_D> Persoana_d);
    void ModificaInfoCopil(const UStructuriDate::TCOPIII_SOLICITANTULUI &COPIII_SOLICITANTULUI);
    void ModificaInfoAltul(const QString &Nume, const QString &Prenume,
                           const UStructuriDate::TPERSOANE_IN_INTRETINERE *PersoanaInIntretinere);

    // The line whose stored row has this key, or none.
    TLinieComponentaFamilie *CautaDupaId(int ID_COMPONENTA_PERSOANE) const;

protected:
    void InainteDeScriere(TLinieComponentaFamilie &l) override;
};

// ---- certificates, employments, refusals

// Lines that name a household member take that member's id when written, so a
// member saved in the same save (a new person's titular) gives its new id.
struct LinieCuMembru
{
    TLinieComponentaFamilie *LinieComponentaFamilie = nullptr;
    TStareLinie Stadiu = slNou;
};

template <class Linie, auto Camp, auto ListaCache>
class TListaLiniiCuMembru : public TListaLinii<Linie, Camp, ListaCache>
{
protected:
    void InainteDeScriere(Linie &l) override
    {
        if (l.LinieComponentaFamilie)
            JurnalSalvare::Seteaza(((l).*Camp)->ID_COMPONENTA_PERSOANE,
                                   l.LinieComponentaFamilie->COMPONENTA_PERSOANE->ID_COMPONENTA_PERSOANE);
    }
};

struct TLinieAdeverinteFinante : LinieCuMembru
{
    std::shared_ptr<UStructuriDate::TADEVERINTE_FINANTE> ADEVERINTE_FINANTE =
        RandNou<UStructuriDate::TADEVERINTE_FINANTE>();
};

struct TLinieAdeverinteForteleDeMunca : LinieCuMembru
{
    std::shared_ptr<UStructuriDate::TADEVERINTE_FORTELE_DE_MUNCA> ADEVERINTE_FORTELE_DE_MUNCA =
        RandNou<UStructuriDate::TADEVERINTE_FORTELE_DE_MUNCA>();
};

struct TLinieAdeverinteVenit
{
    std::shared_ptr<UStructuriDate::TISTORIC_ADEVERINTE_VENIT> ISTORIC_ADEVERINTE_VENIT =
        RandNou<UStructuriDate::TISTORIC_ADEVERINTE_VENIT>();
    TStareLinie Stadiu = slNou;
};

struct TLinieRefuzLocDeMunca : LinieCuMembru
{
    std::shared_ptr<UStructuriDate::TREFUZ_LOC_DE_MUNCA> REFUZ_LOC_DE_MUNCA =
        RandNou<UStructuriDate::TREFUZ_LOC_DE_MUNCA>();
};

struct TLinieAngajari : LinieCuMembru
{
    std::shared_ptr<UStructuriDate::TANGAJARI> ANGAJARI = RandNou<UStructuriDate::TANGAJARI>();
};

struct TLinieRefuzCurs : LinieCuMembru
{
    std::shared_ptr<UStructuriDate::TREFUZ_CURS> REFUZ_CURS = RandNou<UStructuriDate::TREFUZ_CURS>();
};

class TAdeverinteFinante
    : public TListaLiniiCuMembru<TLinieAdeverinteFinante, &TLinieAdeverinteFinante::ADEVERINTE_FINANTE,
                                 &ListaCacheAdeverinteFinante>
{
public:
    void Sortare();
};

class TAdeverinteForteleDeMunca
    : public TListaLiniiCuMembru<TLinieAdeverinteForteleDeMunca,
                                 &TLinieAdeverinteForteleDeMunca::ADEVERINTE_FORTELE_DE_MUNCA,
                                 &ListaCacheAdeverinteFM>
{
public:
    void Sortare();
};

class TListaAdeverinteVenit
    : public TListaLinii<TLinieAdeverinteVenit, &TLinieAdeverinteVenit::ISTORIC_ADEVERINTE_VENIT,
                         &ListaCacheAdeverinteVenit>
{
};

class TRefuzLocDeMunca
    : public TListaLiniiCuMembru<TLinieRefuzLocDeMunca, &TLinieRefuzLocDeMunca::REFUZ_LOC_DE_MUNCA,
                                 &ListaCacheRefuzLocDeMunca>
{
public:
    void Sortare();
};

class TAngajariAI : public TListaLiniiCuMembru<TLinieAngajari, &TLinieAngajari::ANGAJARI, &ListaCacheAngajari>
{
public:
    void Sortare();
};

class TRefuzCurs : public TListaLiniiCuMembru<TLinieRefuzCurs, &TLinieRefuzCurs::REFUZ_CURS, &ListaCacheRefuzCurs>
{
public:
    void Sortare();
};

class TAdeverinte
{
public:
    TAdeverinteForteleDeMunca AdeverinteForteleDeMunca;
    TAdeverinteFinante AdeverinteFinante;
    TListaAdeverinteVenit ListaAdeverinteVenit;
    TRefuzLocDeMunca RefuzLocDeMunca;
    TAngajariAI AngajariAI;
    TRefuzCurs RefuzCurs;

    std::unique_ptr<TListaPozitiiIncomplete> EsteComplet() const;
    void Salveaza(int id_persoana, db::Query &Q, const UStructuriDate::RanduriIncarcate *incarcate = nullptr);
    // For a person whose income rows were just inserted: drops the copies their insert triggers
    // made of the certificates this model is about to write itself.
    void FaraCopiiDinTriggeriiVenitului(int id_persoana, db::Query &Q);
};

} // namespace UAsistentaInput
