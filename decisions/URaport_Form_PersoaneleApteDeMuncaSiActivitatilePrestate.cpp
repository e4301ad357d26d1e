/*
 * Puts together the month's rows from the decisions held in the cache: each granting decision
 * leads to its calculation sheet, from there to the case file and its holder, and the holder gets
 * one row however many decisions lead to him. Dict owns the rows by the holder's id, while Lista
 * is a sorted view of pointers into them, rebuilt by Sortare. PopuleazaDict therefore has to run
 * before Lista is read, and running it again ends the life of the rows handed out earlier. The
 * printed header and the working year come from short queries of their own.
 */
#include "URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"
#include "reports/CitireSeparata.h"
#include "reports/TLuniSiAni.h"

#include <QHash>
#include <algorithm>
#include <unordered_set>

using namespace UStructuriDate;

namespace URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate {

namespace {

// A decision counts when its STARE equals one of these two exactly, letter case included.
const QString Acordare = QStringLiteral("ACORDARE");
const QString Reacordare = QStringLiteral("REACORDARE");

// The caller goes on with the next decision afterwards, so this message is the one trace of a
// decision left out; the number and the id let the clerk find it.
void AnuntaDispozitiaLasata(const TDISPOZITIA_PRIMARULUI &z, const QString &motiv)
{
    // The three values go in with one arg call, which fills the places in a single pass: a
    // registration number that itself holds "%3" is not mistaken for a place.
    ShowMessage(QStringLiteral("Dispozitia cu numarul %1 (id %2) nu a fost trecuta in situatie: %3")
                    .arg(z.NR_INREGISTRARE, QString::number(z.ID_DISPOZITIE), motiv));
}

// The worker's name, first name and CNP by household role (empty when the member's row is missing);
// false for a role it does not know.
bool Muncitor(const TCOMPONENTA_PERSOANE &c, const TPERSOANE &titular, TLinieRaport &l)
{
    // The holder's own data come from titular, the partner's row is looked up by the holder's id,
    // and the other two roles by the id the household member carries.
    TInfoPersoane &ip = *Cache->InfoPersoane;
    auto ia = [&l](const QString &nume, const QString &prenume, const QString &cnp) {
        l.nume_persoana_apta = nume;
        l.prenume_persoana_apta = prenume;
        l.cnp_persoana_apta = cnp;
    };
    // Cleared first, so that a member whose row is missing leaves empty fields and not the data of
    // the member handled before on the same row.
    ia({}, {}, {});
    TListaPERSOANE_D::PtrRand d;
    TListaPERSOANE_IN_INTRETINERE::PtrRand i;
    TListaCOPIII_SOLICITANTULUI::PtrRand k;
    if (c.TIP_PERSOANA == QLatin1String("TITULAR"))
        ia(titular.NUME, titular.PRENUME, titular.CNP);
    else if (c.TIP_PERSOANA == QLatin1String("PARTENER")) {
        if (ip.ListaPERSOANE_D->GetPERSOANE_D(titular.ID_PERSOANA, d))
            ia(d->D1_NUME, d->D1_PRENUME, d->D1_CNP);
    } else if (c.TIP_PERSOANA == QLatin1String("ALTUL")) {
        if (ip.ListaPERSOANE_IN_INTRETINERE->GetPERSOANE_IN_INTRETINERE(c.ID_PERSOANA_IN_INTRETINERE, i))
            ia(i->NUME, i->PRENUME, i->CNP);
    } else if (c.TIP_PERSOANA == QLatin1String("COPIL")) {
        if (ip.ListaCOPIII_SOLICITANTULUI->GetCOPIII_SOLICITANTULUI(c.ID_COPIL, k))
            ia(k->NUME, k->PRENUME, k->CNP);
    } else
        return false;
    return true;
}

// Names the holder from the row itself, so nume, prenume and cnp must be filled before the working
// members are looked up.
void AnuntaFaraMuncitor(const TLinieRaport &l)
{
    ShowMessage(QStringLiteral("Pentru titularul de dosar: ") + l.nume + QLatin1Char(' ') + l.prenume +
                QStringLiteral(", identificat prin CNP: ") + l.cnp +
                QStringLiteral(" ar trebui sa am inregistrata o persoana delegata din familie care desfasoara munca in "
                               "folosul comunitatii.\nNu reusesc sa identific o asemenea informatie. Fie datele din baza "
                               "de date sunt compromise / alterate, fie ati ratat aceasta configurare din fisa personala."));
}

} // namespace

// On false ouLinie keeps whatever it held. The pointer given on true still belongs to Dict and
// lasts until the next PopuleazaDict.
bool TTabelRaport::GetLinie(int id_persoana, TLinieRaport *&ouLinie) const
{
    auto it = Dict.find(id_persoana);
    if (it == Dict.end())
        return false;
    ouLinie = it->second.get();
    return true;
}

// The year is read before anything is cleared: when CitesteAnCurent raises, the rows of the
// previous run are still in place.
void TTabelRaport::PopuleazaDict(int PentruLuna)
{
    PopuleazaDict(PentruLuna, CitesteAnCurent());
}

void TTabelRaport::PopuleazaDict(int PentruLuna, int an)
{
    // Checked ahead of the clearing below, so a refused month leaves the former rows untouched.
    if (PentruLuna < 1 || PentruLuna > 12)
        throw EroareAplicatie(QStringLiteral("Va rugam specificati luna de referinta!"));
    // The two are emptied together, as Lista points into the rows that Dict destroys here.
    Dict.clear();
    Lista.clear();
    const TDateTime prima = TDateTime::EncodeDate(an, PentruLuna, 1);
    const TDateTime ultima = UltimaZiDinLuna(prima);

    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    // The pauses last until the method returns, on the early return too. A list newly read in the
    // loop below needs its own pause here, or its checks run again at each lookup.
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p1(cd.ListaDISPOZITIA_PRIMARULUI);
    PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p3(cd.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaCOMPONENTA_PERSOANE> p4(*ip.ListaCOMPONENTA_PERSOANE);
    PauzaValidare<TListaPERSOANE_D> p5(*ip.ListaPERSOANE_D);
    PauzaValidare<TListaPERSOANE_IN_INTRETINERE> p6(*ip.ListaPERSOANE_IN_INTRETINERE);
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p7(*ip.ListaCOPIII_SOLICITANTULUI);
    PauzaValidare<TListaISTORIC_ORE_MUNCITE> p8(*Cache->ListaISTORIC_ORE_MUNCITE);
    PauzaValidare<TListaACTIVITATI_PRESTATE> p9(*Cache->ListaACTIVITATI_PRESTATE);
    PauzaValidare<TListaDOSARE> p10(cd.ListaDOSARE);

    // Each list walked once: the working members and the month's hours of every person, in list order.
    const auto componenta = ip.ListaCOMPONENTA_PERSOANE->Lista();
    // Keyed by the holder's id, the same one the loop over decisions looks up; the pointers borrow
    // the rows and do not own them.
    QHash<int, std::vector<const TCOMPONENTA_PERSOANE *>> muncitori;
    for (const auto &c : componenta)
        if (c->MUNCESTE == QLatin1String("D"))
            muncitori[c->ID_PERSOANA].push_back(c.get());
    const auto istoric = Cache->ListaISTORIC_ORE_MUNCITE->Lista();
    QHash<int, std::vector<const TISTORIC_ORE_MUNCITE *>> ore;
    // The time of day is dropped on both tests, so hours entered on the 31st at 14:30 still fall
    // within a month that ends on the 31st.
    for (const auto &o : istoric)
        if (o->DATA.DatePart() >= prima && o->DATA.DatePart() <= ultima)
            ore[o->ID_PERSOANA].push_back(o.get());

    // the households paid for the month, as every paper of the month reads them: an aid ended or suspended
    // before the month puts no one on it
    std::unordered_set<int> platite;
    for (const TDosarPlatit &d : DosarePlatitePeLuna(prima, [](int tip) { return tip == tdVMG; }))
        platite.insert(d.ID_DOSAR);

    const auto dispozitii = cd.ListaDISPOZITIA_PRIMARULUI.Lista();
    for (const auto &z : dispozitii) {
        // Leaves out decisions tied to no case file, those of other aid types and those in any
        // state but the two granting ones.
        if (z->ID_DOSAR < 0 || z->TIP_DOSAR != tdVMG || (z->STARE != Acordare && z->STARE != Reacordare))
            continue;
        // The sheet gives both the hours and the case file, so a decision without one has nothing
        // to put in a row and is passed over without a message.
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisa;
        if (!cd.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(z->ID_FISA_CALCUL, fisa))
            continue;
        TListaDOSARE::PtrRand dosar;
        if (!cd.ListaDOSARE.GetDOSARE(fisa->ID_DOSAR, dosar)) {
            AnuntaDispozitiaLasata(*z, QStringLiteral("dosarul ei nu mai exista in evidenta."));
            continue;
        }
        // A case file not paid for the month is an ordinary situation, hence no message here,
        // unlike the missing records around it.
        if (!platite.count(dosar->ID_DOSAR))
            continue;
        TListaPERSOANE::PtrRand titular;
        if (!Cache->ListaPERSOANE->GetPERSOANE(dosar->ID_PERSOANA, titular)) {
            AnuntaDispozitiaLasata(*z, QStringLiteral("titularul dosarului ei nu mai exista in evidenta."));
            continue;
        }
        const int oreDatorate = OreDatoratePeLuna(fisa->NR_ORE_MUNCA_CALCULAT);
        TLinieRaport *existent = nullptr;
        // Another decision of a holder who already has a row adds its owed hours and nothing else:
        // 24 and then 16 give 40. The worked hours and the activities hang on the person and were
        // taken in full when the row was built.
        if (GetLinie(titular->ID_PERSOANA, existent)) {
            existent->nr_ore_aferente += oreDatorate;
            continue;
        }
        auto l = std::make_unique<TLinieRaport>();
        l->nr_ore_aferente = oreDatorate;
        l->id_persoana = titular->ID_PERSOANA;
        l->nume = titular->NUME;
        l->prenume = titular->PRENUME;
        l->cnp = titular->CNP;
        // Each working member writes the same three fields, so with several of them the row shows
        // the last in list order.
        for (const TCOMPONENTA_PERSOANE *c : muncitori.value(titular->ID_PERSOANA))
            if (!Muncitor(*c, *titular, *l)) {
                // The row under work is not in Dict yet and is dropped with this return; sorting
                // first puts the rows finished before it into Lista, which would otherwise stay
                // empty.
                AnuntaFaraMuncitor(*l);
                Sortare();
                return;
            }
        QStringList activitati;
        // A holder with nothing entered in the month gets an empty list from value(), which leaves
        // 0 worked hours and no activities.
        for (const TISTORIC_ORE_MUNCITE *o : ore.value(titular->ID_PERSOANA)) {
            l->nr_ore_efectuate += o->NR_ORE;
            TListaACTIVITATI_PRESTATE::PtrRand a;
            // an activity done several times is listed once; a name that is part of another still counts
            if (Cache->ListaACTIVITATI_PRESTATE->GetACTIVITATI_PRESTATE(o->ID_ACTIVITATE, a) && !a->DENUMIRE.isEmpty() &&
                !activitati.contains(a->DENUMIRE))
                activitati << a->DENUMIRE;
        }
        l->activitati_restate = activitati.join(QLatin1Char('\n'));
        // std::move is a mere cast here: l is emptied inside the assignment, after the key has
        // been read from it.
        Dict[l->id_persoana] = std::move(l);
    }
    Sortare();
}

// Rebuilds Lista from Dict each time, so it can be called repeatedly without doubling rows.
void TTabelRaport::Sortare()
{
    Lista.clear();
    for (const auto &[id, l] : Dict)
        Lista.push_back(l.get());
    std::sort(Lista.begin(), Lista.end(), [](const TLinieRaport *a, const TLinieRaport *b) {
        int c = ComparaText(a->nume, b->nume);
        if (!c)
            c = ComparaText(a->prenume, b->prenume);
        if (!c)
            c = ComparaText(a->cnp, b->cnp);
        // The id settles rows equal in name, first name and CNP, so their order is the same at
        // each run.
        if (!c)
            c = ComparaIntregi(a->id_persoana, b->id_persoana);
        return c < 0;
    });
}

// The query joins the county to the configuration, so a county id with no match gives no row at
// all and every field stays empty, the town hall's name included.
TAntet CitesteAntet()
{
    CitireSeparata citire;
    db::Query &q = citire.Q();
    q.SetSQL(QStringLiteral("select   x2.denumire as \"Judet\",   x1.denumire_unitate, x1.localitate, x1.strada, "
                            "x1.numar, x1.cod_postal, x1.an_curent,   x1.telefon, x1.fax, x1.mail, x1.site from   "
                            "configurare x1,   judete x2 where   (x1.id_judet = x2.id_judet)"));
    q.Open();
    TAntet a;
    if (q.Eof())
        return a;
    a.Judet = q.FieldByName(QStringLiteral("Judet")).AsString();
    a.primaria = q.FieldByName(QStringLiteral("DENUMIRE_UNITATE")).AsString();
    a.adresa_completa = AdresaDinCampuri(q, {{"LOCALITATE", ""}, {"STRADA", "Str. "}, {"NUMAR", "Nr. "}, {"COD_POSTAL", "C.P. "}});
    a.tel_fax = AdresaDinCampuri(q, {{"TELEFON", "Tel "}, {"FAX", "Fax "}});
    a.mail = AdresaDinCampuri(q, {{"MAIL", "mail "}});
    return a;
}

int CitesteAnCurent()
{
    CitireSeparata citire;
    db::Query &q = citire.Q();
    q.SetSQL(QStringLiteral("select an_curent from configurare"));
    q.Open();
    // A missing row and a null year both become 0, which the range test refuses along with a short
    // year such as 24.
    const int an = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
    if (an < 1900 || an > 9999)
        throw EroareAplicatie(QStringLiteral("Anul curent nu este completat corect in configurare (%1).").arg(an));
    return an;
}

QString LunaAnGenerare(int luna, int an)
{
    return NumeLunaRo(luna) + QLatin1Char(' ') + QString::number(an);
}

} // namespace URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate
