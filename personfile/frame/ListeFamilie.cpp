/*
 * Applies changes to a person's family in the case model, keeping the lists of children and
 * maintained persons in step with ComponentaFamilie, the list of family members. Additions enter
 * as slNou, and deletions only mark the entry slSters, so the objects stay alive for the steps
 * that follow. A member line is matched to its child or maintained person by the address of the
 * shared row, so edits copy values into the existing row and do not replace it. Other functions
 * select members by role and age or work out their names. The only query run directly here is a
 * read.
 */
#include "personfile/frame/ListeFamilie.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/UOperatiuniAutomate.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"

using namespace UAsistentaInput;
using namespace UStructuriDate;

namespace ListeFamilie {

namespace {

// The blank is added even when a part is empty, so the result is never an empty string.
QString Alatura(const QString &nume, const QString &prenume) { return nume + QLatin1Char(' ') + prenume; }

// The person and the role are set after InitializarePozitieNoua, so they hold whatever it puts in
// those fields. The line belongs to no list yet; the caller completes it and hands it to
// ComponentaFamilie.Add.
std::unique_ptr<TLinieComponentaFamilie> LinieNoua(const TPersoana_InFisaPersonala &m, const char *rol)
{
    auto l = std::make_unique<TLinieComponentaFamilie>();
    l->Stadiu = slNou;
    l->COMPONENTA_PERSOANE->InitializarePozitieNoua();
    l->COMPONENTA_PERSOANE->ID_PERSOANA = m.Persoana->ID_PERSOANA;
    l->COMPONENTA_PERSOANE->TIP_PERSOANA = QLatin1String(rol);
    return l;
}

// Copies every column of `sursa` but the row's own key and its person.
template <class Row>
void CopiazaColoane(Row &tinta, const Row &sursa)
{
    // The key and the person are saved before the clone and put back after it, so a form's copy of
    // the row cannot change which record this is or whose it is. The row object also stays the
    // same, which RedenumesteMembrul relies on.
    const auto cheie = Row::Descriere().Cheie;
    const int id = tinta.*cheie;
    const int persoana = tinta.ID_PERSOANA;
    tinta.CloneazaDinElementul(sursa);
    tinta.*cheie = id;
    tinta.ID_PERSOANA = persoana;
}

// Matches by address and not by id, because rows added but not yet stored all carry the id -1 and
// could not be told apart.
void RedenumesteMembrul(TComponentaFamilie &f, const void *rand, const QString &nume)
{
    for (int i = 0; i < f.Count(); ++i) {
        TLinieComponentaFamilie *l = f.GetItem(i);
        if ((l->Copil && l->Copil.get() == rand) ||
            (l->PersoanaInIntretinere && l->PersoanaInIntretinere.get() == rand))
            l->COMPONENTA_PERSOANE->NUME_SI_PRENUME = nume;
    }
}

} // namespace

// Selects by role alone: every active member who is not a "COPIL" is returned, whatever MUNCESTE
// says. The pointers still belong to f.
std::vector<TLinieComponentaFamilie *> PersoaneCareMuncesc(const TComponentaFamilie &f)
{
    std::vector<TLinieComponentaFamilie *> r;
    for (TLinieComponentaFamilie *l : Active(f))
        if (l->COMPONENTA_PERSOANE->TIP_PERSOANA != QLatin1String("COPIL"))
            r.push_back(l);
    return r;
}

bool IntraInListaAdeverinte(const TLinieComponentaFamilie &l)
{
    const TCOMPONENTA_PERSOANE &r = *l.COMPONENTA_PERSOANE;
    if (l.Stadiu == slSters)
        return false;
    const QString &rol = r.TIP_PERSOANA;
    if (rol == QLatin1String("TITULAR") || rol == QLatin1String("PARTENER") || rol == QLatin1String("ALTUL"))
        return true;
    // A child counts from 16 when not at school and from 18 in any case: 16 with
    // FRECVENTEAZA_SCOALA 0 is in, 17 with 1 is out, 18 with 1 is in.
    if (rol == QLatin1String("COPIL"))
        return (r.VARSTA_COPIL >= 16 && r.FRECVENTEAZA_SCOALA == 0) || r.VARSTA_COPIL >= 18;
    return false;
}

// Walks the whole list, deleted lines included, and leaves it to IntraInListaAdeverinte to drop
// those.
std::vector<TLinieComponentaFamilie *> PersoanePtAdeverinte(const TComponentaFamilie &f)
{
    std::vector<TLinieComponentaFamilie *> r;
    for (int i = 0; i < f.Count(); ++i)
        if (IntraInListaAdeverinte(*f.GetItem(i)))
            r.push_back(f.GetItem(i));
    return r;
}

// Works the name out on first need and stores it in the row, so later calls return the stored text
// even if the source row has changed; that is why edits go through RedenumesteMembrul. When a
// child or maintained person is not found, the name stays empty and the next call tries again. An
// unknown role throws, but only if no name is stored.
QString NumeSiPrenume(TLinieComponentaFamilie &l, const TPersoana_InFisaPersonala &m)
{
    TCOMPONENTA_PERSOANE &r = *l.COMPONENTA_PERSOANE;
    if (!r.NUME_SI_PRENUME.isEmpty())
        return r.NUME_SI_PRENUME;
    const QString &rol = r.TIP_PERSOANA;
    if (rol == QLatin1String("COPIL")) {
        // the model's own row first: a child added since the file opened is not cached yet
        TListaCOPIII_SOLICITANTULUI::PtrRand c = l.Copil;
        // The cache is asked only when the line has no row of its own; on success the lookup fills
        // c, so c is set wherever it is used below.
        if (c || Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI->GetCOPIII_SOLICITANTULUI(r.ID_COPIL, c))
            r.NUME_SI_PRENUME = Alatura(c->NUME, c->PRENUME);
    } else if (rol == QLatin1String("TITULAR")) {
        r.NUME_SI_PRENUME = Alatura(m.Persoana->NUME, m.Persoana->PRENUME);
    } else if (rol == QLatin1String("PARTENER")) {
        const TPERSOANE_D &d = *m.InfoPersoana->PERSOANE_D;
        r.NUME_SI_PRENUME = Alatura(d.D1_NUME, d.D1_PRENUME);
    } else if (rol == QLatin1String("ALTUL")) {
        TListaPERSOANE_IN_INTRETINERE::PtrRand p = l.PersoanaInIntretinere;
        if (p || Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE->GetPERSOANE_IN_INTRETINERE(
                     r.ID_PERSOANA_IN_INTRETINERE, p))
            r.NUME_SI_PRENUME = Alatura(p->NUME, p->PRENUME);
    } else {
        throw EroareDate(QStringLiteral("Aici nu stiu interpreta pe TIP_PERSOANA := \"%1\"").arg(rol));
    }
    return r.NUME_SI_PRENUME;
}

// Form 1 leaves neither partner nor maintained persons, 2 has a partner only, 3 drops the partner
// and leaves the maintained persons alone, and 4 has both. The form is stored as text in
// D_TITULARUL_ESTE_SINGUR.
void SchimbaForma(TPersoana_InFisaPersonala &m, int forma, const QString &nume, const QString &prenume)
{
    TInfoPersoana &info = *m.InfoPersoana;
    TComponentaFamilie &f = info.ComponentaFamilie;
    switch (forma) {
    case 1:
        info.PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("1");
        f.PartenerulIeseDinLista();
        f.Toti_ALTUL_IesDinLista();
        info.ListaPersoaneInIntretinere.TotiIesDinLista();
        break;
    case 2:
        f.ModificaInfoPartener(nume, prenume, info.PERSOANE_D);
        info.PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
        f.Toti_ALTUL_IesDinLista();
        break;
    case 3:
        f.PartenerulIeseDinLista();
        info.PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("3");
        break;
    case 4:
        f.PartenerulReintraInLista();
        f.ModificaInfoPartener(nume, prenume, info.PERSOANE_D);
        info.PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("4");
        break;
    // Thrown before anything has been changed, so an unknown form leaves the model as it was.
    default: throw EroareDate(QStringLiteral("Aici mai ai ceva de lucru!!!"));
    }
    // Runs last, so that the incomes are worked out with the new form and lists in place.
    m.CalculeazaVenituri();
}

// The child goes into ListaCopiii first, because the member line must then be given that same row.
// The returned pointer is owned by the list.
TCopil *AdaugaCopil(TPersoana_InFisaPersonala &m, const TCOPIII_SOLICITANTULUI &rand)
{
    auto c = std::make_unique<TCopil>();
    c->Stadiu = slNou;
    *c->COPIII_SOLICITANTULUI = rand;
    TCOPIII_SOLICITANTULUI &r = *c->COPIII_SOLICITANTULUI;
    // The caller's row may carry another record's key and person; -1 marks a child not stored yet.
    r.ID_COPIL = -1;
    r.ID_PERSOANA = m.Persoana->ID_PERSOANA;
    // Anything other than "D", an empty answer included, becomes "N".
    if (r.MERGE_LA_GRADINITA != QLatin1String("D"))
        r.MERGE_LA_GRADINITA = QStringLiteral("N");
    TCopil *copil = m.InfoPersoana->ListaCopiii.Add(std::move(c));
    m.CalculeazaNrTotalPersoaneInFamilie();

    auto l = LinieNoua(m, "COPIL");
    TCOMPONENTA_PERSOANE &k = *l->COMPONENTA_PERSOANE;
    k.MUNCESTE = r.REALIZEAZA_VENITURI_DIN_MUNCA == 0 ? QStringLiteral("N") : QStringLiteral("D");
    // The limit is 16: a child of 15 gets "N", one of 16 gets "D".
    k.DREPT_DE_MUNCA = r.VARSTA < 16 ? QStringLiteral("N") : QStringLiteral("D");
    k.VARSTA_COPIL = r.VARSTA;
    k.FRECVENTEAZA_SCOALA = r.FRECVENTEAZA_SCOALA == 1 ? 1 : 0;
    k.NUME_SI_PRENUME = Alatura(r.NUME, r.PRENUME);
    m.InfoPersoana->ComponentaFamilie.Add(std::move(l), copil->COPIII_SOLICITANTULUI, nullptr, false, false, nullptr);
    return copil;
}

// Copies the values into the child's existing row, then brings the member line up to date:
// ModificaInfoCopil receives the changed row, and the stored name is replaced separately, since
// NumeSiPrenume would otherwise go on returning the old one.
void ModificaCopil(TPersoana_InFisaPersonala &m, TCopil &c, const TCOPIII_SOLICITANTULUI &rand)
{
    TCOPIII_SOLICITANTULUI &r = *c.COPIII_SOLICITANTULUI;
    CopiazaColoane(r, rand);
    c.Stadiu = slModificat;
    m.InfoPersoana->ComponentaFamilie.ModificaInfoCopil(r);
    RedenumesteMembrul(m.InfoPersoana->ComponentaFamilie, &r, Alatura(r.NUME, r.PRENUME));
}

// The child is marked before the incomes are recalculated, so the calculation can see the
// deletion. Its row still exists and serves to find the member line to take out.
void StergeCopil(TPersoana_InFisaPersonala &m, TCopil &c)
{
    c.Stadiu = slSters;
    m.CalculeazaVenituri();
    m.InfoPersoana->ComponentaFamilie.CopilulIeseDinLista(c.COPIII_SOLICITANTULUI.get());
}

// Returns -1 when the table has no row or its id_judet is null; with several rows only the first
// is read.
int JudetulPrimariei()
{
    TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select id_judet from configurare"));
    int id = -1;
    try {
        q.Open();
        if (!q.Eof() && !q.FieldByName(QStringLiteral("id_judet")).IsNull())
            id = q.FieldByName(QStringLiteral("id_judet")).AsInteger();
    } catch (...) {
        // GlobalQ is shared, so it is closed on failure too; otherwise the next user would find it
        // open.
        q.Close();
        throw;
    }
    q.Close();
    return id;
}

// The child is only marked deleted, so k stays readable while the new person is filled in from it,
// from the parent's row and from the address list.
TPersoanaInIntretinere *MutaCopilLaPersoaneInIntretinere(TPersoana_InFisaPersonala &m, TCopil &c, int id_judet)
{
    const TCOPIII_SOLICITANTULUI &k = *c.COPIII_SOLICITANTULUI;
    const TPERSOANE &a = *m.Persoana;
    c.Stadiu = slSters;
    auto l = std::make_unique<TPersoanaInIntretinere>();
    l->Stadiu = slNou;
    TPERSOANE_IN_INTRETINERE &p = *l->PERSOANE_IN_INTRETINERE;
    CompleteazaIntretinutDinCopil(p, k, &a, *Cache->NomenclaturaAdrese, id_judet);
    TPersoanaInIntretinere *x = m.InfoPersoana->ListaPersoaneInIntretinere.Add(std::move(l));
    QString &forma = m.InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR;
    // Forms 1 and 2 have no maintained persons, so each moves to its counterpart that does: 1
    // becomes 3 and 2 becomes 4. Any other value stays.
    if (forma == QLatin1String("1"))
        forma = QStringLiteral("3");
    else if (forma == QLatin1String("2"))
        forma = QStringLiteral("4");
    return x;
}

// Codes 4 to 8 inclusive count as working: 4 and 8 give "D", 3 and 9 give "N".
QString MuncesteDupaSituatie(int SITUATIA_PROFESIONALA)
{
    return SITUATIA_PROFESIONALA >= 4 && SITUATIA_PROFESIONALA <= 8 ? QStringLiteral("D") : QStringLiteral("N");
}

// Follows the same order as AdaugaCopil: the person enters the list first, then the member line
// receives the very row held there, so that later edits and deletions find it by address.
TPersoanaInIntretinere *AdaugaPersoanaInIntretinere(TPersoana_InFisaPersonala &m,
                                                    const TPERSOANE_IN_INTRETINERE &rand)
{
    auto l = std::make_unique<TPersoanaInIntretinere>();
    l->Stadiu = slNou;
    *l->PERSOANE_IN_INTRETINERE = rand;
    TPERSOANE_IN_INTRETINERE &p = *l->PERSOANE_IN_INTRETINERE;
    p.ID_PERSOANA_IN_INTRETINERE = -1;
    p.ID_PERSOANA = m.Persoana->ID_PERSOANA;
    TPersoanaInIntretinere *x = m.InfoPersoana->ListaPersoaneInIntretinere.Add(std::move(l));
    m.CalculeazaVenituri();

    auto k = LinieNoua(m, "ALTUL");
    TCOMPONENTA_PERSOANE &r = *k->COMPONENTA_PERSOANE;
    r.MUNCESTE = MuncesteDupaSituatie(p.SITUATIA_PROFESIONALA);
    r.DREPT_DE_MUNCA = QStringLiteral("D");
    // The age is kept for children only; -1 says that it does not apply to this member.
    r.VARSTA_COPIL = -1;
    r.FRECVENTEAZA_SCOALA = 0;
    r.NUME_SI_PRENUME = Alatura(p.NUME, p.PRENUME);
    m.InfoPersoana->ComponentaFamilie.Add(std::move(k), nullptr, x->PERSOANE_IN_INTRETINERE, false, false, nullptr);
    return x;
}

// The row object is kept and only its values change, so the member line still matches it by
// address when the name is replaced.
void ModificaPersoanaInIntretinere(TPersoana_InFisaPersonala &m, TPersoanaInIntretinere &p,
                                   const TPERSOANE_IN_INTRETINERE &rand)
{
    TPERSOANE_IN_INTRETINERE &r = *p.PERSOANE_IN_INTRETINERE;
    CopiazaColoane(r, rand);
    r.ID_PERSOANA = m.Persoana->ID_PERSOANA;
    p.Stadiu = slModificat;
    RedenumesteMembrul(m.InfoPersoana->ComponentaFamilie, &r, Alatura(r.NUME, r.PRENUME));
}

// Marks first and recalculates after, as StergeCopil does, then takes the "ALTUL" line out by
// means of the row that is still alive.
void StergePersoanaInIntretinere(TPersoana_InFisaPersonala &m, TPersoanaInIntretinere &p)
{
    p.Stadiu = slSters;
    m.CalculeazaVenituri();
    m.InfoPersoana->ComponentaFamilie.AltulIeseDinLista(p.PERSOANE_IN_INTRETINERE.get());
}

namespace {
// The member pointer chooses which "D"/"N" column to flip. Only "D" turns into "N"; "N", an empty
// value or any other text turns into "D". The line is then marked as changed.
void Comuta(TLinieComponentaFamilie &l, QString TCOMPONENTA_PERSOANE::*camp)
{
    QString &v = (*l.COMPONENTA_PERSOANE).*camp;
    v = v == QLatin1String("D") ? QStringLiteral("N") : QStringLiteral("D");
    l.Stadiu = slModificat;
}
} // namespace

// The two switches are independent: changing the right to work leaves MUNCESTE as it was, and the
// other way round.
void SchimbaDreptDeMunca(TLinieComponentaFamilie &l) { Comuta(l, &TCOMPONENTA_PERSOANE::DREPT_DE_MUNCA); }
void SchimbaMunceste(TLinieComponentaFamilie &l) { Comuta(l, &TCOMPONENTA_PERSOANE::MUNCESTE); }

} // namespace ListeFamilie
