#include "decisions/RulareInchidereLuna.h"

#include "benefits/calculation/RecalculGeneral.h"
#include "benefits/calculation/TListaDosareLoco.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/WinUtil.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "decisions/DocumenteDispozitii.h"
#include "decisions/SalvareDispozitii.h"
#include "decisions/TitulariDispozitii.h"
#include "decisions/UFRM_ExportTotal.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"
#include "decisions/VerificareDeciziiConcurente.h"
#include "platform/db/CallBound.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/files/DbfWriter.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

using namespace UStructuriDate;
using namespace UHelper_DispozitiaPrimarului_N;
using namespace UFRM_ExportTotal;

namespace UInchidereLuna {

namespace {

const QString LiniePROBLEME = QStringLiteral("Inchiderea de luna s-a finalizat cu PROBLEME.");

bool TipPlatit(int tip)
{
    return !CodAjutor(tip, false).isEmpty();
}

// The headless payments table: the lines of the month under the table's temporary name.
TExportPlati ExportaFaraFereastra(const QString &folder, const QDate &dataPreluarii,
                                  const std::function<void(const QString &)> &jurnal)
{
    TExportPlati r;
    const TCoduriUnitate coduri = CoduriUnitate();
    const QString finala = CaleTabela(folder, NumeTabela(coduri.CodFiscal, dataPreluarii));
    VerificaTabelaLipseste(finala);
    QDir().mkpath(QFileInfo(finala).path());
    const TListaCompletaExport linii(dataPreluarii, coduri);
    if (const QString lasate = linii.TextFaraCodAjutor(); !lasate.isEmpty())
        jurnal(lasate);
    for (const QString &l : linii.NumeInlocuite)
        jurnal(l);
    r.Linii = linii.NrTotalPozitii();
    const QString temporara = CaleTemporara(finala);
    QFile::remove(temporara);
    try {
        files::DbfWriter tabela(temporara, TListaCompletaExport::Campuri());
        linii.Exporta(tabela, {});
        tabela.Close();
    } catch (...) {
        QFile::remove(temporara);
        throw;
    }
    r.TabelaTemporara = temporara;
    r.TabelaFinala = finala;
    return r;
}

// The insert's audit trigger moves the writer into the audit trail and clears the row's identity;
// a closed month keeps who closed it on its own row, through an update no audit trigger clears.
void SemneazaLuniInchise(const std::vector<int> &luni, db::Query &Q)
{
    if (luni.empty())
        return;
    Q.SetSQL(QStringLiteral("UPDATE LUNI_INCHISE SET UTILIZATOR = :u, CALCULATOR = :c WHERE LUNA BETWEEN :de AND :la"));
    Q.ParamByName(QStringLiteral("u")).SetAsString(NumeUtilizatorLogat);
    Q.ParamByName(QStringLiteral("c")).SetAsString(NumeCalculatorLocal());
    Q.ParamByName(QStringLiteral("de")).SetAsInteger(luni.front());
    Q.ParamByName(QStringLiteral("la")).SetAsInteger(luni.back());
    Q.ExecSQL();
}

} // namespace

QString MesajAnulareInchidere()
{
    return QStringLiteral("Deoarece au fost constatate probleme, niciuna din operatiunile efectuate in aceasta "
                          "procedura nu vor fi salvate in baza de date!\r\nVa rugam remediati toate problemele "
                          "aparute, dupa care, va rugam sa incercati din nou.");
}

TRulareInchidere::TRulareInchidere() = default;
TRulareInchidere::~TRulareInchidere() = default;

void TRulareInchidere::Scrie(const QString &linie)
{
    m_jurnal << linie;
    if (Jurnal)
        Jurnal(linie);
}

QStringList TRulareInchidere::TitulariFaraModPlata(TDateTime primaZi)
{
    const std::vector<TDosarPlatit> platite = DosarePlatitePeLuna(primaZi, TipPlatit);
    auto &dosare = Cache->ListaCuDosare->ListaDOSARE;
    auto &persoane = *Cache->ListaPERSOANE;
    PauzaValidare<TListaDOSARE> p1(dosare);
    PauzaValidare<TListaPERSOANE> p2(persoane);
    QStringList linii;
    QSet<int> numiti;
    for (const TDosarPlatit &d : platite) {
        if (numiti.contains(d.ID_PERSOANA))
            continue;
        TListaPERSOANE::PtrRand p;
        TListaDOSARE::PtrRand dosar;
        if (!persoane.GetPERSOANE(d.ID_PERSOANA, p) || (p->MOD_PLATA >= 1 && p->MOD_PLATA <= 3) ||
            !dosare.Get(d.ID_DOSAR, dosar))
            continue;
        numiti.insert(d.ID_PERSOANA);
        linii << QStringLiteral("   -> Titularul %1 %2 (CNP %3), dosarul nr. %4 in plata, nu are configurat modul de "
                                "plata: completati-l in fisa personala, sectiunea \"I. Mod de plata\".")
                     .arg(p->NUME.trimmed(), p->PRENUME.trimmed(), p->CNP.trimmed())
                     .arg(dosar->NR_DOSAR);
    }
    return linii;
}

int TRulareInchidere::DosarePlatiteDeExportat(TDateTime primaZi)
{
    return int(DosarePlatitePeLuna(primaZi, TipPlatit).size());
}

QString NumeLunaSiAn(int cod)
{
    QString luna = QLatin1String(NumeLuniRo[codluna::Luna(cod) - 1]);
    luna[0] = luna[0].toUpper();
    return luna + QLatin1Char(' ') + QString::number(codluna::An(cod));
}

QString IntrebareLuniSarite(int cod, const std::vector<int> &deInregistrat)
{
    QStringList sarite;
    for (int c : deInregistrat)
        if (c != cod)
            sarite << NumeLunaSiAn(c);
    if (sarite.isEmpty())
        return QString();
    const QString aleasa = NumeLunaSiAn(cod);
    // the months skipped always run up to the one chosen
    const bool una = sarite.size() == 1;
    const QString lunile = sarite.size() == 2 ? sarite.join(QStringLiteral(" si "))
                                              : QStringLiteral("de la %1 pana la %2").arg(sarite.front(), sarite.back());
    return (una ? QStringLiteral("Luna %1 nu a fost inchisa.").arg(sarite.front())
                : QStringLiteral("Lunile %1 nu au fost inchise.").arg(lunile)) +
           QStringLiteral("\r\nInchizand luna %1, ").arg(aleasa) +
           (una ? QStringLiteral("si aceasta va fi inregistrata ca inchisa, fara anexele ei si fara fisierul platilor.")
                : QStringLiteral("si acestea vor fi inregistrate ca inchise, fara anexele lor si fara fisierul "
                                 "platilor.")) +
           QStringLiteral("\r\n\r\nApasati NU si inchideti intai ") +
           (una ? QStringLiteral("luna %1").arg(sarite.front()) : QStringLiteral("lunile de mai sus, in ordine")) +
           QStringLiteral(", daca platile ") + (una ? QStringLiteral("ei") : QStringLiteral("lor")) +
           QStringLiteral(" trebuie transmise.\r\nDoriti sa inchideti luna %1 acum?").arg(aleasa);
}

QString IntrebareLunaInchisa(int cod)
{
    const QString luna = NumeLunaSiAn(cod);
    return QStringLiteral("Luna %1 este deja inchisa.\r\nO noua inchidere reia dispozitiile lunii si scrie din nou "
                          "anexele si fisierul platilor.\r\n\r\nDoriti sa inchideti din nou luna %1?")
        .arg(luna);
}

QString SchimbatiAnulDeLucru(int an)
{
    // a clerk who cannot open "Configurare unitate" is sent to the one who can
    if (!AreDrept(Sectiune::ConfigurareUnitate))
        return an > 0 ? QStringLiteral("Mai intai rugati un utilizator cu dreptul \"Configurare unitate\" sa schimbe "
                                       "anul de lucru in %1.")
                            .arg(an)
                      : QStringLiteral("Rugati un utilizator cu dreptul \"Configurare unitate\" sa schimbe anul de "
                                       "lucru");
    return an > 0 ? QStringLiteral("Mai intai schimbati anul de lucru in %1, in Configurare unitate.").arg(an)
                  : QStringLiteral("Schimbati anul de lucru in Configurare unitate");
}

namespace {
const QString NimicScris = QStringLiteral("\r\nNu a fost salvat nimic si nu a fost scris niciun document.");

// Why the run of working year `an` stops: the stored year is another now; empty while it is the same.
QString OprireAnSchimbat(int an)
{
    const int stocat = AnDeLucruStocat();
    if (stocat == an)
        return QString();
    return MesajAnDeLucruSchimbat(an, stocat) + QStringLiteral("\r\nInchiderea lunii a fost oprita.") + NimicScris +
           QStringLiteral("\r\nDeschideti din nou inchiderea de luna, care va lucra cu anul %1.").arg(stocat);
}

const QString LinieAnSchimbat =
    QStringLiteral("   -> Anul de lucru a fost schimbat pe alt calculator: inchiderea lunii se opreste");
}

QString RefuzInchidereLunaVeche(int cod, int codDispozitii, int ultima)
{
    if (cod < ultima)
        return QStringLiteral("Luna %1 nu mai poate fi inchisa din nou: ultima luna inchisa este %2.\r\nO noua "
                              "inchidere ar da dispozitii datate in %1, care le-ar contrazice pe cele date de lunile "
                              "inchise dupa ea.\r\nSe poate inchide din nou numai luna %2; urmatoarea luna de "
                              "inchis este %3.")
                   .arg(NumeLunaSiAn(cod), NumeLunaSiAn(ultima), NumeLunaSiAn(codluna::Urmatoarea(ultima))) +
               NimicScris;
    if (codDispozitii < ultima)
        return QStringLiteral("Dispozitiile si fisierul platilor s-ar face pentru luna %1, a anului de lucru al "
                              "programului, mai veche decat ultima luna inchisa, %2: dispozitiile ei le-ar contrazice "
                              "pe cele date de lunile inchise dupa ea.\r\n%3, apoi inchideti luna din nou.")
                   .arg(NumeLunaSiAn(codDispozitii), NumeLunaSiAn(ultima), SchimbatiAnulDeLucru(0)) +
               NimicScris;
    return QString();
}

QString RefuzDispozitiiLunaVeche(int cod, int ultima, int anCurent)
{
    if (cod >= ultima)
        return QString();
    const int deschisa = codluna::Urmatoarea(ultima);
    QString r = QStringLiteral("Luna %1 este inchisa, iar ultima luna inchisa este %2.\r\nDispozitiile lunii %1 ar "
                               "fi datate inaintea celor date de lunile inchise dupa ea si le-ar contrazice, asa ca "
                               "nu se mai dau.\r\nFereastra dispozitiilor decide luna deschisa, %3: alegeti-o ca "
                               "luna de lucru.")
                    .arg(NumeLunaSiAn(cod), NumeLunaSiAn(ultima), NumeLunaSiAn(deschisa));
    if (codluna::An(deschisa) != anCurent)
        r += QStringLiteral("\r\n") + SchimbatiAnulDeLucru(codluna::An(deschisa));
    return r;
}

QString RefuzSalvareLunaVeche(int cod, int ultima)
{
    return QStringLiteral("Dispozitiile lunii %1 nu au fost salvate: intre timp a fost inchisa luna %2 (probabil de "
                          "pe alt calculator), iar dispozitiile lunii %1 le-ar contrazice pe cele date de lunile "
                          "inchise dupa ea.\r\nDispozitiile se dau acum pentru luna deschisa, %3.")
        .arg(NumeLunaSiAn(cod), NumeLunaSiAn(ultima), NumeLunaSiAn(codluna::Urmatoarea(ultima)));
}

int UltimaLunaInchisaInBaza(db::Transaction &tr)
{
    db::Query q(*tr.Db(), tr);
    q.SetSQL(QStringLiteral("SELECT COALESCE(MAX(LUNA), 0) FROM LUNI_INCHISE"));
    q.Open();
    const int ultima = q.Fields(0).AsInteger();
    q.Close();
    return ultima;
}

QString IntrebareAnexeAltaLuna(const QString &folder, int cod, int codAnexe, const QDateTime &scriseLa,
                               const QStringList &copii)
{
    const QString anexe = codAnexe > 0 ? QStringLiteral("anexele lunii %1").arg(NumeLunaSiAn(codAnexe))
                                       : QStringLiteral("anexele unei alte luni, scrise la %1")
                                             .arg(scriseLa.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    const QString inlocuieste = copii.isEmpty()
                                    ? QStringLiteral("le inlocuieste cu anexele ei")
                                    : QStringLiteral("le inlocuieste cu anexele ei si sterge copiile");
    const QString dosar = QDir::toNativeSeparators(Cale(folder, QStringLiteral("/Documente AJEPIS")));
    return QStringLiteral("Dosarul pentru documente contine deja %1:\r\n%2\r\n").arg(anexe, dosar) +
           (copii.isEmpty() ? QString()
                            : QStringLiteral("si copiile puse deoparte de o inchidere de luna neterminata:\r\n") +
                                  copii.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")) +
           QStringLiteral("Inchiderea lunii %1 %2.\r\n\r\nApasati NU si alegeti alt dosar pentru documente, daca "
                          "anexele de acolo trebuie pastrate.\r\nContinuati?")
               .arg(NumeLunaSiAn(cod), inlocuieste);
}

QString IntrebareCopiiPuseDeoparte(int cod, const QStringList &copii)
{
    return QStringLiteral("Dosarul pentru documente contine copiile puse deoparte de o inchidere de luna "
                          "neterminata:\r\n") +
           copii.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nInchiderea lunii %1 le sterge.\r\n\r\nApasati NU si alegeti alt dosar pentru "
                          "documente, daca acestea trebuie pastrate.\r\nContinuati?")
               .arg(NumeLunaSiAn(cod));
}

void TRulareInchidere::SalveazaJurnalul(const QString &ultimaLinie)
{
    const QString cale = CaleJurnal(Folder);
    const QString nativ = QDir::toNativeSeparators(cale);
    Scrie(QStringLiteral("   -> Jurnalul inchiderii de luna este salvat in fisierul:"));
    Scrie(QStringLiteral("         -> ") + nativ);
    if (!ultimaLinie.isEmpty())
        Scrie(ultimaLinie);
    QFile f(cale);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // the month is closed all the same; the window still shows the log
        Scrie(QStringLiteral("   -> Jurnalul nu a putut fi salvat: ") + f.errorString());
        return;
    }
    const QString text = AntetJurnal(codluna::Cod(AnInchis, Luna), QDateTime::currentDateTime()) +
                         QStringLiteral("\r\n\r\n") + m_jurnal.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    f.write(text.toUtf8());
}

void TRulareInchidere::ScrieAjutoareInPlata(TDateTime primaZi)
{
    int urgenta = 0, inmormantare = 0, vmg = 0;
    Currency sumaUrgenta, sumaVmg;
    for (const TDosarPlatit &d : DosarePlatitePeLuna(primaZi, [](int tip) { return tip == tdVMG || tip == tdAjutorUrgenta || tip == tdAjutorInmormantare; })) {
        if (d.TIP_DOSAR == tdVMG) {
            ++vmg;
            sumaVmg += d.CUANTUM_AJUTOR;
        } else if (d.TIP_DOSAR == tdAjutorUrgenta) {
            ++urgenta;
            sumaUrgenta += d.CUANTUM_AJUTOR;
        } else {
            ++inmormantare;
        }
    }
    if (urgenta + inmormantare == 0)
        return;
    const auto lei = [](Currency c) { return GrupConversiiNumerice::CurrToStr(c, 2) + QStringLiteral(" lei"); };
    Scrie(QStringLiteral("   -> Ajutoarele de urgenta (%1 dosare) si de inmormantare (%2 dosare) raman in plata in "
                         "fiecare luna, pana la dispozitia care le inceteaza.")
              .arg(urgenta)
              .arg(inmormantare));
    Scrie(QStringLiteral("   -> In fisierul DBF, codul 101 cuprinde impreuna VMG (%1 dosare, %2) si ajutoarele de "
                         "urgenta (%3 dosare, %4); Anexa 6 cuprinde numai VMG.")
              .arg(vmg)
              .arg(lei(sumaVmg))
              .arg(urgenta)
              .arg(lei(sumaUrgenta)));
}

void TRulareInchidere::NimicPastrat()
{
    if (m_nimicPastratSpus || (m_dispozitii.empty() && m_luniInregistrate.empty()))
        return;
    m_nimicPastratSpus = true;
    Scrie(m_luniInregistrate.empty()
              ? QStringLiteral("   -> Dispozitiile salvate mai sus au fost anulate: nu s-a pastrat nimic din aceasta "
                               "inchidere")
              : QStringLiteral("   -> Dispozitiile si lunile inchise salvate mai sus au fost anulate: nu s-a pastrat "
                               "nimic din aceasta inchidere"));
}

bool TRulareInchidere::Probleme(const QStringList &linii)
{
    for (const QString &l : linii)
        Scrie(l);
    // everything goes back with the transaction: a step logged as saved must not read as kept
    NimicPastrat();
    Scrie(QStringLiteral(" "));
    Scrie(QStringLiteral(" "));
    Scrie(LiniePROBLEME);
    return false;
}

TRezultatInchidere TRulareInchidere::Ruleaza()
{
    VerificaDrept(Sectiune::ContractePrimar);
    // a big town's closing may keep the server busy for long: the clerk's bound is not its
    db::CallBoundScope limita(db::LongJobBoundSeconds);
    // the annexes as chosen on any workstation up to now, kept so for the whole run
    PauzaValidare<TCFG_DOCUMENTE_INCHIDERE> anexeLaPornire(Cache->Configurari->CFG_DOCUMENTE_INCHIDERE);
    const TCFG_DOCUMENTE_INCHIDERE &documente = Cache->Configurari->CFG_DOCUMENTE_INCHIDERE;
    if (Luna < 1 || Luna > 12) {
        ShowMessage(QStringLiteral("Va rugam specificati luna de calcul"));
        return TRezultatInchidere::Oprita;
    }
    if (AnInchis <= 0) {
        ShowMessage(QStringLiteral("Va rugam specificati anul de calcul"));
        return TRezultatInchidere::Oprita;
    }
    if (Folder.isEmpty()) {
        ShowMessage(QStringLiteral("Va rugam configurati lista documentelor in care se genereaza automat in format PDF, "
                                   "in timpul inchiderii de luna."));
        return TRezultatInchidere::Oprita;
    }
    if (NeconfigurataLista(documente)) {
        ShowMessage(QStringLiteral("Inca nu ati configurat lista documentelor care se genereaza in format PDF in mod "
                                   "automat, la inchiderea de luna."));
        return TRezultatInchidere::Oprita;
    }
    // one working year for the whole run: the question, the refusals, the decisions, the months and the table
    AnDeLucru = AnDeLucruStocat();
    PauzaValidare<TCONFIGURARE> anLaPornire(Cache->Configurari->CONFIGURARE, false);
    const int anCurent = AnDeLucru;
    const int cod = codluna::Cod(AnInchis, Luna);
    const int ultima = Cache->ListaLUNI_INCHISE->UltimaLunaInchisa();
    if (const QString refuz = RefuzInchidereLunaVeche(cod, codluna::Cod(anCurent, Luna), ultima); !refuz.isEmpty()) {
        MessageDlg(refuz, TipMesaj::Eroare, {ButonMesaj::Ok});
        return TRezultatInchidere::Oprita;
    }
    // the decisions and the payments table are of the working year, the month recorded of the year chosen:
    // a clerk who chose another year by mistake would close one month and pay another
    if (AnInchis != anCurent &&
        MessageDlg(QStringLiteral("Anul ales, %1, nu este anul de lucru al programului, %2.\r\nDispozitiile si "
                                  "fisierul platilor se fac pentru luna %3, iar luna %4 se inregistreaza ca inchisa."
                                  "\r\n\r\nApasati NU si alegeti anul %2 %5, daca nu aceasta ati dorit."
                                  "\r\nContinuati?")
                       .arg(AnInchis)
                       .arg(anCurent)
                       .arg(NumeLunaSiAn(codluna::Cod(anCurent, Luna)), NumeLunaSiAn(codluna::Cod(AnInchis, Luna)),
                            AreDrept(Sectiune::ConfigurareUnitate)
                                ? QStringLiteral("sau schimbati anul de lucru in Configurare unitate")
                                : QStringLiteral("sau rugati un utilizator cu dreptul \"Configurare unitate\" sa "
                                                 "schimbe anul de lucru")),
                   TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return TRezultatInchidere::Oprita;
    const auto confirma = [](const QString &intrebare) {
        return MessageDlg(intrebare, TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) == ButonMesaj::Da;
    };
    // months skipped since the last closing are recorded without their documents: never silently
    const QString sarite =
        IntrebareLuniSarite(cod, TListaLUNI_INCHISE::LuniDeInregistrat(ultima, AnInchis, Luna, anCurent));
    if (!sarite.isEmpty() && !confirma(sarite))
        return TRezultatInchidere::Oprita;
    // a closed month closed again issues its decisions and writes its documents once more
    if (TListaLUNI_INCHISE::EsteInchisa(ultima, AnInchis, Luna) && !confirma(IntrebareLunaInchisa(cod)))
        return TRezultatInchidere::Oprita;
    const QDate dataPreluarii = UltimaZiDinLuna(TDateTime::EncodeDate(anCurent, Luna, 1)).ToDate();
    // a table of that day already in the folder is the agency's: refused before anything is written
    const QString tabela = CaleTabela(Folder, NumeTabela(CodFiscalUnitate(), dataPreluarii));
    VerificaTabelaLipseste(tabela);
    // held from before the recalculation to the commit or rollback: nothing else recalculates or decides
    // while the month closes
    RevendicareLucrare rezervare(*GlobalTR->Db(), Lucrare::DecizieDosare, MesajDeciziiOcupate());
    Durate = {};
    NrDosareTip200 = 0;
    m_luniInregistrate.clear();
    m_dispozitii.clear();
    m_mesajOprire.clear();
    m_nimicPastratSpus = false;
    TFisiereScrise fisiere(cod);
    if (!PregatesteFolderul(fisiere, cod))
        return TRezultatInchidere::Oprita;
    for (const char *arbore : {"/Documente AJEPIS", "/Dispozitii", "/OnLine"})
        fisiere.Fotografiaza(Cale(Folder, QLatin1String(arbore)));
    TCoadaPublicare coada;
    TExportPlati exportat;

    auto anuleaza = [&] {
        if (GlobalTR->Active()) {
            try {
                GlobalTR->Rollback();
            } catch (...) {
            }
        }
        coada.Goleste();
        if (!exportat.TabelaTemporara.isEmpty())
            fisiere.Adauga(exportat.TabelaTemporara);
        rezervare.Elibereaza();
        fisiere.Anuleaza();
        NimicPastrat();
        // a cause the clerk must act on (her account, her right, the year) is a warning, not a notice
        if (m_mesajOprire.isEmpty())
            ShowMessage(MesajAnulareInchidere());
        else
            MessageDlg(m_mesajOprire, TipMesaj::Avertisment, {ButonMesaj::Ok});
    };

    GlobalTR->StartTransaction();
    TTranzactieSalvata salvarea;
    try {
        if (!RuleazaInTranzactie(fisiere, coada, exportat, dataPreluarii)) {
            anuleaza();
            return TRezultatInchidere::Anulata;
        }
        // a year changed while the run went on would leave it half in each
        if (const QString oprire = OprireAnSchimbat(AnDeLucru); !oprire.isEmpty()) {
            Probleme({LinieAnSchimbat});
            m_mesajOprire = oprire;
            anuleaza();
            return TRezultatInchidere::Anulata;
        }
        salvarea = NumereleTranzactiei(*GlobalTR);
        if (InainteDeCommit)
            InainteDeCommit();
        GlobalTR->Commit();
        rezervare.Elibereaza();
    } catch (const db::CommitOutcomeUnknownError &) {
        return DupaCommitNesigur(fisiere, coada, exportat, salvarea);
    } catch (...) {
        if (GlobalTR->Active()) {
            try {
                GlobalTR->Rollback();
            } catch (...) {
            }
        }
        // the account deleted, the right taken away or the database brought to a later version while the
        // clerk answered: that cause alone is told
        QString refuz;
        try {
            throw;
        } catch (const std::exception &e) {
            if (EsteRefuzDeScriere(e))
                refuz = MesajEroare(e);
        } catch (...) {
        }
        if (!refuz.isEmpty()) {
            Probleme({QStringLiteral("   -> ") + refuz.section(QStringLiteral("\r\n"), 0, 0)});
            m_mesajOprire = refuz;
            anuleaza();
            return TRezultatInchidere::Anulata;
        }
        // a year changed elsewhere is why the run failed (the decisions' save refuses it in its transaction):
        // that reason alone, in place of the rollback message and the error behind it
        QString oprire;
        try {
            oprire = OprireAnSchimbat(AnDeLucru);
        } catch (...) {
        }
        if (!oprire.isEmpty()) {
            Probleme({LinieAnSchimbat});
            m_mesajOprire = oprire;
            anuleaza();
            return TRezultatInchidere::Anulata;
        }
        anuleaza();
        throw;
    }
    return Incheie(fisiere, coada, exportat,
                   QStringLiteral("Operatiune finalizata cu succes.\r\nApasati butonul OK pentru a inchide complet "
                                  "sectiunea de inchidere de luna"));
}

bool TRulareInchidere::PregatesteFolderul(TFisiereScrise &fisiere, int cod)
{
    const int ultima = Cache->ListaLUNI_INCHISE->UltimaLunaInchisa();
    const auto inchisa = [ultima](int luna) {
        return TListaLUNI_INCHISE::EsteInchisa(ultima, codluna::An(luna), codluna::Luna(luna));
    };
    // a closing stopped before its end whose month did not close wrote nothing that counts: what it set
    // aside comes back, newest first, so that the folder is as before it
    std::vector<TCopiePusaDeoparte> copii = CopiiPuseDeoparte(Folder);
    int puseInapoi = 0;
    for (const TCopiePusaDeoparte &c : copii)
        if (c.Luna > 0 && c.Luna != puseInapoi && !inchisa(c.Luna))
            PuneInapoi(Folder, puseInapoi = c.Luna, copii);
    copii = CopiiPuseDeoparte(Folder);
    // what is left was set aside by a closing whose month closed: the annexes in place are that month's
    QStringList numite;
    int lunaCopiilor = 0;
    for (const TCopiePusaDeoparte &c : copii) {
        lunaCopiilor = std::max(lunaCopiilor, c.Luna);
        if (QFileInfo(c.Copie).size() > 0)
            numite << QDir::toNativeSeparators(c.Copie);
    }
    const auto confirma = [](const QString &intrebare) {
        return MessageDlg(intrebare, TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) == ButonMesaj::Da;
    };
    // the annexes have fixed names: another month's, the only copy the clerk may have, go only when told
    QDateTime scriseLa;
    int codAnexe = LunaAnexelor(Folder, &scriseLa);
    if (codAnexe >= 0 && lunaCopiilor > 0)
        codAnexe = lunaCopiilor;
    if (codAnexe >= 0 && codAnexe != cod) {
        if (!confirma(IntrebareAnexeAltaLuna(Folder, cod, codAnexe, scriseLa, numite)))
            return false;
    } else if (!numite.isEmpty() && !confirma(IntrebareCopiiPuseDeoparte(cod, numite))) {
        return false;
    }
    for (const TCopiePusaDeoparte &c : copii)
        fisiere.StergeLaConfirmare(c.Copie);
    return true;
}

TRezultatInchidere TRulareInchidere::Incheie(TFisiereScrise &fisiere, TCoadaPublicare &coada,
                                             const TExportPlati &exportat, const QString &mesaj)
{
    fisiere.Confirma();
    QString nemutata;
    try {
        if (!exportat.TabelaTemporara.isEmpty())
            MutaTabela(exportat.TabelaTemporara, exportat.TabelaFinala);
    } catch (const std::exception &e) {
        nemutata = MesajEroare(e);
    }
    // the website hears of the decisions only once they are committed
    QString nepublicate;
    try {
        if (!coada.Goala())
            coada.Publica(TSetariPublicare::DinConfigurare());
    } catch (const std::exception &e) {
        Scrie(QStringLiteral("   -> Publicarea dispozitiilor nu s-a putut finaliza: ") + MesajEroare(e));
        // the message names the first few; the log keeps every file left unpublished
        Scrie(QStringLiteral("   -> Fisierele nepublicate:"));
        for (const TDocumentPublicat &d : coada.Documente())
            Scrie(QStringLiteral("         -> ") + QDir::toNativeSeparators(d.FilePath));
        MessageDlg(MesajEroare(e), TipMesaj::Avertisment, {ButonMesaj::Ok});
        // the closing's own success must not read as the publication's
        nepublicate = QStringLiteral("\r\n\r\nDispozitiile nu au fost publicate pe site. ") +
                      UndeAsteapta(coada.Documente()).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    Scrie(QStringLiteral(" "));
    Scrie(QStringLiteral(" "));
    if (!nemutata.isEmpty()) {
        // the month is closed, but the agency's table is not where the clerk will look for it
        const QString temporara = QDir::toNativeSeparators(exportat.TabelaTemporara);
        const QString finala = QDir::toNativeSeparators(exportat.TabelaFinala);
        Scrie(QStringLiteral("Luna a fost inchisa, dar fisierul DBF a ramas cu numele temporar:"));
        Scrie(QStringLiteral("         -> ") + temporara);
        Scrie(QStringLiteral("   -> ") + nemutata);
        SalveazaJurnalul(LiniePROBLEME);
        ShowMessage(QStringLiteral("Luna a fost inchisa, dar fisierul platilor a ramas cu numele temporar:\r\n") +
                    temporara + QStringLiteral("\r\n") + nemutata +
                    QStringLiteral("\r\nRedenumiti-l in ") + finala +
                    QStringLiteral(" inainte de a-l transmite."));
        return TRezultatInchidere::ReusitaCuTabelaNemutata;
    }
    Scrie(QStringLiteral("Inchiderea de luna s-a finalizat cu succes."));
    Scrie(QStringLiteral("   -> Documentele generate vor fi gasite in locatia configurata de dumneavoastra pentru salvare:"));
    Scrie(QStringLiteral("         -> ") + Folder);
    if (!nepublicate.isEmpty())
        Scrie(QStringLiteral("   -> Dispozitiile nu au fost publicate pe site"));
    SalveazaJurnalul();
    if (nepublicate.isEmpty())
        ShowMessage(mesaj);
    else
        MessageDlg(mesaj + nepublicate, TipMesaj::Avertisment, {ButonMesaj::Ok});
    return TRezultatInchidere::Reusita;
}

TRezultatInchidere TRulareInchidere::DupaCommitNesigur(TFisiereScrise &fisiere, TCoadaPublicare &coada,
                                                       const TExportPlati &exportat,
                                                       const TTranzactieSalvata &salvarea)
{
    const int cod = codluna::Cod(AnInchis, Luna);
    const QString luna = NumeLunaSiAn(cod);
    // one transaction wrote all of it: the newest month recorded, else the decisions, tell whether it was
    // kept; a run that wrote neither left the month as it was, closed already, once the server says so
    db::Database &bd = *GlobalTR->Db();
    const TCitireInapoi r = !m_luniInregistrate.empty() ? LunaInBaza(bd, m_luniInregistrate.back(), salvarea)
                            : !m_dispozitii.empty()     ? DispozitiiInBaza(bd, m_dispozitii, salvarea)
                                                        : LunaInBaza(bd, cod, salvarea);
    const QString pierduta = QStringLiteral("Legatura cu serverul bazei de date s-a pierdut chiar in timpul salvarii "
                                            "inchiderii lunii %1")
                                 .arg(luna);
    Scrie(QStringLiteral(" "));
    Scrie(QStringLiteral("   -> Legatura cu serverul bazei de date s-a pierdut in timpul salvarii"));
    switch (r) {
    case TCitireInapoi::Salvata:
        Scrie(QStringLiteral("   -> Dupa reconectare, baza de date arata ca luna %1 a fost inchisa").arg(luna));
        return Incheie(fisiere, coada, exportat,
                       pierduta + QStringLiteral("; dupa reconectare, baza de date arata ca luna a fost inchisa si "
                                                 "dispozitiile ei salvate: anexele, dispozitiile si fisierul platilor "
                                                 "au fost pastrate.\r\nApasati butonul OK pentru a inchide complet "
                                                 "sectiunea de inchidere de luna"));
    case TCitireInapoi::Nesalvata: {
        coada.Goleste();
        if (!exportat.TabelaTemporara.isEmpty())
            fisiere.Adauga(exportat.TabelaTemporara);
        fisiere.Anuleaza();
        Scrie(QStringLiteral("   -> Dupa reconectare, baza de date arata ca luna %1 nu a fost inchisa").arg(luna));
        Scrie(QStringLiteral(" "));
        Scrie(QStringLiteral(" "));
        Scrie(LiniePROBLEME);
        ShowMessage(pierduta + QStringLiteral("; dupa reconectare, baza de date arata ca nu a fost salvat nimic din "
                                              "aceasta inchidere: anexele, dispozitiile si fisierul platilor scrise "
                                              "acum au fost sterse, iar fisierele de dinainte au fost puse la loc."
                                              "\r\nInchideti luna din nou."));
        return TRezultatInchidere::Anulata;
    }
    case TCitireInapoi::Necunoscuta: break;
    }
    // nothing is removed while the outcome is unknown; what was set aside keeps its copies, which the
    // next closing in this folder puts back or names, by whether the month closed
    const QString temporara = QDir::toNativeSeparators(exportat.TabelaTemporara);
    const QString finala = QDir::toNativeSeparators(exportat.TabelaFinala);
    Scrie(QStringLiteral("   -> Serverul nu raspunde: nu se stie daca luna %1 a fost inchisa").arg(luna));
    Scrie(QStringLiteral("   -> Anexele, dispozitiile si fisierul platilor au fost pastrate; fisierul platilor are "
                         "numele temporar:"));
    Scrie(QStringLiteral("         -> ") + temporara);
    if (!coada.Goala())
        Scrie(QStringLiteral("   -> Dispozitiile nu au fost publicate"));
    Scrie(QStringLiteral(" "));
    Scrie(QStringLiteral(" "));
    SalveazaJurnalul(LiniePROBLEME);
    ShowMessage(pierduta + QStringLiteral(", iar serverul nu raspunde inca: nu se stie daca luna a fost inchisa. "
                                          "Anexele, dispozitiile si fisierul platilor (cu numele temporar %1) au fost "
                                          "pastrate.\r\nDupa reconectare, deschideti din nou inchiderea de luna: "
                                          "daca luna %2 apare inchisa, redenumiti fisierul platilor in %3; daca nu, "
                                          "inchideti luna din nou, in acelasi dosar, si anexele de dinainte vor fi "
                                          "puse la loc.")
                    .arg(temporara, luna, finala));
    return TRezultatInchidere::Nestiuta;
}

bool TRulareInchidere::RuleazaInTranzactie(TFisiereScrise &fisiere, TCoadaPublicare &coada,
                                           TExportPlati &exportat, const QDate &dataPreluarii)
{
    const TCFG_DOCUMENTE_INCHIDERE &documente = Cache->Configurari->CFG_DOCUMENTE_INCHIDERE;
    const int anCurent = AnDeLucru;
    m_jurnal.clear();
    if (GolesteJurnal)
        GolesteJurnal();
    Scrie(QStringLiteral("Generez toate dispozitiile primarului cu solutionari favorabile"));
    QElapsedTimer ceas;
    ceas.start();
    Scrie(QStringLiteral("   -> Recalculez toate informatiile dosarelor"));
    const auto dupaRecalcul = [&] {
        Durate.Recalculare = ceas.restart();
        Scrie(QStringLiteral("   -> Calculez documentele necesare si simulez finalitatea lor"));
    };
    TListaDosare *lista = nullptr;
    if (Analizeaza) {
        lista = &Analizeaza(Luna, dupaRecalcul);
    } else {
        m_set = std::make_unique<UProceduriCalcul::TListaDosareLoco>();
        UProceduriCalcul::RuleazaRecalculGeneral(TDateTime::FromDateTime(QDateTime::currentDateTime()), m_set.get(),
                                                 GlobalQ1, GlobalQ2, [](const QString &) {});
        dupaRecalcul();
        m_lista = std::make_unique<TListaDosare>();
        m_lista->Populeaza(Luna, anCurent, *m_set);
        lista = m_lista.get();
    }
    Durate.Clasificare = ceas.restart();
    Scrie(QStringLiteral("   -> Am terminat analiza dosarelor"));
    NrDosareTip200 = lista->NrDosareTip200();
    if (NrDosareTip200 > 0)
        Scrie(QStringLiteral("   -> ") + lista->TextDosareTip200());
    if (lista->NrDosareDeciseUlterior() > 0)
        Scrie(QStringLiteral("   -> ") + lista->TextDosareDeciseUlterior());

    const QString efecte = EfecteNegative(*lista);
    if (!efecte.isEmpty()) {
        const int cod = codluna::Cod(AnInchis, Luna);
        const QString intrebare = IntrebareEfecteNegative(efecte, cod);
        const bool da = AcceptaEfecte ? AcceptaEfecte(intrebare)
                                      : MessageDlg(intrebare, TipMesaj::Avertisment,
                                                   {ButonMesaj::Da, ButonMesaj::Nu}) == ButonMesaj::Da;
        if (!da) {
            Scrie(QStringLiteral("   -> Efectele negative nu au fost acceptate: inchiderea lunii se opreste"));
            // the clerk stopped it: no problem to report, only what happened and where to correct
            m_mesajOprire = MesajInchidereOprita(cod);
            return false;
        }
        // the answer may have come long after the recalculation's check: it is made again at the next write
        GlobalTR->CheckWritesAgain();
    } else {
        // the four kinds the question above would have named
        Scrie(QStringLiteral("   -> Nu s-au constatat dosare care vor fi suspendate / modificate / incetate / trecute "
                             "la neacordare. Pot trece linistit la pasul urmator"));
    }

    // nothing is numbered under a year the run did not begin with
    if (const QString oprire = OprireAnSchimbat(anCurent); !oprire.isEmpty()) {
        m_mesajOprire = oprire;
        return Probleme({LinieAnSchimbat});
    }
    Scrie(QStringLiteral("   -> Salvez modificarile constatate"));
    ceas.restart();
    // every paper of the run, up to the payments table, names each holder as its decisions do
    TVedereTitulari vedere;
    TEmitere emitere = TEmitere::Nimic;
    if (Emite) {
        // the documents window waits for the clerk's "Genereaza" before the save, and its preview after it:
        // the save asks the account, right 9 and the version after the first wait, the run after the last
        GlobalTR->CheckWritesAgain();
        emitere = Emite(coada);
        if (emitere != TEmitere::Renuntat) {
            GlobalTR->CheckWritesAgain();
            VerificaDrept(Sectiune::ContractePrimar);
        }
    } else if (lista->AmDosareDePusInInchidereaDeLuna()) {
        RecitesteTitularii(*lista);
        const TSalvareDispozitii salvare(*lista, NrPrimDocumentPropus(),
                                         UltimaZiDinLuna(TDateTime::EncodeDate(anCurent, Luna, 1)));
        salvare.Numeroteaza();
        salvare.Salveaza(GlobalQ1, GlobalQ2, GlobalQ3);
        emitere = TEmitere::Emise;
    }
    vedere.Fixeaza();
    Durate.SalvareInBaza = lista->MsUltimaSalvare();
    switch (emitere) {
    case TEmitere::Renuntat:
        // the decisions' save refused a year changed elsewhere meanwhile: that is the run's stop
        if (const QString oprire = OprireAnSchimbat(anCurent); !oprire.isEmpty()) {
            m_mesajOprire = oprire;
            return Probleme({LinieAnSchimbat});
        }
        // a month is never closed without the decisions it needs
        Scrie(QStringLiteral("   -> Dispozitiile nu au fost emise: luna nu se inchide fara ele"));
        return false;
    case TEmitere::Emise:
        m_dispozitii = DispozitiiNumerotate(*lista);
        Scrie(QStringLiteral("   -> Am salvat noile dispozitii inregistrate"));
        break;
    case TEmitere::Nimic: Scrie(QStringLiteral("   -> Nu au fost dispozitii de generat!")); break;
    }

    // the annexes and the table pay by the payment mode: a holder without one is a problem, not a
    // silent gap in Annex 6 and the table
    const TDateTime primaZi = TDateTime::EncodeDate(anCurent, Luna, 1);
    if (const QStringList fara = TitulariFaraModPlata(primaZi); !fara.isEmpty()) {
        Durate.Salvare = ceas.restart();
        QStringList linii{QStringLiteral("   -> Exista titulari de dosare in plata fara modul de plata configurat:")};
        linii << fara;
        return Probleme(linii);
    }

    m_luniInregistrate = Cache->ListaLUNI_INCHISE->InchideLuna(AnInchis, Luna, anCurent, *GlobalQ);
    SemneazaLuniInchise(m_luniInregistrate, *GlobalQ);
    Durate.Salvare = ceas.restart();

    Scrie(QStringLiteral(" "));
    Scrie(QStringLiteral("Incep generarea documentelor deja configurate pentru inchiderea de luna."));
    // the folder keeps one month's annexes: those of before that this run does not write go with the
    // others at the commit, and come back after a rollback
    for (const TAnexaInchidere &a : Anexe())
        fisiere.Pregateste(Cale(Folder, QLatin1String(a.Subfolder) + QLatin1Char('/') + QLatin1String(a.Fisier)));
    // the log names the month of the annexes beside it: it goes and comes back with them, and last, so
    // that its copy tells a later closing that the set-aside was whole
    fisiere.Pregateste(CaleJurnal(Folder), true);
    for (int i = 0; i < NrAnexe; ++i) {
        const TAnexaInchidere &a = Anexe()[size_t(i)];
        if (!Activa(documente, a))
            continue;
        Scrie(QLatin1String(a.Linie));
        const QString sub = QLatin1String(a.Subfolder);
        if (!QDir().mkpath(Cale(Folder, sub)))
            throw EroareAplicatie(QStringLiteral("Nu pot crea folderul ") + QDir::toNativeSeparators(Cale(Folder, sub)));
        const QString cale = Cale(Folder, sub + QLatin1Char('/') + QLatin1String(a.Fisier));
        if (!GenereazaAnexa || !GenereazaAnexa(i, cale)) {
            Durate.Anexe = ceas.restart();
            return Probleme({});
        }
    }
    Durate.Anexe = ceas.restart();

    Scrie(QStringLiteral(" "));
    Scrie(QStringLiteral("Generez fisierul DBF"));
    const int platite = DosarePlatiteDeExportat(primaZi);
    const auto jurnal = [this](const QString &l) { Scrie(l); };
    if (platite == 0) {
        // a town whose first rights start next month: the agency still gets the month's table, empty
        Scrie(QStringLiteral("   -> Niciun dosar de tipurile cuprinse in fisierul DBF nu este in plata pentru luna "
                             "%1: fisierul DBF se genereaza fara linii")
                  .arg(NumeLunaSiAn(codluna::Cod(anCurent, Luna))));
        exportat = ExportaFaraFereastra(Folder, dataPreluarii, jurnal);
    } else {
        exportat = Exporta ? Exporta(dataPreluarii) : ExportaFaraFereastra(Folder, dataPreluarii, jurnal);
    }
    Durate.Tabela = ceas.restart();
    if (exportat.Linii < platite)
        return Probleme({QStringLiteral("   -> Fisierul DBF are %1 linii, desi %2 dosare sunt in plata pentru luna %3")
                             .arg(exportat.Linii)
                             .arg(platite)
                             .arg(NumeLunaSiAn(codluna::Cod(anCurent, Luna)))});
    ScrieAjutoareInPlata(primaZi);
    return true;
}

} // namespace UInchidereLuna
