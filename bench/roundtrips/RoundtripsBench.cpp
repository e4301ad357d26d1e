// Round trips to the server of the saves a clerk waits for, counted by a relay between this program
// and the server (a round trip: the program speaks after the server's last answer):
//   velor_bench_roundtrips [--delay MS] [--decisions N] SERVER DATABASE
// SERVER is host/port of a Firebird server, DATABASE the path it opens. Without --decisions, on a
// generated town: the person file's opening (the session's first and a later one) and its OK with the
// surname changed, and a change request's opening (the same two) and its save filing a new case file.
// With --decisions, on a database holding no case files: N complete case files are written, then the
// save of their decisions is counted. The relay holds each direction MS
// milliseconds (default 25, a 50 ms link) while a save runs, so the time printed is the save's on that
// link. Writes to DATABASE: run it on a copy.
#include "app/Legaturi.h"
#include "benefits/calculation/TListaDosareLoco.h"
#include "benefits/changerequest/TObiect.h"
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "decisions/SalvareDispozitii.h"
#include "decisions/TitulariDispozitii.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"

#include "bench/BazaBench.h"
#include "bench/roundtrips/ReleuNumarator.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

using namespace UStructuriDate;

namespace {

QTextStream out(stdout), err(stderr);

struct Masura
{
    int DusIntors = 0;
    int Conexiuni = 0;
    double Ms = 0;
};

// `f` run with the link slowed, its round trips counted.
template <class F>
Masura Numara(ReleuNumarator &r, int intarziere, F &&f)
{
    // what the program sent without waiting for an answer reaches the relay a little later: counted
    // with what sent it, not with what comes next
    const auto linisteLaReleu = [intarziere] { QThread::msleep(100 + 2 * intarziere); };
    linisteLaReleu();
    r.Intarziere(intarziere);
    r.Zero();
    QElapsedTimer e;
    e.start();
    f();
    const double ms = e.nsecsElapsed() / 1e6;
    linisteLaReleu();
    r.Intarziere(0);
    return Masura{r.DusIntors(), r.Conexiuni(), ms};
}

void Scrie(const QString &ce, const Masura &m, int intarziere)
{
    out << ce << ": " << m.DusIntors << " round trips (" << QString::number(m.Ms, 'f', 0) << " ms on a "
        << 2 * intarziere << " ms link)";
    if (m.Conexiuni)
        out << ", " << m.Conexiuni << " new connection(s)";
    out << '\n';
    out.flush();
}

[[noreturn]] void Esec(const QString &ce, const InregistratorMesaje &mesaje)
{
    QString text = ce;
    for (const QString &t : mesaje.Texte())
        text += QStringLiteral("\n  message: ") + t;
    throw std::runtime_error(text.toStdString());
}

int64_t Numar(const QString &sql)
{
    GlobalQ->SetSQL(sql);
    GlobalQ->Open();
    const int64_t v = GlobalQ->Eof() ? 0 : GlobalQ->Fields(0).AsInt64();
    GlobalQ->Close();
    return v;
}

// A clerk holding every right, logged in as the start-up logs her in: each save reads her rights again,
// as a clerk's saves do (the service account's are never read).
void Functionar()
{
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    const int id = int(Numar(QStringLiteral("SELECT COALESCE(MAX(ID_UTILIZATOR), 0) + 1 FROM UTILIZATORI")));
    GlobalQ->SetSQL(QStringLiteral(
        "INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, LEGITIMATIE, "
        "UTILIZATOR, CALCULATOR) VALUES (%1, 'Bench', 'Ana', 'bench.ana', 'x', 'referent', '1', 'bench', 'bench')")
                        .arg(id));
    GlobalQ->ExecSQL();
    GlobalQ->SetSQL(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                                   "SELECT %1, ID_SECTIUNE, 'bench', 'bench' FROM SECTIUNI_ACCESE")
                        .arg(id));
    GlobalQ->ExecSQL();
    DrepturiAcces = std::make_unique<TDrepturiAcces>(*GlobalQ);
    GlobalTR->Commit();
    IdUtilizatorLogat = id;
    NumeUtilizatorLogat = QStringLiteral("bench.ana");
}

// Holders with a guaranteed-minimum-income case file in payment, lowest id first, past `sari`: a clerk's
// ordinary person. `doarAcela`: holders with no other case file, to whom every new kind may be added.
std::vector<int> TitulariInPlata(size_t cati, bool doarAcela, const std::vector<int> &sari = {})
{
    std::map<int, std::pair<int, int>> dosare;   // in payment, all
    for (const auto &d : Cache->ListaCuDosare->ListaDOSARE.Lista()) {
        auto &n = dosare[d->ID_PERSOANA];
        n.first += d->TIP_DOSAR == 1 && d->STADIU == QLatin1String("P");
        ++n.second;
    }
    std::vector<int> r;
    for (const auto &[id, n] : dosare) {
        if (r.size() == cati)
            break;
        if (n.first > 0 && (!doarAcela || n.second == 1) && std::find(sari.begin(), sari.end(), id) == sari.end())
            r.push_back(id);
    }
    if (r.size() < cati)
        throw std::runtime_error("the town has too few holders with a case file in payment");
    return r;
}

// The tables of a person and her household, each with its change counter now.
std::map<QString, int64_t> Contoare()
{
    QStringList tabele{"PERSOANE", "PERSOANE_B", "PERSOANE_C", "PERSOANE_D", "PERSOANE_F", "PERSOANE_G",
                       "COPIII_SOLICITANTULUI", "PERSOANE_IN_INTRETINERE", "COMPONENTA_PERSOANE"};
    for (int n = 1; n <= 17; ++n)
        tabele << QStringLiteral("PERSOANE_H%1").arg(n);
    std::map<QString, int64_t> r;
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    for (const QString &t : tabele)
        r[t] = Numar(QStringLiteral("SELECT COALESCE(MAX(FC_HASH), 0) FROM %1").arg(t));
    GlobalTR->Commit();
    return r;
}

// Rows of those tables written since `dinainte`, as "PERSOANE 1, PERSOANE_B 1" and their sum.
std::pair<QString, int64_t> Scrise(const std::map<QString, int64_t> &dinainte)
{
    QStringList text;
    int64_t total = 0;
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    for (const auto &[t, semn] : dinainte)
        if (const int64_t n = Numar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FC_HASH > %2").arg(t).arg(semn))) {
            text << QStringLiteral("%1 %2").arg(t).arg(n);
            total += n;
        }
    GlobalTR->Commit();
    return {text.join(QStringLiteral(", ")), total};
}

struct FisaMasurata
{
    Masura Deschidere, Ok;
    QString Scrise;
};

// The opening (the window made and filled) and the OK of one holder's person file, the surname changed.
FisaMasurata FisaPersonala(ReleuNumarator &releu, int intarziere, int id, InregistratorMesaje &mesaje)
{
    std::unique_ptr<TFisaPersonala> fereastra;
    const Masura deschidere = Numara(releu, intarziere, [&] {
        fereastra = std::make_unique<TFisaPersonala>();
        fereastra->InitializareForm(id);
    });
    TFisaPersonala &f = *fereastra;
    QLineEdit *nume = f.FrmDatePersonale_Mare->Edit(QStringLiteral("A1Nume"));
    nume->setText(nume->text() + QStringLiteral("a"));
    mesaje.Goleste();
    const std::map<QString, int64_t> inainte = Contoare();
    const Masura ok = Numara(releu, intarziere, [&] { f.RzBitBtn1Click(); });
    if (f.result() != QDialog::Accepted)
        Esec(QStringLiteral("the person file's OK did not save"), mesaje);
    const auto [scrise, total] = Scrise(inainte);
    return {deschidere, ok, QStringLiteral("%1 rows (%2)").arg(total).arg(scrise)};
}

struct CerereMasurata
{
    Masura Deschidere, Salvare;
};

// The opening of a change request (the window made and filled) and its save filing a new case file for
// the holder.
CerereMasurata CerereCuDosarNou(ReleuNumarator &releu, int intarziere, int id, InregistratorMesaje &mesaje)
{
    std::unique_ptr<TCerereDeModificareACereriiInitiale> fereastra;
    bool deschisa = false;
    const Masura deschidere = Numara(releu, intarziere, [&] {
        fereastra = std::make_unique<TCerereDeModificareACereriiInitiale>();
        deschisa = fereastra->Initializare(id);
    });
    TCerereDeModificareACereriiInitiale &w = *fereastra;
    if (!deschisa)
        Esec(QStringLiteral("the change request did not open"), mesaje);
    // the first kind the new-case-file dialog offers this holder
    for (const char *tip : {"Incalzire", "ASF", "Supliment educational"}) {
        ArataFereastraModala = [tip](QDialog &d) {
            auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
            const int i = n.RzComboBox1->findText(QLatin1String(tip));
            if (i <= 0)
                return int(QDialog::Rejected);
            n.RzComboBox1->setCurrentIndex(i);
            n.RzBitBtn1Click();
            return n.result();
        };
        w.RzBitBtn7Click();
        if (w.Obiect->ListaDosareNoi->Count() > 0)
            break;
    }
    ArataFereastraModala = [](QDialog &d) { return d.exec(); };
    if (w.Obiect->ListaDosareNoi->Count() != 1)
        Esec(QStringLiteral("no new case file could be added to the change request"), mesaje);
    w.KebNumEdit1->SetText(QStringLiteral("12"));
    w.RzDateTimeEdit1->setDate(QDate::currentDate());
    mesaje.Goleste();
    const Masura m = Numara(releu, intarziere, [&] { w.RzBitBtn5Click(); });
    if (w.result() != QDialog::Accepted)
        Esec(QStringLiteral("the change request did not save"), mesaje);
    return {deschidere, m};
}

// ---- decisions: complete case files for March 2024, one decision each

template <class Lista, class Row>
int Adauga(Lista &l, std::shared_ptr<Row> r)
{
    return l.FaInsert(r, *GlobalQ);
}

void Semnaturi()
{
    auto &s = *Cache->SemnaturiPeRapoarte;
    auto functionar = [&](const char *nume, const char *functie) {
        auto f = std::make_shared<TLISTA_FUNCTIONARI>();
        f->InitializarePozitieNoua();
        f->NUME_SI_PRENUME = QString::fromLatin1(nume);
        f->FUNCTIA = QString::fromLatin1(functie);
        return Adauga(s.ListaLISTA_FUNCTIONARI, f);
    };
    const int primar = functionar("Ion Primarul", "Primar");
    const int secretar = functionar("Ana Secretara", "Secretar");
    auto r = std::make_shared<TSEMNATURI_PE_RAPOARTE>();
    r->InitializarePozitieNoua();
    r->DENUMIRE_RAPORT = QStringLiteral("Dispozitia primarului");
    r->ID_FUNCTIONAR_1 = primar;
    r->ID_FUNCTIONAR_2 = secretar;
    r->ID_FUNCTIONAR_3 = -1;
    Adauga(s.ListaSEMNATURI_PE_RAPOARTE, r);
}

void DosarComplet(int i)
{
    const auto zi = [](int luna, int z) { return TDateTime::EncodeDate(2024, luna, z); };
    auto p = std::make_shared<TPERSOANE>();
    p->InitializarePozitieNoua();
    p->NUME = QStringLiteral("Titular%1").arg(i);
    p->PRENUME = QStringLiteral("Ion");
    p->CNP = QStringLiteral("1800101000001");
    p->MOD_PLATA = 1;
    const int titular = Adauga(*Cache->ListaPERSOANE, p);

    auto d = std::make_shared<TDOSARE>();
    d->InitializarePozitieNoua();
    d->ID_PERSOANA = titular;
    d->NR_DOSAR = 100 + i;
    d->TIP_DOSAR = 1;
    d->DATA_DOSAR = zi(1, 10);
    d->STADIU = QStringLiteral("A");
    const int dosar = Adauga(Cache->ListaCuDosare->ListaDOSARE, d);

    auto c = std::make_shared<TCERERI_DOSAR>();
    c->InitializarePozitieNoua();
    c->ID_DOSAR = dosar;
    c->NR_CERERE = QStringLiteral("%1/2024").arg(i + 1);
    c->DATA_CERERE = zi(1, 10);
    c->SUPL_ENERGIE_ELECTICA_30 = QStringLiteral("N");
    c->SUPL_COMBUSTIBILI_SOLIZI_20 = QStringLiteral("N");
    c->SUPL_ENERGIE_TERMICA_CENTR_20 = QStringLiteral("N");
    c->SUPL_ENERGIE_TERMICA_10 = QStringLiteral("N");
    const int cerere = Adauga(Cache->ListaCuDosare->ListaCERERI_DOSAR, c);

    auto a = std::make_shared<TANCHETE_SOCIALE_DOSAR>();
    a->InitializarePozitieNoua();
    a->ID_PERSOANA = titular;
    a->ID_DOSAR = dosar;
    a->DATA_ANCHETA = zi(1, 15);
    a->NR_DOCUMENT = QStringLiteral("A1");
    a->SE_APROBA = QStringLiteral("D");
    a->VERSIUNE = 2;
    Adauga(Cache->ListaCuDosare->ListaANCHETE_SOCIALE_DOSAR, a);

    auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
    f->InitializarePozitieNoua();
    f->ID_DOSAR = dosar;
    f->ID_CERERE = cerere;
    f->DATA_INTOCMIRII = zi(2, 1);
    f->NR_1 = 2;
    f->NR_ORDINE = 1;
    f->CUANTUM_AJUTOR = Currency::FromLei(300 + i);
    f->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(10);
    f->ISR = Currency::FromLei(500);
    f->ESTE_ALOCATIE = QStringLiteral("N");
    f->SE_ACORDA = QStringLiteral("D");
    f->LEGEA_APLICATA = QStringLiteral("HG 1/2000");
    Adauga(Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, f);
}

void Dispozitii(ReleuNumarator &releu, int intarziere, int cate)
{
    using namespace UHelper_DispozitiaPrimarului_N;
    if (!Cache->ListaCuDosare->ListaDOSARE.Lista().isEmpty())
        throw std::runtime_error("the decisions are counted on a database holding no case files");
    {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.AN_CURENT = 2024;             // the save refuses a list made for another working year
        c.NR_LUNI_VAL_ADV_F_MUNCA = 0;   // no certificates asked
        c.NR_LUNI_VAL_ADV_FINANTE = 0;
        c.FaUpdate(*GlobalQ);
        Semnaturi();
        for (int i = 0; i < cate; ++i)
            DosarComplet(i);
        GlobalTR->Commit();
    }
    UProceduriCalcul::TListaDosareLoco set;
    set.Populeaza();
    TListaDosare lista;
    lista.Populeaza(3, 2024, set);
    int decizii = 0;
    for (const TDescriereFel &f : FeluriDispozitie())
        decizii += lista.Nr(f.Lista);
    if (decizii != cate)
        throw std::runtime_error(QStringLiteral("%1 decisions instead of %2").arg(decizii).arg(cate).toStdString());
    const TSalvareDispozitii salvare(lista, 1, TDateTime::EncodeDate(2024, 3, 31));
    salvare.Numeroteaza();
    // as "Genereaza" saves them: the holders read again, then the decisions in a transaction of their own
    const Masura m = Numara(releu, intarziere, [&] {
        RecitesteTitularii(lista);
        salvare.Salveaza(nullptr, nullptr, nullptr);
    });
    const int64_t scrise = [] {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        const int64_t n = Numar(QStringLiteral("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'ACORDARE'"));
        GlobalTR->Commit();
        return n;
    }();
    if (scrise != cate)
        throw std::runtime_error(QStringLiteral("%1 decisions saved instead of %2").arg(scrise).arg(cate).toStdString());
    Scrie(QStringLiteral("decisions save of %1 decisions").arg(cate), m, intarziere);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Round trips to the server of a clerk's saves.");
    p.addHelpOption();
    p.addOption({"delay", "milliseconds each direction is held during a save (default 25)", "MS", "25"});
    p.addOption({"decisions", "write N complete case files and count their decisions' save", "N"});
    p.addPositionalArgument("SERVER", "host/port of the server");
    p.addPositionalArgument("DATABASE", "the database's path on the server");
    p.process(app);
    if (p.positionalArguments().size() != 2)
        p.showHelp(2);
    const QString server = p.positionalArguments().at(0);
    const int intarziere = std::max(0, p.value("delay").toInt());
    try {
        ReleuNumarator releu(server);
        const auto dm = masurare::Deschide(QStringLiteral("127.0.0.1/%1:%2").arg(releu.Port()).arg(
            p.positionalArguments().at(1)));
        LeagaModulele();
        MesajeInregistrate mesaje;
        IdUtilizatorLogat = -1;
        masurare::IncarcaCache();
        Functionar();

        // what one round trip is: a one-row SELECT read in a transaction of its own costs this many
        const Masura reper = Numara(releu, 0, [] {
            db::RollbackGuard g(*GlobalTR);
            GlobalTR->StartTransaction();
            Numar(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE"));
            GlobalTR->Commit();
        });
        out << "# a one-row SELECT in a transaction of its own: " << reper.DusIntors << " round trips\n";
        if (p.isSet("decisions")) {
            Dispozitii(releu, intarziere, std::max(1, p.value("decisions").toInt()));
        } else {
            // each save again on other holders: the session's first prepares what the next ones reuse, and
            // the opening after it reads the lists its save changed for the first time
            const std::vector<int> cereri = TitulariInPlata(2, true);
            const std::vector<int> fise = TitulariInPlata(3, false, cereri);
            out << "# " << Cache->ListaPERSOANE->Lista().Count() << " persons cached\n";
            const FisaMasurata primaFisa = FisaPersonala(releu, intarziere, fise[0], mesaje.Inregistrator);
            FisaPersonala(releu, intarziere, fise[1], mesaje.Inregistrator);
            const FisaMasurata fisa = FisaPersonala(releu, intarziere, fise[2], mesaje.Inregistrator);
            const CerereMasurata primaCerere = CerereCuDosarNou(releu, intarziere, cereri[0], mesaje.Inregistrator);
            const CerereMasurata cerere = CerereCuDosarNou(releu, intarziere, cereri[1], mesaje.Inregistrator);
            Scrie(QStringLiteral("person file opening, the session's first"), primaFisa.Deschidere, intarziere);
            Scrie(QStringLiteral("person file opening"), fisa.Deschidere, intarziere);
            Scrie(QStringLiteral("person-file OK, surname changed"), fisa.Ok, intarziere);
            out << "# that OK wrote " << fisa.Scrise << "\n";
            Scrie(QStringLiteral("change request opening, the session's first"), primaCerere.Deschidere, intarziere);
            Scrie(QStringLiteral("change request opening"), cerere.Deschidere, intarziere);
            Scrie(QStringLiteral("change request with a new case file"), cerere.Salvare, intarziere);
            out << "# the session's first person-file OK " << primaFisa.Ok.DusIntors << " round trips, first change "
                << "request with a new case file " << primaCerere.Salvare.DusIntors << "\n";
        }
        ElibereazaCache();
        DrepturiAcces.reset();
    } catch (const std::exception &e) {
        err << "velor_bench_roundtrips: " << MesajEroare(e) << '\n';
        return 1;
    }
    return 0;
}
