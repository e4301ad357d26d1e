/*
 * Carries out the menu commands of the kindergarten page, picked by their text. Adding an
 * application or an inquiry puts new lines in the case file's model lists, deleting only marks a
 * line, and PopuleazaVT then redraws the page from that model. When the page sits inside a person
 * file, the paper for a new application waits for that window to store it, so the print callback
 * works from the model line and not from the page. The calculation report stands apart: it
 * recomputes the family's figures and lays them out on a sheet without touching the lists.
 */
#include "PaginaBeneficiu.h"

#include "benefits/calculation/UProceduriCalcul.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/ui/FerestreModale.h"
#include "benefits/documents/ui/CampuriCerere.h"
#include "benefits/documents/ui/CerereDinForma.h"
#include "personfile/ui/TFisaPersonala.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace UAsistentaInput;
using namespace paginibeneficii;

namespace {

// The routine's remembered legal values, read afresh for today's calculation and forgotten after it.
struct UitaValorileISR
{
    // Both values are static and shared with other calculations, so they are reset to -1 on entry
    // as well as on exit. The destructor also runs when the calculation raises, so nothing read
    // here outlives the block.
    UitaValorileISR() { Uita(); }
    ~UitaValorileISR() { Uita(); }
    static void Uita()
    {
        UProceduriCalcul::ValoareISR_SE = Currency::FromLei(-1);
        UProceduriCalcul::MultiplicatorISR_SE = Currency::FromLei(-1);
    }
};

QString Lei(Currency c) { return GrupConversiiNumerice::CurrToStr(c, 2); }

} // namespace

// The kindergarten page's own entries; false for those it shares with the other pages (the scans).
bool PaginaBeneficiu::ExecutaPrescolari(const QString &o, const Nod &N)
{
    // The whole text is compared, case included. A menu caption changed elsewhere must be changed
    // here too, or its command falls through to the final false.
    auto este = [&o](const char *t) { return o == QLatin1String(t); };
    // Commands on a selected application also test N.Cerere. Without one, a text such as "Sterge
    // cererea selectata" matches no branch and the method returns false, leaving the entry to the
    // caller.
    if (este("Informatii incomplete (vizualizare)"))
        ArataInformatiiIncomplete();
    else if (este("Adauga cerere la dosar"))
        CererePrescolari(nullptr);
    else if (N.Cerere && este("Modifica cererea selectata"))
        ShowMessage(NuSeModificaCererea);
    else if (N.Cerere && este("Sterge cererea selectata"))
        StergeCererePrescolari(*N.Cerere);
    else if (este("Tipareste cerere goala (doar cu informatiile persoanei inregistrate)")
             || este("Tipareste cerere goala (format standard)"))
        ShowMessage(OptiuneNouaDeImplementat);
    else if (N.Cerere && (este("Tipareste duplicat cerere (original)") || este("Tipareste duplicat cerere")))
        CererePrescolari(N.Cerere);
    else if (este("Adauga ancheta sociala la dosar"))
        AnchetaPrescolari();
    else if (este("Tipareste fisa calcul (document explicativ neoficial)"))
        Raport_FisaDeCalcul();
    // the inquiry window prints no kindergarten inquiry
    else if (este("Tipareste duplicat ancheta sociala") || este("Tipareste ancheta goala (format standard)")
             || este("Tipareste ancheta goala (doar cu informatiile persoanei inregistrate)"))
        ShowMessage(QStringLiteral("Optiune neimplementata"));
    else
        return false;
    return true;
}

// C: the application to print again; none for a new one.
void PaginaBeneficiu::CererePrescolari(const TCerereN *C)
{
    if (C) {
        // A reprint adds nothing to the model. The refusal check gets the stored id first, and
        // when it refuses, the call ends with no paper.
        if (!DuplicatRefuzat(C->CERERI_DOSAR->ID_CERERE, QStringLiteral("Cererea")))
            TiparesteCererePrescolari(*C, DosarN, PersoanaLoco, Descriere.TipCerere, CalePdf, this);
        return;
    }
    // a new application is printed once the person file's OK has stored it; a page on its own prints at once
    TFisaPersonala *fisa = FisaCarePastreaza();
    TCerere_SuplimentPrescolari f(this);
    f.CalePdf = CalePdf;
    // This must agree with the test on fisa further down: true when a person file was found, which
    // is also when the print callback is registered. If the two differed, the application could be
    // printed twice or not at all.
    f.TiparireDupaSalvare = fisa != nullptr;
    // A new application passes -1 where a reprint passes its ID_CERERE, with number, date and
    // declaration left empty.
    f.InitializareForm(-1, DosarN, PersoanaLoco, QString(), TDateTime(), QString(), Descriere.TipCerere);
    if (ArataFereastraModala(f) != QDialog::Accepted)
        return;
    auto c = CerereNouaDinForma(f, DosarN->DOSARE->ID_DOSAR);
    const auto &r = *c->CERERI_DOSAR;
    // The scan line is attached before the move into the list, because c no longer holds the
    // application afterwards. The raw pointer kept from Add is what the deferred print uses.
    c->DocumentScanat = ScanareNoua(tdocCerere, r.NR_CERERE, r.DATA_CERERE);
    const TCerereN *adaugata = DosarN->ListaCereri->Add(std::move(c));
    PopuleazaVT();
    if (!fisa)
        return;
    // the page may be rebuilt before the OK: the paper holds the model's lines, which the person file owns
    fisa->TiparesteDupaSalvare([adaugata, dosar = DosarN, persoana = PersoanaLoco, tip = Descriere.TipCerere,
                                cale = CalePdf](QWidget *parinte) {
        // removed before the OK, or its case file removed: nothing stored, no paper
        if (adaugata->StareLinie == slSters || adaugata->CERERI_DOSAR->ID_CERERE == -1)
            return;
        // The callback captures no page pointer: the print method is called without one, and the
        // parent window is the one handed over at print time.
        TiparesteCererePrescolari(*adaugata, dosar, persoana, tip, cale, parinte);
    });
}

void PaginaBeneficiu::TiparesteCererePrescolari(const TCerereN &C, TDosarN *Dosar, TPersoana_InFisaPersonala *Persoana,
                                                const QString &TipCerere, const QString &CalePdf, QWidget *Parinte)
{
    const auto &r = *C.CERERI_DOSAR;
    TCerere_SuplimentPrescolari f(Parinte);
    f.CalePdf = CalePdf;
    // The form is initialised first and the line's values are written over it afterwards; in the
    // other order the initialisation could replace them before printing.
    f.InitializareForm(r.ID_CERERE, Dosar, Persoana, r.NR_CERERE, r.DATA_CERERE, r.PERSOANA_DECLARA, TipCerere);
    // the line's own values: the form reads a stored application from the cache, which may not hold it yet
    f.RzEdit1->setText(r.NR_CERERE);
    campuricerere::SeteazaData(f.RzDateTimeEdit1, r.DATA_CERERE);
    f.DeclaratiaPersoanei->setPlainText(r.PERSOANA_DECLARA);
    f.Tipareste();
}

TFisaPersonala *PaginaBeneficiu::FisaCarePastreaza() const
{
    // The search starts at the page's parent and climbs, so the nearest enclosing person file
    // wins. A page standing on its own reaches the top and gets null, which callers read as no
    // deferred print.
    for (QObject *o = parent(); o; o = o->parent())
        if (auto *f = qobject_cast<TFisaPersonala *>(o))
            return f;
    return nullptr;
}

void PaginaBeneficiu::StergeCererePrescolari(TCerereN &C)
{
    const auto &r = *C.CERERI_DOSAR;
    if (!Confirma(IntrebareStergereCerere(r)))
        return;
    const TListaFiseCalculN &fise = *DosarN->ListaFiseCalcul;
    // Only sheets not marked deleted block the deletion, so removing the sheet first in the same
    // session is enough to free its application.
    for (int i = 0; i < fise.Count(); ++i)
        if (fise.GetItem(i)->StareLinie != slSters && fise.GetItem(i)->LISTA_FISE_CALCUL_DOSAR->ID_CERERE == r.ID_CERERE)
            return ShowMessage(
                QStringLiteral("Exista fise de calcul generate in baza acestei cererei!\r\nCererea nu poate fi stearsa"));
    // The line stays in the list with a deleted mark, so pointers to it remain valid. A print
    // still waiting for the person file's OK sees this mark and gives up.
    C.StareLinie = slSters;
    PopuleazaVT();
}

void PaginaBeneficiu::AnchetaPrescolari()
{
    AnchetaAdaugata();
    // whatever the inquiry window answered, today's sheet from the live model
    auto linie = std::make_unique<TFisaCalculN>();
    linie->StareLinie = slNou;
    auto &r = *linie->LISTA_FISE_CALCUL_DOSAR;
    r.ID_DOSAR = DosarN->DOSARE->ID_DOSAR;
    // The clock is read once for the sheet's date and for the month and year of the calculation. A
    // run started on 31 January just before midnight stays in January for both.
    const QDateTime acum = QDateTime::currentDateTime();
    r.DATA_INTOCMIRII = TDateTime::FromDateTime(acum);
    {
        // The guard lives just for this inner block, so the remembered values are dropped as soon
        // as the sheet is computed.
        UitaValorileISR uita;
        const TInfoPersoana &i = *PersoanaLoco->InfoPersoana;
        UProceduriCalcul::CalculeazaFisaSuplimentPrescolari(r, nullptr, &i.ListaCopiii,
                                                            UProceduriCalcul::SectiuniH::DinModel(i), *i.PERSOANE_D,
                                                            nullptr, &i.ListaPersoaneInIntretinere,
                                                            acum.date().month(), acum.date().year());
    }
    // Added after the calculation, so if that raises, the unfinished line is freed with its
    // pointer and the list is unchanged.
    DosarN->ListaFiseCalcul->Add(std::move(linie));
    PopuleazaVT();
}

void PaginaBeneficiu::Raport_FisaDeCalcul()
{
    TPersoana_InFisaPersonala &p = *PersoanaLoco;
    // The dataset is emptied and given a single row, so repeating the command does not pile up
    // rows for the data band to print.
    dsDateFisaCalcul.Clear();
    dsDateFisaCalcul.Append();
    auto pune = [this](const char *camp, const report::Value &v) { dsDateFisaCalcul.Set(QLatin1String(camp), v); };
    pune("titular", p.Persoana->NUME + u' ' + p.Persoana->PRENUME + QStringLiteral(", identificat prin CNP: ")
                        + p.Persoana->CNP);
    // The family size and, below, the incomes are recomputed before their fields are read, so the
    // report follows the current model.
    p.CalculeazaNrTotalPersoaneInFamilie();
    pune("nr_total_persoane", p.nr_total_persoane_in_familie);
    p.CalculeazaVenituri();
    pune("venit_total_familie", Lei(p.VenitLunarTotalAlFamiliei));
    pune("venit_per_membru", Lei(p.VenitLunarPerMembruDeFamilieVMG_2016));
    pune("limita_venit_per_membru", "248,00 ron");
    // The comparison is strict: 248,00 per member still proposes granting, 248,01 does not. The
    // limit is written separately in the printed text above, so both must change together.
    pune("se_propune_acordarea",
         p.VenitLunarPerMembruDeFamilieVMG_2016 > Currency::FromLei(248)
             ? QStringLiteral("Se propune neacordarea ajutorului pentru ca se depaseste limita de venit")
             : QStringLiteral("Se propune acordarea ajutorului social."));
    // Lines marked deleted count nowhere, and a child is eligible only when the kindergarten field
    // is exactly "D". With three lines, one deleted and one of the others "D", the sheet shows 2
    // children, 1 eligible and 50 lei in total.
    int copii = 0, eligibili = 0;
    const TListaCopiii &l = p.InfoPersoana->ListaCopiii;
    for (int i = 0; i < l.Count(); ++i) {
        if (l.GetItem(i)->Stadiu == slSters)
            continue;
        ++copii;
        eligibili += l.GetItem(i)->COPIII_SOLICITANTULUI->MERGE_LA_GRADINITA == QLatin1String("D");
    }
    pune("nr_total_copii", copii);
    pune("copii_eligibili", eligibili);
    pune("valoare_per_tichet", "50,00 ron");
    pune("val_totala_tichete", Lei(Currency::FromLei(50) * eligibili) + QStringLiteral(" ron"));
    pune("text_de_final", QString());

    report::Report raport;
    raport.title = QStringLiteral("Fisa de calcul");
    raport.AddTable(QStringLiteral("fDateFisaCalcul"), dsDateFisaCalcul);
    report::Page pagina;
    report::Band b;
    const double L = 190;
    double y = 0;
    b.Text(0, y, L, 8, QStringLiteral("FISA DE CALCUL")).Bold().Size(14).Align(Qt::AlignCenter);
    y += 9;
    b.Text(0, y, L, 6, QStringLiteral("pentru stabilirea ajutorului social")).Align(Qt::AlignCenter);
    y += 6;
    b.Text(0, y, L, 6, QStringLiteral("stimulent educational")).Align(Qt::AlignCenter);
    y += 10;
    b.Text(0, y, L, 18,
           QStringLiteral("In conformitate cu prevederile Legii 248/2015, art. 1 (1) si art. 2 a) - c), se intocmeste "
                          "prezenta fisa de calcul pentru familia de mai jos."))
        .Stretch();
    y += 20;
    // Builds the placeholder the report fills in, so camp("titular") names column titular of
    // fDateFisaCalcul. The table name must match the one given to AddTable and to the data band,
    // and the columns those set through pune.
    auto camp = [](const char *c) { return QStringLiteral("[fDateFisaCalcul.\"%1\"]  ").arg(QLatin1String(c)); };
    // A null label marks a row whose value spans the label and value columns, as the proposal
    // does.
    const std::pair<const char *, const char *> randuri[] = {
        {"Se acorda ajutorul social familiei reprezentata prin:", "titular"},
        {"Numar total persoane in familie:", "nr_total_persoane"},
        {"Venitul total al familiei:", "venit_total_familie"},
        {"Venitul total per membru de familie ( 2 / 3 )", "venit_per_membru"},
        {"Limita de venit maxima legala (cf. Legii 248 / 2015, Art, 2, alin. c)", "limita_venit_per_membru"},
        {nullptr, "se_propune_acordarea"},
        {"Numarul total al copiilor din familie:", "nr_total_copii"},
        {"Din care eligibili pentru primirea tichetelor:", "copii_eligibili"},
        {"Valoarea per tichet:", "valoare_per_tichet"},
        {"Valoarea totala a tichetelor in lei:", "val_totala_tichete"},
    };
    // The merged row takes a number too, so the proposal is row 6. Cell widths add up to L either
    // way: 10 + 110 + 70 or 10 + 180.
    int nr = 0;
    for (const auto &[eticheta, c] : randuri) {
        b.Text(0, y, 10, 8, QString::number(++nr)).Borders(15).Align(Qt::AlignCenter);
        if (eticheta) {
            b.Text(10, y, 110, 8, QLatin1String(eticheta)).Borders(15);
            b.Text(120, y, 70, 8, camp(c)).Borders(15).Align(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            b.Text(10, y, 180, 8, camp(c)).Borders(15).Align(Qt::AlignCenter);
        }
        y += 8;
    }
    // The heading leaves y at 45 and ten rows of 8 bring it to 125. The height must be set before
    // the band is copied into the data band below.
    b.height = y;
    report::DataBand date;
    date.table = QStringLiteral("fDateFisaCalcul");
    date.row = b;
    pagina.data.push_back(date);
    raport.pages.push_back(pagina);
    report::PreviewOrWritePdf(raport, CalePdf, this);
}
