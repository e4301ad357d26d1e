/*
 * Turns the dialog's entries into a frozen copy and prints applications from such copies.
 * ConstruiesteCopia fills BKCerere from the form and the person, TiparesteCopia spreads it over
 * Tabele and Raport, and arata adds the page design and shows or writes it; Tipareste chains the
 * checks, these steps and accept. The change form and the blank page reach arata without touching
 * BKCerere. Each run replaces Raport, empties Tabele and binds it again before filling anything,
 * as the tables have to belong to the new report.
 */
#include "TCerere_L416_VMG.h"

#include "MachetaCerere.h"
#include "UmplereCerere.h"
#include "benefits/documents/VerificariCerere.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/report/Output.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace UAsistentaInput;

namespace {

// The alternative settings win when they exist; only exactly "D" means yes.
bool numeInClar()
{
    const QString v = ConfigurariAlternativ ? ConfigurariAlternativ->Actuale().NUME_IN_CLAR_CERERE
                                            : Cache->Configurari->CONFIGURARE.NUME_IN_CLAR_CERERE;
    return v == u"D";
}

// The two energy kinds accept any version and give only Raport4 or Raport5; the others accept 2 to
// 4. Version 5 thus gives "Raport5" for "Incalzire" but throws for "416".
QString machetaPentru(const QString &TipDosar, int Versiune)
{
    if (TipDosar == u"Incalzire" || TipDosar == u"SuplimentEnergie")
        return Versiune == 4 ? QStringLiteral("Raport4") : QStringLiteral("Raport5");
    switch (Versiune) {
    case 2: return QStringLiteral("Raport2");
    case 3: return QStringLiteral("Raport3");
    case 4: return QStringLiteral("Raport4");
    default:
        throw EroareAplicatie(QStringLiteral("Nu cunosc versiunea \"%1\" pentru formatul cererii VMG!").arg(Versiune));
    }
}

// The person's case files; the one the application opened is told by its id (a saved application
// names it in its row), or, not yet saved, by being the window's own.
std::vector<umplerecerere::DosarPersoana> dosare(const TPersoana_InFisaPersonala *p, const TDosarN *alCererii,
                                                 int id_cerere)
{
    // The window's own file is only the first guess: a saved application found in the cache
    // replaces it with the file named in its row.
    int id_dosar = alCererii ? alCererii->DOSARE->ID_DOSAR : 0;
    UStructuriDate::TListaCERERI_DOSAR::PtrRand cerere;
    if (id_cerere > 0 && Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(id_cerere, cerere))
        id_dosar = cerere->ID_DOSAR;
    std::vector<umplerecerere::DosarPersoana> t;
    if (p && p->ListaDosare)
        for (int i = 0; i < p->ListaDosare->Count(); ++i) {
            const TDosarN *n = p->ListaDosare->GetItem(i);
            const UStructuriDate::TDOSARE &d = *n->DOSARE;
            // With no positive id to go by, the object itself is compared; if the window has no
            // case file either, none is marked.
            t.push_back({d.TIP_DOSAR, d.STADIU == UStructuriDate::stadiu::InPlata,
                         id_dosar > 0 ? d.ID_DOSAR == id_dosar : n == alCererii});
        }
    return t;
}

// The form for changes states the benefits in payment and those asked as the change request recorded them
// in the stored application; the case files' state today may differ.
void BifeDinCerereaStocata(report::DataTable &t, int id_cerere)
{
    UStructuriDate::TListaCERERI_DOSAR::PtrRand cerere;
    // When the row is not found, t keeps the values it already had.
    if (id_cerere <= 0 || !Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(id_cerere, cerere))
        return;
    using C = UStructuriDate::TCERERI_DOSAR;
    // Pairs each report field with the column it comes from; a field becomes true only for "D".
    const std::pair<const char *, const QString C::*> bife[] = {
        {"AreVMG", &C::ARE_VMG},         {"AreASF", &C::ARE_ALOCATIE},     {"AreIncalzire", &C::ARE_INCALZIRE},
        {"VreaVMG", &C::VREA_VMG},       {"VreaASF", &C::VREA_ALOCATIE},   {"VreaIncalzire", &C::VREA_INCALZIRE},
        {"AreSuplimentEnergie", &C::ARE_SUPLIMENT_ENERGIE}, {"VreaSuplimentEnergie", &C::VREA_SUPLIMENT_ENERGIE}};
    for (const auto &[camp, coloana] : bife)
        t.Set(QString::fromLatin1(camp), (*cerere).*coloana == u"D");
}

} // namespace

// Only pages and title change in Raport, so what the filling put there stays. A name other than
// the first three falls to Raport5.
void TCerere_L416_VMG::arata(const QString &macheta)
{
    Raport.pages = macheta == u"Raport2"   ? machetacerere::Raport2()
                   : macheta == u"Raport3" ? machetacerere::Raport3()
                   : macheta == u"Raport4" ? machetacerere::Raport4()
                                           : machetacerere::Raport5();
    Raport.title = QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE");
    MachetaAleasa = macheta;
    report::PreviewOrWritePdf(Raport, CalePdf, this);
}

// Both the checks and the copy read the form through this one function, so they judge and store
// the same values. Groups hidden by an unticked box are read too.
DateCerereFereastra TCerere_L416_VMG::DateFereastra() const
{
    DateCerereFereastra d;
    d.TipDosar = TipDosar;
    d.NrCerere = RzEdit1->text();
    d.DataCerere = Data();
    d.Termic = RzCheckBox1->isChecked();
    d.Gaze = RzCheckBox2->isChecked();
    d.Solid = RzCheckBox3->isChecked();
    d.Electric = RzCheckBox4->isChecked();
    d.et_furnizor = RzEdit2->text();
    d.et_cod = RzEdit3->text();
    d.et_cnp = RzEdit4->text();
    d.gn_furnizor = RzEdit5->text();
    d.gn_cod = RzEdit6->text();
    d.gn_cnp = RzEdit7->text();
    d.gn_pod = RzEdit8->text();
    d.ee_furnizor = RzEdit9->text();
    d.ee_cod = RzEdit10->text();
    d.ee_cnp = RzEdit11->text();
    d.ee_pod = RzEdit12->text();
    return d;
}

bool TCerere_L416_VMG::DateComplete()
{
    const QString probleme = ProblemeCerere(DateFereastra());
    if (probleme.isEmpty())
        return true;
    ShowMessage(MesajProblemeCerere(probleme));
    return false;
}

void TCerere_L416_VMG::ConstruiesteCopia()
{
    const DateCerereFereastra d = DateFereastra();
    try {
        TBKCerere_BK &bk = *BKCerere;
        bk.Initializare(id_cerere, TipDosar, PersoanaLoco, d.NrCerere, d.DataCerere,
                        DeclaratiaPersoanei->toPlainText(), d.Termic, d.Gaze, d.Solid, d.Electric, d.et_furnizor,
                        d.et_cod, d.et_cnp, d.gn_furnizor, d.gn_cod, d.gn_cnp, d.gn_pod, d.ee_furnizor, d.ee_cod,
                        d.ee_cnp, d.ee_pod);
        // A copy left without a kind takes the form's.
        if (bk.TipDosar.isEmpty())
            bk.TipDosar = TipDosar;
    } catch (...) {
        // nothing half built is left for the opener to file
        BKCerere = std::make_unique<TBKCerere_BK>();
        BKCerere->Initializare(-2);
        throw;
    }
}

void TCerere_L416_VMG::TiparesteCopia()
{
    const TBKCerere_BK &bk = *BKCerere;
    // Chosen first, so an unsupported version throws before the last report is wiped.
    const QString macheta = machetaPentru(TipDosar, bk.Versiune);

    // a run starts from nothing: no box or table of an earlier run carries over
    Raport = report::Report();
    Tabele.Goleste();
    Tabele.LeagaDe(Raport);
    umplerecerere::Antet(Tabele, Raport, bk, TipDosar, dosare(PersoanaLoco, DosarN, id_cerere));
    // Comes after Antet, so the recorded flags win over any it wrote to the same fields.
    if (macheta == u"Raport4")
        BifeDinCerereaStocata(Tabele.ClientDataSet1, id_cerere);
    umplerecerere::Copii(Tabele.Copii, bk);
    umplerecerere::AltePersoane(Tabele.ListaAltePersoaneMajore, bk);
    const bool energie = TipDosar == u"SuplimentEnergie";
    umplerecerere::Locuinta(Tabele.F_Client, bk, true, [&] { umplerecerere::CasuteIncalzire(Raport, bk, energie); });
    // the version-4 form's rows read the supplement flags in this order
    Tabele.F_Client.Set(QStringLiteral("EnergieElectricaBool"), bk.SUPL_ENERGIE_ELECTICA_30);
    Tabele.F_Client.Set(QStringLiteral("GazeNaturaleBool"), bk.SUPL_COMBUSTIBILI_SOLIZI_20);
    Tabele.F_Client.Set(QStringLiteral("CombLichidSolidBool"), bk.SUPL_ENERGIE_TERMICA_CENTR_20);
    Tabele.F_Client.Set(QStringLiteral("EnElectricaBool"), bk.SUPL_ENERGIE_TERMICA_10);
    umplerecerere::Folosinta(Tabele.F_G_Folosinta, bk);
    // The year is the configured current one, not the application's: under 2016 or later a "416"
    // copy gets true whatever its own date, "Incalzire" false.
    const bool vmg2016 = (TipDosar == u"416" || TipDosar == u"277") && Cache->Configurari->CONFIGURARE.AN_CURENT >= 2016;
    umplerecerere::Venituri(Tabele.H_Venituri, bk, vmg2016);
    umplerecerere::Ultima(Tabele.I_Ultima, bk);
    // The date comes from the form, not from the copy, so RzDateTimeEdit1 has to be set before a
    // reprint as well.
    umplerecerere::Semnatura(Raport, numeInClar(), bk.TITULAR_NUME + u' ' + bk.TITULAR_PRENUME,
                             RzDateTimeEdit1->text());
    arata(macheta);
}

// On success BKCerere stays filled for the opener to clone after OK. If printing throws, an empty
// copy takes its place and the dialog stays open.
void TCerere_L416_VMG::Tipareste()
{
    if (!DateComplete())
        return;
    ConstruiesteCopia();
    try {
        TiparesteCopia();
    } catch (...) {
        BKCerere = std::make_unique<TBKCerere_BK>();
        BKCerere->Initializare(-2);
        throw;
    }
    accept();
}

// Works from a local copy holding the number, the date and the four ticks, with no person, so
// BKCerere is unaffected. Ids below 1 are refused, as the form also draws on the saved
// application. The dialog is not closed here.
void TCerere_L416_VMG::TiparesteCerereSuplimentare(int id_cerere_, int, const QString &NrCerere, TDateTime DataCerere)
{
    if (id_cerere_ < 1)
        throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nCererea pentru modificari se tipareste dupa salvare."));
    TBKCerere_BK bk;
    bk.Initializare(id_cerere_, QString(), nullptr, NrCerere, DataCerere, QString(), RzCheckBox1->isChecked(),
                    RzCheckBox2->isChecked(), RzCheckBox3->isChecked(), RzCheckBox4->isChecked());
    Raport = report::Report();
    Tabele.Goleste();
    Tabele.LeagaDe(Raport);
    UStructuriDate::TListaCERERI_DOSAR::PtrRand cerere;
    Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(id_cerere_, cerere);
    umplerecerere::Suplimentar(Tabele, Raport, bk, cerere.get());
    // a reprint must say which application it stands for
    Tabele.ClientDataSet1.Set(QStringLiteral("nr_cerere"), NrCerere);
    // An empty date prints as blank text rather than as a formatted zero date.
    Tabele.ClientDataSet1.Set(QStringLiteral("DataCerere"),
                              DataCerere > TDateTime()
                                  ? GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(DataCerere)
                                  : QString());
    arata(QStringLiteral("Raport4"));
}

// Nothing is filled between the reset and arata, so Raport3 is laid out over empty tables; the
// dialog stays open.
void TCerere_L416_VMG::TiparestePaginaGoala()
{
    Raport = report::Report();
    Tabele.Goleste();
    Tabele.LeagaDe(Raport);
    arata(QStringLiteral("Raport3"));
}
