// One workstation of a concurrency run, as a process of its own:
//   velor_bench_statie lucru DATABASE --numar N --eticheta K [--control DIR]
//     N rounds of saves through the cached lists (a person with sections B and C and a case
//     file inserted, then updated, every second round the previous one deleted), each list read
//     after each save as a window would; prints "salvari S esecuri F ms T". With --control it
//     then writes DIR/gata-K, waits for DIR/verifica, refreshes its lists and compares them row
//     for row (keys, counters, values) with a fresh load, printing "diferente D".
//   velor_bench_statie tine DATABASE --randuri R --secunde S [--control DIR]
//     a bulk job: R persons inserted in one transaction, held open S seconds, then committed;
//     DIR/tine is written once the rows are in.
//   --start DIR: once its lists are loaded, a workstation writes DIR/pregatit-K and waits for DIR/start.
// Exits 1 on any failed save or difference.
#include "core/util/LoginGlobals.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabeleSectiuni.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <QThread>

#include <functional>

using namespace UStructuriDate;

namespace {

QTextStream out(stdout), err(stderr);

void semnal(const QString &dir, const QString &nume)
{
    if (dir.isEmpty())
        return;
    QFile f(QDir(dir).filePath(nume));
    f.open(QIODevice::WriteOnly);
}

void asteapta(const QString &dir, const QString &nume)
{
    while (!QFile::exists(QDir(dir).filePath(nume)))
        QThread::msleep(50);
}

// Every value of a row as text, in column order.
QString valori(const DescriereTabelaBaza &d, const RandBaza &r)
{
    QStringList v;
    for (const Coloana &c : d.Coloane) {
        switch (c.Tip) {
        case TipColoana::Integer: v << QString::number(r.*c.Intreg); break;
        case TipColoana::Text: v << r.*c.Text; break;
        case TipColoana::Data:
        case TipColoana::Ora: v << QString::number((r.*c.Moment).Ms()); break;
        case TipColoana::Suma: v << QString::number((r.*c.Bani).Raw()); break;
        }
    }
    return v.join(u'|');
}

// The list after a refresh against a fresh load of its table: the number of differing rows.
template <class Lista>
int compara(Lista &l)
{
    l.Lista();
    Lista proaspata(true);
    const auto &d = Lista::Descriere();
    int diferente = 0;
    auto cheile = [&](Lista &x) {
        QMap<int, QString> m;
        for (const auto &r : x.Lista())
            m.insert((*r).*d.Cheie, valori(d, *r) + u'#' + QString::number(x.HashRand((*r).*d.Cheie)));
        return m;
    };
    const QMap<int, QString> a = cheile(l), b = cheile(proaspata);
    for (auto it = b.begin(); it != b.end(); ++it) {
        if (a.value(it.key()) != it.value()) {
            ++diferente;
            err << d.Tabela << " " << it.key() << ": in memorie " << a.value(it.key(), "(lipsa)") << ", in baza "
                << it.value() << "\n";
        }
    }
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (!b.contains(it.key())) {
            ++diferente;
            err << d.Tabela << " " << it.key() << ": in memorie, dar sters din baza\n";
        }
    }
    return diferente;
}

int lucru(const QString &baza, int numar, int eticheta, const QString &control, const QString &start)
{
    db::DataModule dm(baza, {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")});
    NumeUtilizatorLogat = QStringLiteral("statia%1").arg(eticheta);
    GlobalTR->StartTransaction();
    TListaPERSOANE persoane(true);
    TListaPERSOANE_B sectB(true);
    TListaPERSOANE_C sectC(true);
    TListaDOSARE dosare(true);
    GlobalTR->Commit();
    if (!start.isEmpty()) {
        semnal(start, QStringLiteral("pregatit-%1").arg(eticheta));
        asteapta(start, QStringLiteral("start"));
    }
    int salvari = 0, esecuri = 0;
    auto salveaza = [&](const std::function<void(db::Query &)> &f) {
        db::RollbackGuard g(*GlobalTR);
        try {
            GlobalTR->StartTransaction();
            f(*GlobalQ);
            GlobalTR->Commit();
            ++salvari;
        } catch (const std::exception &e) {
            ++esecuri;
            err << "statia " << eticheta << ": " << MesajEroare(e) << "\n";
        }
        // a window shows the lists again after the save
        persoane.Lista();
        sectB.Lista();
        sectC.Lista();
        dosare.Lista();
    };
    struct Ale { int persoana = -1, dosar = -1; };
    std::vector<Ale> ale;
    QElapsedTimer timp;
    timp.start();
    for (int i = 0; i < numar; ++i) {
        Ale a;
        salveaza([&](db::Query &q) {
            auto p = std::make_shared<TPERSOANE>();
            p->InitializarePozitieNoua();
            p->NUME = QStringLiteral("Statia %1").arg(eticheta);
            p->PRENUME = QStringLiteral("Runda %1").arg(i);
            a.persoana = persoane.FaInsert(p, q);
            auto b = std::make_shared<TPERSOANE_B>();
            b->InitializarePozitieNoua();
            b->ID_PERSOANA = a.persoana;
            sectB.FaInsert(b, q);
            auto c = std::make_shared<TPERSOANE_C>();
            c->InitializarePozitieNoua();
            c->ID_PERSOANA = a.persoana;
            sectC.FaInsert(c, q);
            auto d = std::make_shared<TDOSARE>();
            d->InitializarePozitieNoua();
            d->ID_PERSOANA = a.persoana;
            d->NR_DOSAR = eticheta * 100000 + i;
            d->DATA_DOSAR = TDateTime::FromDate(QDate::currentDate());
            d->TIP_DOSAR = 1;
            d->STADIU = QStringLiteral("A");
            a.dosar = dosare.FaInsert(d, q);
        });
        ale.push_back(a);
        salveaza([&](db::Query &q) {
            TListaPERSOANE::PtrRand p;
            TListaDOSARE::PtrRand d;
            if (!persoane.GetPERSOANE(a.persoana, p) || !dosare.GetDOSARE(a.dosar, d))
                throw std::runtime_error("randul salvat lipseste din lista");
            TPERSOANE pc = *p;
            pc.PRENUME += QStringLiteral(" modificat");
            persoane.FaUpdate(pc, q);
            TDOSARE dc = *d;
            dc.STADIU = QStringLiteral("P");
            dosare.FaUpdate(dc, q);
        });
        if (i % 2 == 1) {
            const Ale v = ale[i - 1];
            salveaza([&](db::Query &q) {
                TListaDOSARE::PtrRand d;
                TListaPERSOANE_B::PtrRand b;
                TListaPERSOANE_C::PtrRand c;
                TListaPERSOANE::PtrRand p;
                if (!dosare.GetDOSARE(v.dosar, d) || !sectB.GetPERSOANE_B(v.persoana, b)
                    || !sectC.GetPERSOANE_C(v.persoana, c) || !persoane.GetPERSOANE(v.persoana, p))
                    throw std::runtime_error("randul de sters lipseste din lista");
                dosare.FaDelete(*d, q);
                sectC.FaDelete(*c, q);
                sectB.FaDelete(*b, q);
                persoane.FaDelete(*p, q);
            });
        }
    }
    out << "salvari " << salvari << " esecuri " << esecuri << " ms " << timp.elapsed() << "\n";
    out.flush();
    int diferente = 0;
    if (!control.isEmpty()) {
        semnal(control, QStringLiteral("gata-%1").arg(eticheta));
        asteapta(control, QStringLiteral("verifica"));
        GlobalTR->StartTransaction();
        diferente = compara(persoane) + compara(sectB) + compara(sectC) + compara(dosare);
        GlobalTR->Commit();
        out << "diferente " << diferente << "\n";
    }
    return esecuri == 0 && diferente == 0 ? 0 : 1;
}

int tine(const QString &baza, int randuri, int secunde, const QString &control)
{
    db::DataModule dm(baza, {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")});
    NumeUtilizatorLogat = QStringLiteral("lucrare in masa");
    TListaPERSOANE persoane(false);
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    persoane.FaInsertMasivStart(*GlobalQ1, *GlobalQ2);
    for (int i = 0; i < randuri; ++i) {
        TPERSOANE p;
        p.InitializarePozitieNoua();
        p.NUME = QStringLiteral("In masa");
        p.PRENUME = QString::number(i);
        persoane.FaInsertMasiv(p, *GlobalQ1, *GlobalQ2);
    }
    persoane.FaInsertMasivStop(*GlobalQ1, *GlobalQ2);
    semnal(control, QStringLiteral("tine"));
    QThread::sleep(secunde);
    GlobalTR->Commit();
    out << "tinut " << randuri << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addPositionalArgument("ROL", "lucru or tine");
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.addOption({"numar", "rounds of saves", "N", "300"});
    p.addOption({"eticheta", "this workstation's number", "K", "1"});
    p.addOption({"randuri", "rows of the bulk job", "R", "5000"});
    p.addOption({"secunde", "seconds the bulk job holds its transaction", "S", "20"});
    p.addOption({"control", "folder of the signal files", "DIR"});
    p.addOption({"start", "folder where the workstation says it is loaded and waits for the start", "DIR"});
    p.process(app);
    const QStringList a = p.positionalArguments();
    if (a.size() != 2)
        p.showHelp(2);
    try {
        if (a[0] == u"lucru")
            return lucru(a[1], p.value("numar").toInt(), p.value("eticheta").toInt(), p.value("control"),
                         p.value("start"));
        if (a[0] == u"tine")
            return tine(a[1], p.value("randuri").toInt(), p.value("secunde").toInt(), p.value("control"));
    } catch (const std::exception &e) {
        err << MesajEroare(e) << "\n";
        return 1;
    }
    p.showHelp(2);
}
