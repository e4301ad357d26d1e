#pragma once

#include "BazaDocumente.h"

#include "core/util/GrupConversiiData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace testdecizii {

// The documents fixture with the town hall's fiscal code and county, and the households
// the payments table counts.
class BazaExport : public BazaDocumente
{
protected:
    void SetUp() override
    {
        BazaDocumente::SetUp();
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.COD_FISCAL = QStringLiteral("4305857");
        c.ID_JUDET = int(numar(QStringLiteral("SELECT MIN(ID_JUDET) FROM JUDETE")));
        scrie([&](db::Query &q) { c.FaUpdate(q); });
        TListaJUDETE::PtrRand j;
        if (Cache->NomenclaturaAdrese->ListaJUDETE.Get(c.ID_JUDET, j))
            codJudet = j->COD_JUDET.trimmed();
    }

    // "2" and "4": a partner in the household.
    void sectiuneaD(int titular, const char *singur)
    {
        auto d = std::make_shared<TPERSOANE_D>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = titular;
        d->D_TITULARUL_ESTE_SINGUR = QString::fromLatin1(singur);
        // a couple is recorded with its partner, as the clerks keep it
        if (qstrcmp(singur, "2") == 0 || qstrcmp(singur, "4") == 0) {
            d->D1_NUME = QStringLiteral("Partener");
            d->D1_PRENUME = QStringLiteral("Ana");
        }
        adauga(*Cache->InfoPersoane->ListaPERSOANE_D, d);
    }
    void copii(int titular, int cati)
    {
        for (int i = 0; i < cati; ++i) {
            auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
            c->InitializarePozitieNoua();
            c->ID_PERSOANA = titular;
            c->NUME = QStringLiteral("Copil");
            c->PRENUME = QString::number(i);
            c->CNP = QStringLiteral("50101010000%1").arg(titular * 10 + i, 2, 10, QLatin1Char('0')).right(13);
            c->GRAD_DIZABILITATE = QStringLiteral("N");
            adauga(*Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI, c);
        }
    }
    void intretinuti(int titular, int cati)
    {
        for (int i = 0; i < cati; ++i) {
            auto d = std::make_shared<TPERSOANE_IN_INTRETINERE>();
            d->InitializarePozitieNoua();
            d->ID_PERSOANA = titular;
            d->NUME = QStringLiteral("Intretinut");
            d->PRENUME = QString::number(i);
            d->GRAD_DIZABILITATE = QStringLiteral("N");
            d->ID_JUDET = Cache->Configurari->CONFIGURARE.ID_JUDET;
            adauga(*Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE, d);
        }
    }
    // A case file in payment with one sheet of that date and amount, granted by a decision drawn up
    // that day (paid from the next month on); "S" suspended by a later decision of the same day.
    int inPlata(int titular, int tip, TDateTime intocmita, Currency suma, const char *stadiu = "P")
    {
        const int d = dosar(titular, tip, stadiu, 100 + titular, suma);
        const int f = fisaLa(d, cerere(d), intocmita, suma);
        dispozitie(d, f, tip, stare::Acordare, intocmita, suma);
        if (QLatin1String(stadiu) == QLatin1String("S"))
            dispozitie(d, f, tip, stare::Suspendare, intocmita, suma);
        return d;
    }
    // A decision as the save writes it: drawn up on `intocmita`, in force from the next month.
    int dispozitie(int idDosar, int idFisa, int tip, const QString &st, TDateTime intocmita, Currency suma)
    {
        auto z = std::make_shared<TDISPOZITIA_PRIMARULUI>();
        z->InitializarePozitieNoua();
        z->ID_DOSAR = idDosar;
        z->ID_FISA_CALCUL = idFisa;
        z->TIP_DOSAR = tip;
        z->STARE = st;
        z->NR_INREGISTRARE = QString::number(++nrDispozitie);
        z->NR_INREGISTRARE_INT = nrDispozitie;
        z->DATA_INTOCMIRII = intocmita;
        z->DATA_START_APLICARE = intocmita;
        z->DATA_START_ACORDARE = PrimaZiDinLunaUrmatoare(intocmita);
        z->CUANTUM_AJUTOR = suma;
        return adauga(Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI, z);
    }
    int nrDispozitie = 0;
    int ultimaFisa(int idDosar)
    {
        return int(numar(QStringLiteral("SELECT MAX(ID_FISA_CALCUL) FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_DOSAR = %1")
                             .arg(idDosar)));
    }
    // A VMG application of that year with its file complete: the closing grants it and the
    // case file is in payment when the table is written.
    int acordatInLuna(int titular, int an)
    {
        const int d = dosar(titular, 1, "A", 100 + titular);
        const int c = cerere(d, Zi(an, 1, 10));
        ancheta(d, titular, Zi(an, 1, 15));
        fisaLa(d, c, Zi(an, 1, 20), Lei(300), Lei(10));
        return d;
    }
    // The fixture's sheet, drawn up on another day.
    int fisaLa(int idDosar, int idCerere, TDateTime intocmita, Currency suma, Currency ore = {})
    {
        const int id = fisa(idDosar, idCerere, suma, ore);
        auto &fise = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand f;
        EXPECT_TRUE(fise.Get(id, f));
        TLISTA_FISE_CALCUL_DOSAR cu = *f;
        cu.DATA_INTOCMIRII = intocmita;
        scrie([&](db::Query &q) { fise.FaUpdate(cu, q); });
        return id;
    }

    struct Tabela
    {
        QStringList Campuri;                      // "NAME C 2 0"
        QList<QMap<QString, QString>> Randuri;    // raw text, trimmed
    };
    // The table as a third-party dBASE reader sees it.
    static Tabela CitesteDbf(const QString &cale)
    {
        const char *script = R"(
import dbfread, json, sys
t = dbfread.DBF(sys.argv[1], encoding='cp1250', raw=True, char_decode_errors='strict')
print(json.dumps({'campuri': ['%s %s %d %d' % (f.name, f.type, f.length, f.decimal_count) for f in t.fields],
                  'randuri': [{k: v.decode('cp1250').strip() for k, v in r.items()} for r in t]}))
)";
        QProcess p;
        p.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", {"-c", script, cale});
        p.waitForFinished(30000);
        const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        EXPECT_FALSE(o.isEmpty()) << p.readAllStandardError().toStdString();
        Tabela t;
        for (const auto &c : o["campuri"].toArray())
            t.Campuri << c.toString();
        for (const auto &r : o["randuri"].toArray()) {
            QMap<QString, QString> m;
            const QJsonObject ro = r.toObject();
            for (auto it = ro.begin(); it != ro.end(); ++it)
                m.insert(it.key(), it.value().toString());
            t.Randuri << m;
        }
        return t;
    }

    QString codJudet;
};

} // namespace testdecizii
