#pragma once

#include "casemodel/UAsistentaInput_Linii.h"

#include <QString>
#include <vector>

namespace UAsistentaInput {
class TPersoana_InFisaPersonala;
}

// What the person-data frame's household, certificate and employment lists do to the case
// model: which lines each list shows and what add, modify, delete and the household shape
// change. The frame calls these and refills its views; nothing here touches the database
// (but for the county read of a child's move).
namespace ListeFamilie {

using UAsistentaInput::TComponentaFamilie;
using UAsistentaInput::TCopil;
using UAsistentaInput::TLinieComponentaFamilie;
using UAsistentaInput::TPersoana_InFisaPersonala;
using UAsistentaInput::TPersoanaInIntretinere;

// The lines of a model list that are not deleted, in model order.
template <class Lista>
auto Active(const Lista &l)
{
    std::vector<std::remove_pointer_t<decltype(l.GetItem(0))> *> r;
    for (int i = 0; i < l.Count(); ++i)
        if (l.GetItem(i)->Stadiu != UAsistentaInput::slSters)
            r.push_back(l.GetItem(i));
    return r;
}

// The household lines of "Lista persoanelor care muncesc": every role but "COPIL".
std::vector<TLinieComponentaFamilie *> PersoaneCareMuncesc(const TComponentaFamilie &f);
// The household lines that may hold certificates: adults, and children of 16 or 17 out of school.
bool IntraInListaAdeverinte(const TLinieComponentaFamilie &l);
std::vector<TLinieComponentaFamilie *> PersoanePtAdeverinte(const TComponentaFamilie &f);
// The member's display name, first taken from the rows it stands for when still empty.
QString NumeSiPrenume(TLinieComponentaFamilie &l, const TPersoana_InFisaPersonala &m);

// Whether a certificate, refusal or employment shows under the selected member. A record tied
// to a household line shows under that line only (its id may still be -1 before the save);
// one tied to no member shows under every member.
template <class Linie>
bool SeAfiseazaLa(const Linie &l, int ID_COMPONENTA_PERSOANE, const TLinieComponentaFamilie &membru)
{
    if (l.Stadiu == UAsistentaInput::slSters)
        return false;
    if (l.LinieComponentaFamilie)
        return l.LinieComponentaFamilie == &membru;
    return ID_COMPONENTA_PERSOANE < 0 ||
           ID_COMPONENTA_PERSOANE == membru.COMPONENTA_PERSOANE->ID_COMPONENTA_PERSOANE;
}

template <class Linie>
bool FaraMembru(const Linie &l, int ID_COMPONENTA_PERSOANE)
{
    return !l.LinieComponentaFamilie && ID_COMPONENTA_PERSOANE < 0;
}

// A new record of the member, tied to its household line so that the save gives it the line's id.
template <class Linie>
std::unique_ptr<Linie> InregistrareNoua(TLinieComponentaFamilie &membru)
{
    auto l = std::make_unique<Linie>();
    l->Stadiu = UAsistentaInput::slNou;
    l->LinieComponentaFamilie = &membru;
    return l;
}
template <class Rand>
void LeagaDeMembru(Rand &r, const TLinieComponentaFamilie &membru)
{
    r.ID_PERSOANA = membru.COMPONENTA_PERSOANE->ID_PERSOANA;
    r.ID_COMPONENTA_PERSOANE = membru.COMPONENTA_PERSOANE->ID_COMPONENTA_PERSOANE;
}
template <class Linie, class Rand>
void AtribuieMembru(Linie &l, Rand &r, TLinieComponentaFamilie &membru)
{
    l.LinieComponentaFamilie = &membru;
    r.ID_COMPONENTA_PERSOANE = membru.COMPONENTA_PERSOANE->ID_COMPONENTA_PERSOANE;
}

// ---- household shape, "1" to "4"

// The model's part of the four shape buttons; the partner's names are those shown in D1.
void SchimbaForma(TPersoana_InFisaPersonala &m, int forma, const QString &nume, const QString &prenume);

// ---- children

// The child row as the dialog left it becomes a new line with its household line.
TCopil *AdaugaCopil(TPersoana_InFisaPersonala &m, const UStructuriDate::TCOPIII_SOLICITANTULUI &rand);
// Every column but the keys taken from the dialog's copy.
void ModificaCopil(TPersoana_InFisaPersonala &m, TCopil &c, const UStructuriDate::TCOPIII_SOLICITANTULUI &rand);
void StergeCopil(TPersoana_InFisaPersonala &m, TCopil &c);
// The child becomes an adult dependant living at the applicant's address; the shape gains
// dependants ("1" to "3", "2" to "4"). The household lines stay.
TPersoanaInIntretinere *MutaCopilLaPersoaneInIntretinere(TPersoana_InFisaPersonala &m, TCopil &c, int id_judet);
// The county of the town hall, read in a transaction that is rolled back.
int JudetulPrimariei();

// ---- dependants

TPersoanaInIntretinere *AdaugaPersoanaInIntretinere(TPersoana_InFisaPersonala &m,
                                                    const UStructuriDate::TPERSOANE_IN_INTRETINERE &rand);
void ModificaPersoanaInIntretinere(TPersoana_InFisaPersonala &m, TPersoanaInIntretinere &p,
                                   const UStructuriDate::TPERSOANE_IN_INTRETINERE &rand);
void StergePersoanaInIntretinere(TPersoana_InFisaPersonala &m, TPersoanaInIntretinere &p);
// "D" for the professional situations "Independent(a)" to "Student(a)".
QString MuncesteDupaSituatie(int SITUATIA_PROFESIONALA);

// ---- working state

void SchimbaDreptDeMunca(TLinieComponentaFamilie &l);
void SchimbaMunceste(TLinieComponentaFamilie &l);

} // namespace ListeFamilie
